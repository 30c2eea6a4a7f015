#include "app/driver.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/aviso_logs_pulados.h"
#include "app/aviso_nada_convertido.h"
#include "app/busca_logs.h"
#include "app/codigos_saida.h"
#include "app/desfecho_conversao.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/historico_pedido.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "logs/arquivos_instalacao.h"
#include "logs/log_encolhido.h"
#include "output/arquivo_convertido.h"
#include "platform/ajustes_texto.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "platform/parada.h"
#include "settings/configuracao.h"
#include "settings/dados_adicionais.h"
#include "settings/horario_automatico.h"

namespace quiramo {

namespace {

// Marca a conversão em andamento enquanto o objeto vive e devolve a marca anterior ao sair,
// também quando um erro sobe: o condutor roda dentro do okClick, que também marca.
class MarcaConversao {
 public:
  explicit MarcaConversao(Sessao& sessao)
      : sessao_(sessao), anterior_(sessao.ConversaoEmAndamento) {
    sessao_.ConversaoEmAndamento = true;
  }
  ~MarcaConversao() { sessao_.ConversaoEmAndamento = anterior_; }
  MarcaConversao(const MarcaConversao&) = delete;
  MarcaConversao& operator=(const MarcaConversao&) = delete;

 private:
  Sessao& sessao_;
  bool anterior_;
};

bool AmbasAutomaticasLigadas(const OpcoesPedido& opcoes) {
  return opcoes.config.GerarAutomaticamente && opcoes.config.GerarAutomaticamenteStone;
}

// Empresa com 1 a 7 caracteres ganha zeros à esquerda até 8, a largura do código nos logs.
std::string EmpresaFiltroDe(const std::string& empresa) {
  if (empresa.empty() || empresa.size() >= 8) return empresa;
  return std::string(8 - empresa.size(), '0') + empresa;
}

// De onde vêm a pasta e o nome do arquivo convertido: quem errou é quem ouve o motivo (e, na
// linha de comando, o código de saída diz qual).
struct DestinoPedido {
  std::string pasta;
  std::string nome;
  bool nome_da_linha_comando;
  bool pasta_da_configuracao;
};

// A pasta é a da configuração, na janela e no modo configuração, ou a da posição 2; o nome, o
// padrão ou, na linha de comando, o da posição 11.
DestinoPedido DestinoDoPedido(const OpcoesPedido& opcoes, bool linha_comando,
                              const std::string& nome_padrao) {
  const OpcoesLinhaComando& linha = opcoes.linha;
  const bool pasta_da_configuracao = !linha_comando || linha.modo_configuracao;
  const bool nome_cmd = linha_comando && !linha.nome_arquivo.empty();
  return DestinoPedido{pasta_da_configuracao ? opcoes.config.PathArqDestino : linha.pasta_destino,
                       nome_cmd ? linha.nome_arquivo : nome_padrao, nome_cmd,
                       pasta_da_configuracao};
}

// Recusa o destino antes que qualquer arquivo seja criado: uma pasta vazia levaria o arquivo à
// raiz do disco, e um caminho sobre um arquivo da instalação destruiria um log ou um INI que o
// servidor TEF e o próprio programa leem.
std::optional<DesfechoConversao> RecusaDestino(const ContextoPedido& c,
                                               const DestinoPedido& destino) {
  if (destino.pasta.empty()) {
    c.servicos.Mostra(IconeMensagem::Erro,
                      "A pasta de sa\xed"
                      "da n\xe3o est\xe1 configurada: a chave PathArqDestino de [" +
                          CaminhoConfiguracao(c.ref.caminhos) +
                          "] est\xe1 vazia. Nada foi convertido.");
    return DesfechoConversao::DestinoInvalidoConfiguracao;
  }
  const std::string& convertido = c.andamento.ArqConvertido;
  const std::optional<std::string> motivo = ArquivoDaInstalacao(c.ref.caminhos, convertido);
  if (!motivo) return std::nullopt;
  c.servicos.Mostra(IconeMensagem::Erro,
                    "O arquivo convertido [" + convertido +
                        "] seria gravado sobre um arquivo da instala\xe7\xe3o (" + *motivo +
                        "). Nada foi convertido.");
  const bool culpa_da_configuracao =
      destino.pasta_da_configuracao && !destino.nome_da_linha_comando;
  return culpa_da_configuracao ? DesfechoConversao::DestinoInvalidoConfiguracao
                               : DesfechoConversao::DestinoInvalidoLinhaComando;
}

// Reserva e cria o arquivo convertido do pedido, depois de conferir o destino; o desfecho volta
// quando o pedido termina aqui.
std::optional<DesfechoConversao> AbreArquivoConvertido(const ContextoPedido& c,
                                                       const DestinoPedido& destino,
                                                       ArquivoConvertido& convertido) {
  c.andamento.ArqConvertido = convertido.Caminho();
  c.servicos.painel.DefineArquivo(c.andamento.ArqConvertido);
  if (const auto recusa = RecusaDestino(c, destino)) return recusa;
  const ArquivoConvertido::ResultadoReserva reserva = convertido.Reserva();
  if (reserva == ArquivoConvertido::ResultadoReserva::Ocupado) {
    // Duas conversões no mesmo arquivo: a segunda apagaria o que a primeira acabou de gravar e
    // diria "nada convertido". Esta desiste na hora e diz por quê.
    c.servicos.Mostra(IconeMensagem::Erro,
                      "Outra convers\xe3o est\xe1 gravando [" + c.andamento.ArqConvertido +
                          "]. Nada foi convertido; tente de novo quando ela terminar.");
    return DesfechoConversao::DestinoOcupado;
  }
  if (reserva == ArquivoConvertido::ResultadoReserva::Reservado &&
      cria_arquivo_convertido(convertido, c.servicos)) {
    return std::nullopt;
  }
  // Um Ctrl+C enquanto a abertura esperava (uma fila de saída sem leitor) não é uma falha de
  // criação: o pedido foi interrompido, e nada mudou.
  if (ParadaPedida()) return InterrompePedido(c, convertido);
  convertido.Abandona();
  c.servicos.Mostra(IconeMensagem::Erro,
                    "N\xe3o foi poss\xedvel gerar [" + c.andamento.ArqConvertido + "].");
  return DesfechoConversao::ArquivoNaoGravado;
}

// Roda `conversao`; um erro que escape dela (nenhum passo o lança de propósito: os motivos de
// parar voltam como FimAntecipado) abandona o pedido como qualquer outro motivo.
template <typename Conversao>
FimDaBusca ConverteOuAbandona(Conversao conversao) {
  try {
    return conversao();
  } catch (const std::exception& erro) {
    return FimAntecipado{FimAntecipado::Motivo::Abandono, erro.what()};
  }
}

// Depois dos logs: a parada, um fim antes do último log ou a etapa final. Um motivo que vem
// depois de uma parada pedida (um log que deixou de abrir porque as tentativas foram cortadas) é
// a parada: o pedido é interrompido, não abandonado.
DesfechoConversao FimDoPedido(const ContextoPedido& c, ArquivoConvertido& convertido,
                              const FimDaBusca& fim, bool pedido_por_dia) {
  if (ParadaPedida()) return InterrompePedido(c, convertido);
  if (!fim) return EtapaFinal(c, convertido, pedido_por_dia);
  switch (fim->motivo) {
    case FimAntecipado::Motivo::GravacaoFalhou:
      return FalhaDeGravacao(c.andamento, c.servicos);
    case FimAntecipado::Motivo::Abandono:
      return AbandonaPedido(c, convertido, fim->texto);
    case FimAntecipado::Motivo::Parada:
      break;
  }
  return InterrompePedido(c, convertido);
}

// O arquivo convertido de um pedido: criado aqui, dono do temporário e da reserva, e concluído ou
// abandonado antes de voltar, por qualquer caminho.
template <typename Conversao>
DesfechoConversao ConverteNoArquivo(Programa& ctx, const OpcoesPedido& opcoes,
                                    const DestinoPedido& destino, bool pedido_por_dia,
                                    Conversao conversao) {
  ArquivoConvertido convertido(JuntaCaminho(destino.pasta, destino.nome), ctx.servicos.gravadores);
  const ContextoPedido c = ContextoDe(ctx, opcoes, &convertido);
  if (const auto fim = AbreArquivoConvertido(c, destino, convertido)) return *fim;
  const FimDaBusca fim = ConverteOuAbandona([&] { return conversao(c); });
  return FimDoPedido(c, convertido, fim, pedido_por_dia);
}

DesfechoConversao ConduzDia(Programa& ctx, const OpcoesPedido& opcoes, bool linha_comando) {
  std::string mmdd;
  std::string nome;
  if (linha_comando) {
    mmdd = Trecho(opcoes.linha.dias, 1, 4);
    nome = NomeConvertidoLinhaComando(opcoes, false);
  } else {
    // O dia que okClick copiou do seletor (hoje, numa geração automática).
    mmdd = MesDiaDe(FormataData(ctx.pedido.DataMovimento.value_or(ctx.servicos.painel.DataDia())));
    nome = NomeConvertidoDia(opcoes, mmdd);
  }
  ctx.log.DiaLog = mmdd;
  return ConverteNoArquivo(
      ctx, opcoes, DestinoDoPedido(opcoes, linha_comando, nome), true,
      [&](const ContextoPedido& c) { return ConverteDia(c, ctx.atual, mmdd); });
}

// Os dias do período, do primeiro ao último; 0 quando o último vem antes.
std::size_t DiasDoPeriodo(const Data& primeiro, const Data& ultimo) {
  std::size_t dias = 0;
  for (Data dia = primeiro; !(dia > ultimo); dia = SomaDias(dia, 1)) ++dias;
  return dias;
}

// O laço tem o seu próprio dia: o primeiro seletor da janela só o mostra (já no dia seguinte,
// como sempre mostrou), e nada que mude nele no meio do pedido (uma caixa de mensagem deixa a
// janela viva) muda os dias convertidos.
FimDaBusca ConverteDiasDoPeriodo(const ContextoPedido& c, RegistroCorrente& atual,
                                 const PeriodoPedido& periodo) {
  const std::size_t dias = DiasDoPeriodo(periodo.primeiro, periodo.ultimo);
  std::size_t i = 0;
  for (Data dia = periodo.primeiro; !(dia > periodo.ultimo); dia = SomaDias(dia, 1), ++i) {
    if (ParadaPedida()) return FimAntecipado{FimAntecipado::Motivo::Parada, {}};
    c.servicos.painel.DefineDataInicial(SomaDias(dia, 1));
    if (FimDaBusca fim =
            ConverteDia(c, atual, MesDiaDe(FormataData(dia)), FaixaProgresso{}.Parte(i, dias))) {
      return fim;
    }
  }
  return std::nullopt;
}

void RestauraSeletoresDoPeriodo(const Sessao& sessao, const Servicos& servicos) {
  PainelConversao& painel = servicos.painel;
  if (!painel.PorPeriodo()) return;
  const Data abertura = sessao.DataAbertura.value_or(servicos.relogio.Hoje());
  painel.DefineDataInicial(abertura);
  painel.DefineDataFinal(abertura);
}

DesfechoConversao ConduzPeriodo(Programa& ctx, const OpcoesPedido& opcoes, bool linha_comando) {
  PainelConversao& painel = ctx.servicos.painel;
  PeriodoPedido periodo{painel.DataInicial(), painel.DataFinal()};
  std::string nome;
  if (linha_comando) {
    if (!ctx.pedido.DiasLinhaComando) {
      ctx.servicos.Mostra(IconeMensagem::Erro, "Per\xedodo inv\xe1lido na linha de comando: " +
                                                   ParametroCitado(opcoes.linha, 1) +
                                                   ". Nada foi convertido.");
      return DesfechoConversao::Abandonado;
    }
    periodo = *ctx.pedido.DiasLinhaComando;
    painel.DefineDataInicial(periodo.primeiro);
    painel.DefineDataFinal(periodo.ultimo);
    nome = NomeConvertidoLinhaComando(opcoes, true);
  } else {
    nome = NomeConvertidoPeriodo(opcoes, MesDiaDe(FormataData(periodo.primeiro)),
                                 MesDiaDe(FormataData(periodo.ultimo)));
  }
  // Os seletores voltam à data de abertura depois dos dias, também num pedido abandonado.
  struct Restaura {
    Programa& ctx;
    ~Restaura() { RestauraSeletoresDoPeriodo(ctx.sessao, ctx.servicos); }
  };
  return ConverteNoArquivo(ctx, opcoes, DestinoDoPedido(opcoes, linha_comando, nome), false,
                           [&](const ContextoPedido& c) {
                             const Restaura restaura{ctx};
                             return ConverteDiasDoPeriodo(c, ctx.atual, periodo);
                           });
}

// Os avisos de um clique do usuário; false quando o clique não deve converter.
bool AceitaCliqueManual(const OpcoesPedido& opcoes, const Servicos& servicos) {
  if (GeracaoAutomaticaLigada(opcoes)) {
    servicos.Mostra(IconeMensagem::Informacao,
                    "Para gerar arquivo manual, desmarcar a op\xe7\xe3o 'Gerar Aplicativo "
                    "Autom\xe1ticamente' em Configurar Campos.");
    return false;
  }
  if (opcoes.config.ModoStone) {
    servicos.Mostra(IconeMensagem::Informacao,
                    "Rede Espec\xed"
                    "fica configurada. Ser\xe1 gerado apenas arquivos Stones.");
  }
  return true;
}

bool IntervaloValido(const Servicos& servicos) {
  PainelConversao& painel = servicos.painel;
  if (!painel.PorPeriodo() || !(painel.DataFinal() < painel.DataInicial())) return true;
  servicos.Mostra(IconeMensagem::Erro,
                  "Intervalo Inv\xe1lido. Data Inicial maior do que a Data Final");
  painel.CursorEspera(false);
  return false;
}

// Os dias dos seletores da janela; num pedido por dia com a geração automática ligada, o dia é
// sempre o de hoje, qualquer que seja o seletor.
void CopiaDatasDoPedido(PedidoConversao& pedido, const OpcoesPedido& opcoes,
                        const Servicos& servicos) {
  PainelConversao& painel = servicos.painel;
  if (painel.PorPeriodo()) {
    pedido.DataInicial = painel.DataInicial();
    pedido.DataFinal = painel.DataFinal();
  } else {
    pedido.DataMovimento =
        GeracaoAutomaticaLigada(opcoes) ? servicos.relogio.Hoje() : painel.DataDia();
  }
}

// "Não existe a data selecionada" só quando os logs foram procurados e nenhum apareceu: se o
// arquivo convertido nem pôde ser criado, ou um erro interrompeu o pedido, a data pode existir
// e o aviso já dado é o que vale.
bool ProcurouSemAchar(const AndamentoPedido& andamento, DesfechoConversao desfecho) {
  if (desfecho != DesfechoConversao::ArquivoGravado && desfecho != DesfechoConversao::NadaGravado) {
    return false;
  }
  return !andamento.LogAchado;
}

// O aviso de sempre, seguido de onde os logs foram procurados: quem o lê sabe se errou o dia, a
// empresa ou a pasta da instalação.
void AvisaDataInexistente(const Programa& ctx, const OpcoesPedido& opcoes) {
  std::string texto = "N\xe3o existe a data selecionada";
  if (const auto motivo = MotivoSemLog(ctx.ref, opcoes, ctx.andamento, ctx.servicos)) {
    texto += ". " + *motivo;
  }
  ctx.servicos.Mostra(IconeMensagem::Erro, texto);
}

// Um pedido da janela ou do relógio, com as opções `opcoes` (as de uma passada da geração
// automática combinada, quando é o caso); vazio quando o intervalo dos seletores não vale.
std::optional<PedidoConcluido> PedidoDaJanela(Programa& ctx, const OpcoesPedido& opcoes) {
  PainelConversao& painel = ctx.servicos.painel;
  RegistroDoPedido registro(ctx, opcoes);
  painel.CursorEspera(true);
  LimpaResultadoDoPedido(ctx.andamento);
  CopiaDatasDoPedido(ctx.pedido, opcoes, ctx.servicos);
  if (!IntervaloValido(ctx.servicos)) {
    // Uma geração automática que não roda é um dia sem arquivo: o histórico diz por quê.
    if (ctx.sessao.ExecucaoAutomatica) registro.Conclui(kSaidaLinhaComandoInvalida);
    return std::nullopt;
  }
  ctx.pedido.EmpresaFiltro = EmpresaFiltroDe(opcoes.config.Empresa);
  painel.MostraGeracao(true);
  ctx.servicos.progresso.Habilita(true);

  const DesfechoConversao desfecho = providencia_conversao(ctx, opcoes);

  painel.MostraGeracao(false);
  if (ProcurouSemAchar(ctx.andamento, desfecho)) AvisaDataInexistente(ctx, opcoes);
  registro.Conclui(CodigoSaidaDe(desfecho));
  limpa_campos(ctx.servicos);
  painel.CursorEspera(false);
  return PedidoConcluido{ctx.andamento.ArqConvertido, ctx.andamento.LinhasGravadas, desfecho};
}

// O okClick, com a primeira passada no layout padrão quando `padrao_antes_da_stone` (o relógio
// com as duas gerações automáticas ligadas). Com as duas ligadas, uma segunda passada converte o
// mesmo pedido no layout Stone; cada passada tem as suas opções, e as do programa não mudam.
std::vector<PedidoConcluido> Passadas(Programa& ctx, bool padrao_antes_da_stone) {
  MarcaConversao marca(ctx.sessao);
  LeArqDadosAdicionais(ctx.ref);
  if (!ctx.sessao.ExecucaoAutomatica && !AceitaCliqueManual(ctx.opcoes, ctx.servicos)) return {};
  OpcoesPedido opcoes = ctx.opcoes;
  if (padrao_antes_da_stone) opcoes.config.ModoStone = false;
  const std::optional<PedidoConcluido> padrao = PedidoDaJanela(ctx, opcoes);
  if (!padrao) return {};
  std::vector<PedidoConcluido> feitos{*padrao};
  if (AmbasAutomaticasLigadas(opcoes)) {
    opcoes.config.GerarAutomaticamenteStone = false;
    opcoes.config.ModoStone = true;
    LeArqDadosAdicionais(ctx.ref);
    if (const std::optional<PedidoConcluido> stone = PedidoDaJanela(ctx, opcoes)) {
      feitos.push_back(*stone);
    }
    // As opções do programa ficam como o arquivo diz, como depois de toda geração combinada.
    LeArqConfiguracao(ctx.ref, ctx.opcoes);
  }
  return feitos;
}

}  // namespace

void AvisaLogsEncolhidos(const AndamentoPedido& andamento, const Servicos& servicos) {
  for (const LogEncolhido& log : andamento.LogsEncolhidos) {
    servicos.Mostra(IconeMensagem::Erro, AvisoLogEncolhido(log));
  }
}

bool GeracaoAutomaticaLigada(const OpcoesPedido& opcoes) {
  return opcoes.config.GerarAutomaticamente || opcoes.config.GerarAutomaticamenteStone;
}

void LimpaResultadoDoPedido(AndamentoPedido& andamento) {
  // O CNPJ de cada empresa vale por um pedido: o arquivo da empresa pode mudar entre dois.
  andamento = AndamentoPedido{};
}

void limpa_campos(const Servicos& servicos) {
  servicos.progresso.Posiciona(0);
  servicos.progresso.Habilita(false);
}

DesfechoConversao providencia_conversao(Programa& ctx, const OpcoesPedido& opcoes) {
  MarcaConversao marca(ctx.sessao);
  LimpaResultadoDoPedido(ctx.andamento);
  ctx.log.FaixaLog = FaixaProgresso{};
  const bool linha_comando = opcoes.linha.converte_sem_janela;
  const DesfechoConversao desfecho = ctx.servicos.painel.PorPeriodo()
                                         ? ConduzPeriodo(ctx, opcoes, linha_comando)
                                         : ConduzDia(ctx, opcoes, linha_comando);
  AvisaLogsNumeradosPulados(ctx.andamento, ctx.servicos);
  AvisaLogsEncolhidos(ctx.andamento, ctx.servicos);
  if (desfecho == DesfechoConversao::LogEncolhido) {
    AvisaArquivoDoLogEncolhido(ctx.andamento, ctx.servicos);
  }
  return desfecho;
}

std::vector<PedidoConcluido> okClick(Programa& ctx) {
  return Passadas(ctx, false);
}

namespace {

// A hora do sistema vem sempre com dois dígitos ("09:30:00"); o horário configurado pode ter
// a hora de um dígito, como o campo do diálogo e os arquivos antigos a guardam.
bool HorarioChegou(const std::string& horario, const HoraDoDia& agora) {
  const std::optional<std::string> configurado = HorarioCompleto(horario);
  return configurado && *configurado == FormataHora(agora);
}

}  // namespace

std::vector<PedidoConcluido> Timer1Timer(Programa& ctx) {
  return Timer1Timer(ctx, ctx.servicos.relogio.Agora());
}

std::vector<PedidoConcluido> Timer1Timer(Programa& ctx, const HoraDoDia& agora) {
  // Uma conversão em andamento (por exemplo parada numa caixa de mensagem) é dona do estado
  // do pedido: este toque não muda nada, nem mesmo a marca de execução automática.
  if (ctx.sessao.ConversaoEmAndamento) return {};
  ctx.sessao.ExecucaoAutomatica = false;
  if (!HorarioChegou(ctx.opcoes.config.HorarioAutomatico, agora)) return {};
  ctx.sessao.ExecucaoAutomatica = true;
  // Na execução combinada a conversão padrão vem primeiro, e a Stone depois.
  return Passadas(ctx, AmbasAutomaticasLigadas(ctx.opcoes));
}

std::vector<PedidoConcluido> GeracaoAutomaticaAtrasada(Programa& ctx, const std::string& motivo) {
  if (ctx.sessao.ConversaoEmAndamento || !GeracaoAutomaticaLigada(ctx.opcoes)) return {};
  // O motivo vale só para os pedidos desta geração, também quando um erro sobe.
  struct SoNestaGeracao {
    Sessao& sessao;
    ~SoNestaGeracao() { sessao.AtrasoAutomatico.clear(); }
  } so_nesta{ctx.sessao};
  ctx.sessao.ExecucaoAutomatica = true;
  ctx.sessao.AtrasoAutomatico = motivo;
  return Passadas(ctx, AmbasAutomaticasLigadas(ctx.opcoes));
}

}  // namespace quiramo
