#include "app/driver.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/aviso_logs_pulados.h"
#include "app/aviso_nada_convertido.h"
#include "app/codigos_saida.h"
#include "app/desfecho_conversao.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/historico_pedido.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "logs/arquivos_instalacao.h"
#include "logs/log_encolhido.h"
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
// também quando um erro sobe: a segunda passada de uma execução automática combinada roda
// dentro da primeira.
class MarcaConversao {
 public:
  explicit MarcaConversao(EstadoExecucao& exec)
      : exec_(exec), anterior_(exec.ConversaoEmAndamento) {
    exec_.ConversaoEmAndamento = true;
  }
  ~MarcaConversao() { exec_.ConversaoEmAndamento = anterior_; }
  MarcaConversao(const MarcaConversao&) = delete;
  MarcaConversao& operator=(const MarcaConversao&) = delete;

 private:
  EstadoExecucao& exec_;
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

DestinoPedido DestinoDoPedido(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                              bool linha_comando, const std::string& nome_padrao) {
  const bool nome_cmd = linha_comando && !exec.NomeArqCmd.empty();
  return DestinoPedido{linha_comando ? exec.PastaDestinoCmd : opcoes.config.PathArqDestino,
                       nome_cmd ? exec.NomeArqCmd : nome_padrao, nome_cmd,
                       !linha_comando || opcoes.linha.modo_configuracao};
}

// Recusa o destino antes que qualquer arquivo seja criado: uma pasta vazia levaria o arquivo à
// raiz do disco, e um caminho sobre um arquivo da instalação destruiria um log ou um INI que o
// servidor TEF e o próprio programa leem.
std::optional<DesfechoConversao> RecusaDestino(const Referencias& ref, const EstadoExecucao& exec,
                                               const Servicos& servicos,
                                               const DestinoPedido& destino) {
  if (destino.pasta.empty()) {
    servicos.Mostra(IconeMensagem::Erro,
                    "A pasta de sa\xed"
                    "da n\xe3o est\xe1 configurada: a chave PathArqDestino de [" +
                        CaminhoConfiguracao(ref.caminhos) +
                        "] est\xe1 vazia. Nada foi convertido.");
    return DesfechoConversao::DestinoInvalidoConfiguracao;
  }
  const std::optional<std::string> motivo = ArquivoDaInstalacao(ref.caminhos, exec.ArqConvertido);
  if (!motivo) return std::nullopt;
  servicos.Mostra(IconeMensagem::Erro,
                  "O arquivo convertido [" + exec.ArqConvertido +
                      "] seria gravado sobre um arquivo da instala\xe7\xe3o (" + *motivo +
                      "). Nada foi convertido.");
  const bool culpa_da_configuracao =
      destino.pasta_da_configuracao && !destino.nome_da_linha_comando;
  return culpa_da_configuracao ? DesfechoConversao::DestinoInvalidoConfiguracao
                               : DesfechoConversao::DestinoInvalidoLinhaComando;
}

// Cria o arquivo convertido do pedido com o nome padrão ou, na linha de comando, com o nome
// do parâmetro 11; o desfecho volta quando o pedido termina aqui.
std::optional<DesfechoConversao> AbreArquivoConvertido(const Referencias& ref,
                                                       const OpcoesPedido& opcoes,
                                                       EstadoExecucao& exec,
                                                       const Servicos& servicos, bool linha_comando,
                                                       const std::string& nome_padrao) {
  const DestinoPedido destino = DestinoDoPedido(opcoes, exec, linha_comando, nome_padrao);
  exec.ArqConvertido = JuntaCaminho(destino.pasta, destino.nome);
  servicos.painel.DefineArquivo(exec.ArqConvertido);
  if (const auto recusa = RecusaDestino(ref, exec, servicos, destino)) return recusa;
  const Reserva reserva = ReservaArquivoConvertido(exec);
  if (reserva == Reserva::Ocupado) {
    // Duas conversões no mesmo arquivo: a segunda apagaria o que a primeira acabou de gravar e
    // diria "nada convertido". Esta desiste na hora e diz por quê.
    servicos.Mostra(IconeMensagem::Erro,
                    "Outra convers\xe3o est\xe1 gravando [" + exec.ArqConvertido +
                        "]. Nada foi convertido; tente de novo quando ela terminar.");
    return DesfechoConversao::DestinoOcupado;
  }
  if (reserva == Reserva::Reservado && cria_arquivo_convertido(exec, servicos)) return std::nullopt;
  // Um Ctrl+C enquanto a abertura esperava (uma fila de saída sem leitor) não é uma falha de
  // criação: o pedido foi interrompido, e nada mudou.
  if (ParadaPedida()) return InterrompePedido(exec, servicos);
  LiberaArquivoConvertido(exec);
  servicos.Mostra(IconeMensagem::Erro,
                  "N\xe3o foi poss\xedvel gerar [" + exec.ArqConvertido + "].");
  return DesfechoConversao::ArquivoNaoGravado;
}

// Roda `conversao`; um erro que a interrompa abandona o pedido, e o desfecho do abandono volta.
// Um erro que vem depois de uma parada pedida (um log que deixou de abrir porque as tentativas
// foram cortadas) é a parada: o pedido é interrompido, não abandonado.
template <typename Conversao>
std::optional<DesfechoConversao> ConverteOuAbandona(EstadoExecucao& exec, const Servicos& servicos,
                                                    Conversao conversao) {
  try {
    conversao();
    return std::nullopt;
  } catch (const std::exception& erro) {
    if (ParadaPedida()) return InterrompePedido(exec, servicos);
    return AbandonaPedido(exec, servicos, erro.what());
  }
}

DesfechoConversao ConduzDia(Programa& ctx, bool linha_comando) {
  std::string mmdd;
  std::string nome;
  if (linha_comando) {
    mmdd = Trecho(ctx.opcoes.linha.dias, 1, 4);
    nome = NomeConvertidoLinhaComando(ctx.opcoes, ctx.exec);
  } else {
    Data dia = ctx.servicos.painel.DataDia();
    // Numa execução automática o dia é sempre o de hoje, qualquer que seja o seletor.
    if (GeracaoAutomaticaLigada(ctx.opcoes)) {
      dia = ctx.servicos.relogio.Hoje();
      ctx.exec.DataMovimento = FormataData(dia);
    }
    mmdd = MesDiaDe(FormataData(dia));
    nome = NomeConvertidoDia(ctx.opcoes, mmdd);
  }
  ctx.exec.DiaLog = mmdd;
  if (const auto fim =
          AbreArquivoConvertido(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos, linha_comando, nome))
    return *fim;
  if (const auto abandono =
          ConverteOuAbandona(ctx.exec, ctx.servicos, [&] { ConverteDia(ctx, mmdd); })) {
    return *abandono;
  }
  if (ParadaPedida()) return InterrompePedido(ctx.exec, ctx.servicos);
  if (SaidaPerdida(ctx.exec)) return DesfechoConversao::ArquivoNaoGravado;
  return EtapaFinal(ctx.opcoes, ctx.exec, ctx.servicos, true);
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
void ConverteDiasDoPeriodo(Programa& ctx, const PeriodoPedido& periodo) {
  const std::size_t dias = DiasDoPeriodo(periodo.primeiro, periodo.ultimo);
  std::size_t i = 0;
  for (Data dia = periodo.primeiro; !(dia > periodo.ultimo) && !SaidaPerdida(ctx.exec);
       dia = SomaDias(dia, 1), ++i) {
    ctx.servicos.painel.DefineDataInicial(SomaDias(dia, 1));
    ConverteDia(ctx, MesDiaDe(FormataData(dia)), FaixaProgresso{}.Parte(i, dias));
  }
}

void RestauraSeletoresDoPeriodo(const EstadoExecucao& exec, const Servicos& servicos) {
  PainelConversao& painel = servicos.painel;
  if (!painel.PorPeriodo()) return;
  const Data abertura = LeData(exec.DataAbertura).value_or(servicos.relogio.Hoje());
  painel.DefineDataInicial(abertura);
  painel.DefineDataFinal(abertura);
}

DesfechoConversao ConduzPeriodo(Programa& ctx, bool linha_comando) {
  PainelConversao& painel = ctx.servicos.painel;
  PeriodoPedido periodo{painel.DataInicial(), painel.DataFinal()};
  std::string nome;
  if (linha_comando) {
    const std::optional<PeriodoPedido> pedido = PeriodoLinhaComando(ctx.exec, ctx.servicos);
    if (!pedido) {
      ctx.servicos.Mostra(IconeMensagem::Erro, "Per\xedodo inv\xe1lido na linha de comando: " +
                                                   ParametroCitado(ctx.opcoes.linha, 1) +
                                                   ". Nada foi convertido.");
      return DesfechoConversao::Abandonado;
    }
    periodo = *pedido;
    painel.DefineDataInicial(periodo.primeiro);
    painel.DefineDataFinal(periodo.ultimo);
    nome = NomeConvertidoLinhaComando(ctx.opcoes, ctx.exec);
  } else {
    nome = NomeConvertidoPeriodo(ctx.opcoes, MesDiaDe(FormataData(periodo.primeiro)),
                                 MesDiaDe(FormataData(periodo.ultimo)));
  }
  if (const auto fim =
          AbreArquivoConvertido(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos, linha_comando, nome))
    return *fim;
  const auto abandono =
      ConverteOuAbandona(ctx.exec, ctx.servicos, [&] { ConverteDiasDoPeriodo(ctx, periodo); });
  RestauraSeletoresDoPeriodo(ctx.exec, ctx.servicos);
  if (abandono) return *abandono;
  if (ParadaPedida()) return InterrompePedido(ctx.exec, ctx.servicos);
  if (SaidaPerdida(ctx.exec)) return DesfechoConversao::ArquivoNaoGravado;
  return EtapaFinal(ctx.opcoes, ctx.exec, ctx.servicos, false);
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

void CopiaDatasDoPedido(EstadoExecucao& exec, const Servicos& servicos) {
  PainelConversao& painel = servicos.painel;
  if (painel.PorPeriodo()) {
    exec.DataInicial = FormataData(painel.DataInicial());
    exec.DataFinal = FormataData(painel.DataFinal());
  } else {
    exec.DataMovimento = FormataData(painel.DataDia());
  }
}

// "Não existe a data selecionada" só quando os logs foram procurados e nenhum apareceu: se o
// arquivo convertido nem pôde ser criado, ou um erro interrompeu o pedido, a data pode existir
// e o aviso já dado é o que vale.
bool ProcurouSemAchar(const EstadoExecucao& exec, DesfechoConversao desfecho) {
  if (desfecho != DesfechoConversao::ArquivoGravado && desfecho != DesfechoConversao::NadaGravado) {
    return false;
  }
  return !LogAchado(exec);
}

// O aviso de sempre, seguido de onde os logs foram procurados: quem o lê sabe se errou o dia, a
// empresa ou a pasta da instalação.
void AvisaDataInexistente(const Programa& ctx) {
  std::string texto = "N\xe3o existe a data selecionada";
  if (const auto motivo = MotivoSemLog(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos)) {
    texto += ". " + *motivo;
  }
  ctx.servicos.Mostra(IconeMensagem::Erro, texto);
}

// Ambas as gerações automáticas: a passada padrão acabou, agora a Stone do mesmo pedido; a
// releitura da configuração devolve as duas chaves e ModoStone ao que o arquivo diz.
std::vector<PedidoConcluido> ExecutaPassadaStone(Programa& ctx) {
  ctx.opcoes.config.GerarAutomaticamenteStone = false;
  ctx.opcoes.config.ModoStone = true;
  std::vector<PedidoConcluido> feitos = okClick(ctx);
  LeArqConfiguracao(ctx.ref, ctx.opcoes);
  return feitos;
}

}  // namespace

void AvisaLogsEncolhidos(const EstadoExecucao& exec, const Servicos& servicos) {
  for (const LogEncolhido& log : exec.LogsEncolhidos) {
    servicos.Mostra(IconeMensagem::Erro, AvisoLogEncolhido(log));
  }
}

void PrologoLinhaComando(OpcoesPedido& opcoes, EstadoExecucao& exec) {
  opcoes.config.Empresa = opcoes.linha.empresa;
  exec.NomeArqCmd = opcoes.linha.nome_arquivo;
}

void ConverteDia(Programa& ctx, const std::string& mmdd, const FaixaProgresso& faixa) {
  ctx.exec.DiaLog = mmdd;
  ConvertePastasDoDia(ctx, ParteNomeLog(ctx.opcoes, mmdd), faixa);
}

bool LogAchado(const EstadoExecucao& exec) {
  return exec.LogNaPastaPrincipal || exec.LogEmPastaEmpresa;
}

bool GeracaoAutomaticaLigada(const OpcoesPedido& opcoes) {
  return opcoes.config.GerarAutomaticamente || opcoes.config.GerarAutomaticamenteStone;
}

void LimpaResultadoDoPedido(EstadoExecucao& exec) {
  exec.ArqConvertido.clear();
  exec.LinhasGravadas = 0;
  exec.LogsLidos.clear();
  exec.LogsNumeradosPulados.clear();
  exec.LogsEncolhidos.clear();
  exec.NumeradosForaDoPadrao.clear();
}

void limpa_campos(const Servicos& servicos) {
  servicos.progresso.Posiciona(0);
  servicos.progresso.Habilita(false);
}

DesfechoConversao ConduzConversao(Programa& ctx) {
  MarcaConversao marca(ctx.exec);
  // O CNPJ de cada empresa vale por um pedido: o arquivo da empresa pode mudar entre dois.
  ctx.exec.CnpjPorEmpresa.clear();
  LimpaResultadoDoPedido(ctx.exec);
  ctx.exec.FaixaLog = FaixaProgresso{};
  const bool linha_comando = ctx.opcoes.linha.converte_sem_janela;
  if (linha_comando) PrologoLinhaComando(ctx.opcoes, ctx.exec);
  const DesfechoConversao desfecho = ctx.servicos.painel.PorPeriodo()
                                         ? ConduzPeriodo(ctx, linha_comando)
                                         : ConduzDia(ctx, linha_comando);
  LiberaArquivoConvertido(ctx.exec);
  AvisaLogsNumeradosPulados(ctx.exec, ctx.servicos);
  AvisaLogsEncolhidos(ctx.exec, ctx.servicos);
  if (desfecho == DesfechoConversao::LogEncolhido)
    AvisaArquivoDoLogEncolhido(ctx.exec, ctx.servicos);
  return desfecho;
}

void providencia_conversao(Programa& ctx) {
  ConduzConversao(ctx);
}

std::vector<PedidoConcluido> okClick(Programa& ctx) {
  MarcaConversao marca(ctx.exec);
  PainelConversao& painel = ctx.servicos.painel;
  LeArqDadosAdicionais(ctx.ref);
  if (!ctx.exec.ExecucaoAutomatica && !AceitaCliqueManual(ctx.opcoes, ctx.servicos)) return {};
  RegistroDoPedido registro(ctx);
  painel.CursorEspera(true);
  ctx.exec.LogNaPastaPrincipal = false;
  ctx.exec.LogEmPastaEmpresa = false;
  LimpaResultadoDoPedido(ctx.exec);
  CopiaDatasDoPedido(ctx.exec, ctx.servicos);
  if (!IntervaloValido(ctx.servicos)) {
    // Uma geração automática que não roda é um dia sem arquivo: o histórico diz por quê.
    if (ctx.exec.ExecucaoAutomatica) registro.Conclui(kSaidaLinhaComandoInvalida);
    return {};
  }
  ctx.exec.EmpresaFiltro = EmpresaFiltroDe(ctx.opcoes.config.Empresa);
  painel.MostraGeracao(true);
  ctx.servicos.progresso.Habilita(true);

  const DesfechoConversao desfecho = ConduzConversao(ctx);

  painel.MostraGeracao(false);
  if (ProcurouSemAchar(ctx.exec, desfecho)) AvisaDataInexistente(ctx);
  registro.Conclui(CodigoSaidaDe(desfecho));
  limpa_campos(ctx.servicos);
  painel.CursorEspera(false);
  std::vector<PedidoConcluido> feitos{{ctx.exec.ArqConvertido, ctx.exec.LinhasGravadas, desfecho}};
  if (AmbasAutomaticasLigadas(ctx.opcoes)) {
    for (PedidoConcluido& stone : ExecutaPassadaStone(ctx)) feitos.push_back(std::move(stone));
  }
  return feitos;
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
  // da execução: este toque não muda nada, nem mesmo a marca de execução automática.
  if (ctx.exec.ConversaoEmAndamento) return {};
  ctx.exec.ExecucaoAutomatica = false;
  if (!HorarioChegou(ctx.opcoes.config.HorarioAutomatico, agora)) return {};
  ctx.exec.ExecucaoAutomatica = true;
  // Na execução combinada a conversão padrão vem primeiro; okClick acrescenta a Stone.
  if (AmbasAutomaticasLigadas(ctx.opcoes)) ctx.opcoes.config.ModoStone = false;
  return okClick(ctx);
}

std::vector<PedidoConcluido> GeracaoAutomaticaAtrasada(Programa& ctx, const std::string& motivo) {
  if (ctx.exec.ConversaoEmAndamento || !GeracaoAutomaticaLigada(ctx.opcoes)) return {};
  // O motivo vale só para os pedidos desta geração, também quando um erro sobe.
  struct SoNestaGeracao {
    EstadoExecucao& exec;
    ~SoNestaGeracao() { exec.AtrasoAutomatico.clear(); }
  } so_nesta{ctx.exec};
  ctx.exec.ExecucaoAutomatica = true;
  ctx.exec.AtrasoAutomatico = motivo;
  if (AmbasAutomaticasLigadas(ctx.opcoes)) ctx.opcoes.config.ModoStone = false;
  return okClick(ctx);
}

}  // namespace quiramo
