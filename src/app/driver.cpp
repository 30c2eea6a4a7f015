#include "app/driver.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/contexto.h"
#include "app/desfecho_conversao.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/linha_comando.h"
#include "decoding/ajustes_texto.h"
#include "decoding/registro_log.h"
#include "logs/arquivos_instalacao.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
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
  explicit MarcaConversao(Contexto& ctx)
      : exec_(ctx.exec), anterior_(ctx.exec.ConversaoEmAndamento) {
    exec_.ConversaoEmAndamento = true;
  }
  ~MarcaConversao() { exec_.ConversaoEmAndamento = anterior_; }
  MarcaConversao(const MarcaConversao&) = delete;
  MarcaConversao& operator=(const MarcaConversao&) = delete;

 private:
  EstadoExecucao& exec_;
  bool anterior_;
};

bool AmbasAutomaticasLigadas(const Contexto& ctx) {
  return ctx.config.GerarAutomaticamente && ctx.config.GerarAutomaticamenteStone;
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

DestinoPedido DestinoDoPedido(const Contexto& ctx, bool linha_comando,
                              const std::string& nome_padrao) {
  const EstadoExecucao& exec = ctx.exec;
  const bool nome_cmd = linha_comando && !exec.NomeArqCmd.empty();
  return DestinoPedido{linha_comando ? exec.PastaDestinoCmd : ctx.config.PathArqDestino,
                       nome_cmd ? exec.NomeArqCmd : nome_padrao, nome_cmd,
                       !linha_comando || ModoConfiguracao(ctx)};
}

// Recusa o destino antes que qualquer arquivo seja criado: uma pasta vazia levaria o arquivo à
// raiz do disco, e um caminho sobre um arquivo da instalação destruiria um log ou um INI que o
// servidor TEF e o próprio programa leem.
std::optional<DesfechoConversao> RecusaDestino(Contexto& ctx, const DestinoPedido& destino) {
  if (destino.pasta.empty()) {
    ctx.Mostra(IconeMensagem::Erro,
               "A pasta de sa\xed"
               "da n\xe3o est\xe1 configurada: a chave PathArqDestino de [" +
                   CaminhoConfiguracao(ctx.caminhos) + "] est\xe1 vazia. Nada foi convertido.");
    return DesfechoConversao::DestinoInvalidoConfiguracao;
  }
  const std::optional<std::string> motivo =
      ArquivoDaInstalacao(ctx.caminhos, ctx.exec.ArqConvertido);
  if (!motivo) return std::nullopt;
  ctx.Mostra(IconeMensagem::Erro, "O arquivo convertido [" + ctx.exec.ArqConvertido +
                                      "] seria gravado sobre um arquivo da instala\xe7\xe3o (" +
                                      *motivo + "). Nada foi convertido.");
  const bool culpa_da_configuracao =
      destino.pasta_da_configuracao && !destino.nome_da_linha_comando;
  return culpa_da_configuracao ? DesfechoConversao::DestinoInvalidoConfiguracao
                               : DesfechoConversao::DestinoInvalidoLinhaComando;
}

// Cria o arquivo convertido do pedido com o nome padrão ou, na linha de comando, com o nome
// do parâmetro 11; o desfecho volta quando o pedido termina aqui.
std::optional<DesfechoConversao> AbreArquivoConvertido(Contexto& ctx, bool linha_comando,
                                                       const std::string& nome_padrao) {
  EstadoExecucao& exec = ctx.exec;
  const DestinoPedido destino = DestinoDoPedido(ctx, linha_comando, nome_padrao);
  exec.ArqConvertido = JuntaCaminho(destino.pasta, destino.nome);
  ctx.servicos.painel.DefineArquivo(exec.ArqConvertido);
  if (const auto recusa = RecusaDestino(ctx, destino)) return recusa;
  if (cria_arquivo_convertido(ctx)) return std::nullopt;
  ctx.Mostra(IconeMensagem::Erro, "N\xe3o foi poss\xedvel gerar [" + exec.ArqConvertido + "].");
  return DesfechoConversao::ArquivoNaoGravado;
}

// Roda `conversao`; um erro que a interrompa abandona o pedido, e o desfecho do abandono volta.
template <typename Conversao>
std::optional<DesfechoConversao> ConverteOuAbandona(Contexto& ctx, Conversao conversao) {
  try {
    conversao();
    return std::nullopt;
  } catch (const std::exception& erro) {
    return AbandonaPedido(ctx, erro.what());
  }
}

DesfechoConversao ConduzDia(Contexto& ctx, bool linha_comando) {
  std::string mmdd;
  std::string nome;
  if (linha_comando) {
    mmdd = Trecho(ctx.ParamStr(1), 3, 4);
    nome = NomeConvertidoLinhaComando(ctx);
  } else {
    Data dia = ctx.servicos.painel.DataDia();
    // Numa execução automática o dia é sempre o de hoje, qualquer que seja o seletor.
    if (GeracaoAutomaticaLigada(ctx)) {
      dia = ctx.servicos.relogio.Hoje();
      ctx.exec.DataMovimento = FormataData(dia);
    }
    mmdd = MesDiaDe(FormataData(dia));
    nome = NomeConvertidoDia(ctx, mmdd);
  }
  ctx.exec.DiaLog = mmdd;
  if (const auto fim = AbreArquivoConvertido(ctx, linha_comando, nome)) return *fim;
  if (const auto abandono = ConverteOuAbandona(ctx, [&] { ConverteDia(ctx, mmdd); })) {
    return *abandono;
  }
  if (SaidaPerdida(ctx)) return DesfechoConversao::ArquivoNaoGravado;
  return EtapaFinal(ctx, true);
}

// Os dias do período, do primeiro ao último; 0 quando o último vem antes.
std::size_t DiasDoPeriodo(const Data& primeiro, const Data& ultimo) {
  std::size_t dias = 0;
  for (Data dia = primeiro; !(dia > ultimo); dia = SomaDias(dia, 1)) ++dias;
  return dias;
}

// O primeiro seletor do período serve de variável do laço, um dia por volta.
void ConverteDiasDoPeriodo(Contexto& ctx) {
  PainelConversao& painel = ctx.servicos.painel;
  const std::size_t dias = DiasDoPeriodo(painel.DataInicial(), painel.DataFinal());
  for (std::size_t i = 0; !(painel.DataInicial() > painel.DataFinal()) && !SaidaPerdida(ctx); ++i) {
    const Data dia = painel.DataInicial();
    painel.DefineDataInicial(SomaDias(dia, 1));
    ConverteDia(ctx, MesDiaDe(FormataData(dia)), FaixaProgresso{}.Parte(i, dias));
  }
}

void RestauraSeletoresDoPeriodo(Contexto& ctx) {
  PainelConversao& painel = ctx.servicos.painel;
  if (!painel.PorPeriodo()) return;
  const Data abertura = LeData(ctx.exec.DataAbertura).value_or(ctx.servicos.relogio.Hoje());
  painel.DefineDataInicial(abertura);
  painel.DefineDataFinal(abertura);
}

DesfechoConversao ConduzPeriodo(Contexto& ctx, bool linha_comando) {
  PainelConversao& painel = ctx.servicos.painel;
  std::string nome;
  if (linha_comando) {
    const std::optional<PeriodoPedido> periodo = PeriodoLinhaComando(ctx);
    if (!periodo) {
      ctx.Mostra(IconeMensagem::Erro, "Per\xedodo inv\xe1lido na linha de comando: " +
                                          ctx.ParamStr(1) + ". Nada foi convertido.");
      return DesfechoConversao::Abandonado;
    }
    painel.DefineDataInicial(periodo->primeiro);
    painel.DefineDataFinal(periodo->ultimo);
    nome = NomeConvertidoLinhaComando(ctx);
  } else {
    nome = NomeConvertidoPeriodo(ctx, MesDiaDe(FormataData(painel.DataInicial())),
                                 MesDiaDe(FormataData(painel.DataFinal())));
  }
  if (const auto fim = AbreArquivoConvertido(ctx, linha_comando, nome)) return *fim;
  const auto abandono = ConverteOuAbandona(ctx, [&] { ConverteDiasDoPeriodo(ctx); });
  RestauraSeletoresDoPeriodo(ctx);
  if (abandono) return *abandono;
  if (SaidaPerdida(ctx)) return DesfechoConversao::ArquivoNaoGravado;
  return EtapaFinal(ctx, false);
}

void AvisaLogsNumeradosPulados(Contexto& ctx) {
  for (const auto& [caminho, tamanho] : ctx.exec.LogsNumeradosPulados) {
    ctx.Mostra(IconeMensagem::Informacao,
               "O log [" + caminho + "] tem " + std::to_string(tamanho) +
                   " bytes, que n\xe3o s\xe3o registros inteiros de " +
                   std::to_string(padrao::kTamRegistro) +
                   " bytes (o servidor pode estar gravando nele), e ficou fora do arquivo "
                   "convertido.");
  }
}

// Os avisos de um clique do usuário; false quando o clique não deve converter.
bool AceitaCliqueManual(Contexto& ctx) {
  if (GeracaoAutomaticaLigada(ctx)) {
    ctx.Mostra(IconeMensagem::Informacao,
               "Para gerar arquivo manual, desmarcar a op\xe7\xe3o 'Gerar Aplicativo "
               "Autom\xe1ticamente' em Configurar Campos.");
    return false;
  }
  if (ctx.config.ModoStone) {
    ctx.Mostra(IconeMensagem::Informacao,
               "Rede Espec\xed"
               "fica configurada. Ser\xe1 gerado apenas arquivos Stones.");
  }
  return true;
}

bool IntervaloValido(Contexto& ctx) {
  PainelConversao& painel = ctx.servicos.painel;
  if (!painel.PorPeriodo() || !(painel.DataFinal() < painel.DataInicial())) return true;
  ctx.Mostra(IconeMensagem::Erro, "Intervalo Inv\xe1lido. Data Inicial maior do que a Data Final");
  painel.CursorEspera(false);
  return false;
}

void CopiaDatasDoPedido(Contexto& ctx) {
  PainelConversao& painel = ctx.servicos.painel;
  if (painel.PorPeriodo()) {
    ctx.exec.DataInicial = FormataData(painel.DataInicial());
    ctx.exec.DataFinal = FormataData(painel.DataFinal());
  } else {
    ctx.exec.DataMovimento = FormataData(painel.DataDia());
  }
}

// "Não existe a data selecionada" só quando os logs foram procurados e nenhum apareceu: se o
// arquivo convertido nem pôde ser criado, ou um erro interrompeu o pedido, a data pode existir
// e o aviso já dado é o que vale.
bool ProcurouSemAchar(const Contexto& ctx, DesfechoConversao desfecho) {
  if (desfecho != DesfechoConversao::ArquivoGravado && desfecho != DesfechoConversao::NadaGravado) {
    return false;
  }
  return !ctx.exec.LogNaPastaPrincipal && !ctx.exec.LogEmPastaEmpresa;
}

// Ambas as gerações automáticas: a passada padrão acabou, agora a Stone do mesmo pedido; a
// releitura da configuração devolve as duas chaves e ModoStone ao que o arquivo diz.
std::vector<PedidoConcluido> ExecutaPassadaStone(Contexto& ctx) {
  ctx.config.GerarAutomaticamenteStone = false;
  ctx.config.ModoStone = true;
  std::vector<PedidoConcluido> feitos = okClick(ctx);
  LeArqConfiguracao(ctx);
  return feitos;
}

}  // namespace

void PrologoLinhaComando(Contexto& ctx) {
  const std::string empresa = ParametroComPrefixo(ctx, "-e");
  ctx.config.Empresa = empresa.size() == 8 ? empresa : std::string();
  ctx.exec.NomeArqCmd = Trecho(ctx.ParamStr(11), 3, std::string::npos);
}

void ConverteDia(Contexto& ctx, const std::string& mmdd, const FaixaProgresso& faixa) {
  ctx.exec.DiaLog = mmdd;
  ConvertePastasDoDia(ctx, ParteNomeLog(ctx, mmdd), faixa);
}

bool GeracaoAutomaticaLigada(const Contexto& ctx) {
  return ctx.config.GerarAutomaticamente || ctx.config.GerarAutomaticamenteStone;
}

void limpa_campos(Contexto& ctx) {
  ctx.servicos.progresso.Posiciona(0);
  ctx.servicos.progresso.Habilita(false);
}

std::string ParametroComPrefixo(const Contexto& ctx, const std::string& prefixo) {
  for (int posicao = 0; posicao <= 100; ++posicao) {
    const std::string parametro = ctx.ParamStr(posicao);
    if (parametro.empty()) break;
    if (parametro.size() > prefixo.size() && parametro.compare(0, prefixo.size(), prefixo) == 0) {
      return parametro.substr(prefixo.size());
    }
  }
  return std::string();
}

DesfechoConversao ConduzConversao(Contexto& ctx) {
  MarcaConversao marca(ctx);
  // O CNPJ de cada empresa vale por um pedido: o arquivo da empresa pode mudar entre dois.
  ctx.exec.CnpjPorEmpresa.clear();
  ctx.exec.LinhasGravadas = 0;
  ctx.exec.LogsNumeradosPulados.clear();
  ctx.exec.FaixaLog = FaixaProgresso{};
  const bool linha_comando = ctx.ParamCount() >= 2;
  if (linha_comando) PrologoLinhaComando(ctx);
  const DesfechoConversao desfecho = ctx.servicos.painel.PorPeriodo()
                                         ? ConduzPeriodo(ctx, linha_comando)
                                         : ConduzDia(ctx, linha_comando);
  AvisaLogsNumeradosPulados(ctx);
  return desfecho;
}

void providencia_conversao(Contexto& ctx) {
  ConduzConversao(ctx);
}

std::vector<PedidoConcluido> okClick(Contexto& ctx) {
  MarcaConversao marca(ctx);
  PainelConversao& painel = ctx.servicos.painel;
  LeArqDadosAdicionais(ctx);
  if (!ctx.exec.ExecucaoAutomatica && !AceitaCliqueManual(ctx)) return {};
  painel.CursorEspera(true);
  ctx.exec.LogNaPastaPrincipal = false;
  ctx.exec.LogEmPastaEmpresa = false;
  if (!IntervaloValido(ctx)) return {};
  ctx.exec.EmpresaFiltro = EmpresaFiltroDe(ctx.config.Empresa);
  painel.MostraGeracao(true);
  ctx.servicos.progresso.Habilita(true);
  CopiaDatasDoPedido(ctx);

  const DesfechoConversao desfecho = ConduzConversao(ctx);

  painel.MostraGeracao(false);
  if (ProcurouSemAchar(ctx, desfecho)) {
    ctx.Mostra(IconeMensagem::Erro, "N\xe3o existe a data selecionada");
  }
  limpa_campos(ctx);
  painel.CursorEspera(false);
  std::vector<PedidoConcluido> feitos{{ctx.exec.ArqConvertido, ctx.exec.LinhasGravadas, desfecho}};
  if (AmbasAutomaticasLigadas(ctx)) {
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

std::vector<PedidoConcluido> Timer1Timer(Contexto& ctx) {
  // Uma conversão em andamento (por exemplo parada numa caixa de mensagem) é dona do estado
  // da execução: este toque não muda nada, nem mesmo a marca de execução automática.
  if (ctx.exec.ConversaoEmAndamento) return {};
  ctx.exec.ExecucaoAutomatica = false;
  if (!HorarioChegou(ctx.config.HorarioAutomatico, ctx.servicos.relogio.Agora())) return {};
  ctx.exec.ExecucaoAutomatica = true;
  // Na execução combinada a conversão padrão vem primeiro; okClick acrescenta a Stone.
  if (AmbasAutomaticasLigadas(ctx)) ctx.config.ModoStone = false;
  return okClick(ctx);
}

}  // namespace quiramo
