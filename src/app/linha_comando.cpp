#include "app/linha_comando.h"

#include <cctype>

#include "app/codigos_saida.h"
#include "app/driver_nomes.h"
#include "app/programa.h"
#include "logs/descoberta_logs.h"
#include "platform/ajustes_texto.h"
#include "platform/caminhos.h"
#include "platform/validadores.h"
#include "settings/configuracao.h"

namespace quiramo {

namespace {

// Uma chave de três caracteres: "s"/"S" liga. SimNao só desliga com "n"/"N" (outro caractere
// deixa como estava); SimOuDesliga desliga com qualquer outro caractere.
enum class FormaChave { SimNao, SimOuDesliga };

struct ChaveLinhaComando {
  int posicao;
  FormaChave forma;
  bool Configuracao::*campo;
};

// Na ordem em que são aplicadas.
constexpr ChaveLinhaComando kChaves[] = {
    {3, FormaChave::SimNao, &Configuracao::IncluirSeparadores},
    {5, FormaChave::SimNao, &Configuracao::IncluirAnoLancamento},
    {7, FormaChave::SimNao, &Configuracao::DesprezaRegInvalido},
    {8, FormaChave::SimOuDesliga, &Configuracao::IncluirRedeAutoriz},
    {12, FormaChave::SimOuDesliga, &Configuracao::IncluirCNPJ},
    {10, FormaChave::SimOuDesliga, &Configuracao::ModoStone},
};

constexpr int kPosicaoDataRedeLocal = 6;
constexpr int kPosicaoModoStone = 10;
constexpr int kPosicaoPedido = 9;
constexpr const char* kRedeStone = "265";

char TerceiroEmMaiuscula(const std::string& parametro) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(parametro[2])));
}

// O valor de uma chave; vazio quando o parâmetro não tem três caracteres ou não decide.
std::optional<bool> LeChave(const std::string& parametro, FormaChave forma) {
  if (parametro.size() != 3) return std::nullopt;
  const char valor = TerceiroEmMaiuscula(parametro);
  if (valor == 'S') return true;
  if (forma == FormaChave::SimOuDesliga || valor == 'N') return false;
  return std::nullopt;
}

void AplicaChaves(OpcoesPedido& opcoes) {
  for (const ChaveLinhaComando& chave : kChaves) {
    if (const auto valor = LeChave(opcoes.ParamStr(chave.posicao), chave.forma)) {
      opcoes.config.*chave.campo = *valor;
    }
  }
  const std::string data_rede = opcoes.ParamStr(kPosicaoDataRedeLocal);
  if (data_rede.size() == 3) {
    const char valor = TerceiroEmMaiuscula(data_rede);
    if (valor == 'L') opcoes.config.DataRedeLocal = 0;
    if (valor == 'R') opcoes.config.DataRedeLocal = 1;
  }
  if (opcoes.ParamStr(kPosicaoModoStone).size() == 3) {
    opcoes.config.Rede_Especifica = opcoes.config.ModoStone ? kRedeStone : "";
  }
}

void SelecionaPedido(const OpcoesPedido& opcoes, const Servicos& servicos) {
  const std::string pedido = opcoes.ParamStr(kPosicaoPedido);
  if (pedido.empty()) return;
  if (Trecho(pedido, 3, 1) == "s" || Trecho(pedido, 3, 1) == "S") {
    servicos.painel.SelecionaPorPeriodo();
  } else {
    servicos.painel.SelecionaPorDia();
  }
}

// A posição 1 tem o dia (ou os dois dias do período) na forma MMDD depois dos dois caracteres
// livres. `exato` exige o tamanho certo; sem ele um texto mais longo vale pelo seu começo.
bool DiasBemFormados(const std::string& dias, bool periodo, bool exato) {
  const std::size_t tamanho = periodo ? 10 : 6;
  if (dias.size() < tamanho || (exato && dias.size() != tamanho)) return false;
  return SoDigitos(Trecho(dias, 3, tamanho - 2));
}

int LinhaComandoInvalida(const Servicos& servicos, const std::string& motivo) {
  servicos.Mostra(IconeMensagem::Erro, motivo + " Nada foi convertido.");
  return kSaidaLinhaComandoInvalida;
}

std::string ExplicaDias(const OpcoesPedido& opcoes, bool periodo) {
  const std::string forma =
      periodo ? "num per\xedodo, dois caracteres e os dias MMDDMMDD (por exemplo -p09140920)"
              : "num dia, dois caracteres e o dia MMDD (por exemplo -d0914)";
  return "Par\xe2metro 1 inv\xe1lido: [" + opcoes.ParamStr(1) + "]; " + forma + ".";
}

// BaseLogCmd, DataInicial e DataFinal a partir da posição 1 já conferida.
void LeDiasDoPedido(const OpcoesPedido& opcoes, EstadoExecucao& exec, bool periodo) {
  const std::string dias = opcoes.ParamStr(1);
  if (periodo) {
    exec.DataInicial = "log_" + Trecho(dias, 3, 4) + ".*";
    exec.DataFinal = "log_" + Trecho(dias, 7, 4) + ".*";
    exec.BaseLogCmd = Trecho(dias, 3, 8);
  } else {
    exec.BaseLogCmd = "log_" + Trecho(dias, 3, 4) + ".*";
  }
}

// Um dia pedido sem ano existe quando existe em algum ano: 29/02 vale. Quem escreve o dia na
// ordem de costume (2012 por 20/12) fica sabendo da ordem em vez de procurar um log que não há.
bool DiaExiste(const std::string& mmdd) {
  constexpr int kAnoBissexto = 2000;
  return DataValida(Data{kAnoBissexto, std::stoi(mmdd.substr(0, 2)), std::stoi(mmdd.substr(2, 2))});
}

std::optional<int> LeDias(const OpcoesPedido& opcoes, EstadoExecucao& exec,
                          const Servicos& servicos, bool exato) {
  const bool periodo = servicos.painel.PorPeriodo();
  if (!DiasBemFormados(opcoes.ParamStr(1), periodo, exato) ||
      (!periodo && !DiaExiste(Trecho(opcoes.ParamStr(1), 3, 4)))) {
    return LinhaComandoInvalida(servicos, ExplicaDias(opcoes, periodo));
  }
  LeDiasDoPedido(opcoes, exec, periodo);
  if (periodo && !PeriodoLinhaComando(exec, servicos)) {
    return LinhaComandoInvalida(
        servicos, "Per\xedodo inv\xe1lido na linha de comando: [" + opcoes.ParamStr(1) + "].");
  }
  return std::nullopt;
}

// O ano de lançamento do dia pedido, achado entre as datas dos logs da instalação.
void ProcuraDataLancamento(const Referencias& ref, const OpcoesPedido& opcoes, EstadoExecucao& exec,
                           const Servicos& servicos) {
  const std::string dias = opcoes.ParamStr(1);
  exec.DataMovimento = Trecho(dias, 5, 2) + "/" + Trecho(dias, 3, 2);
  VerificaAnoLancamento(ref, exec, servicos);
  const std::string mmdd = Trecho(dias, 3, 4);
  for (const std::string& data : exec.DatasLogs) {
    if (MesDiaDe(data) == mmdd) {
      exec.DataLancamento = data;
      return;
    }
  }
}

std::optional<int> LeModoConfiguracao(const Referencias& ref, OpcoesPedido& opcoes,
                                      EstadoExecucao& exec, const Servicos& servicos) {
  if (!LeArqConfiguracao(ref, opcoes)) {
    const std::string arquivo = CaminhoConfiguracao(ref.caminhos);
    // Sem janela para cair no modo interativo: o motivo vai ao terminal e nada é convertido.
    servicos.Mostra(IconeMensagem::Erro,
                    "N\xe3o foi encontrado o arquivo [" + arquivo + "]. Nada foi convertido.");
    return kSaidaNadaConvertido;
  }
  // O modo configuração só aceita as formas exatas, e o tamanho escolhe o pedido: 6 caracteres
  // são um dia, 10 um período, qualquer que seja a posição 9.
  const std::size_t tamanho = opcoes.ParamStr(1).size();
  if (tamanho == 6) servicos.painel.SelecionaPorDia();
  if (tamanho == 10) servicos.painel.SelecionaPorPeriodo();
  if (auto erro = LeDias(opcoes, exec, servicos, true)) return erro;
  exec.PastaDestinoCmd = opcoes.config.PathArqDestino;
  return std::nullopt;
}

std::optional<int> LeModoExplicito(const Referencias& ref, OpcoesPedido& opcoes,
                                   EstadoExecucao& exec, const Servicos& servicos) {
  const bool periodo = servicos.painel.PorPeriodo();
  // Um período precisa exatamente dos dois dias; um dia vale pelos caracteres 3 a 6.
  if (auto erro = LeDias(opcoes, exec, servicos, periodo)) return erro;
  exec.PastaDestinoCmd = Trecho(opcoes.ParamStr(2), 3, std::string::npos);
  if (exec.PastaDestinoCmd.empty()) {
    return LinhaComandoInvalida(servicos,
                                "Par\xe2metro 2 sem a pasta de sa\xed"
                                "da: [" +
                                    opcoes.ParamStr(2) + "].");
  }
  AplicaChaves(opcoes);
  if (opcoes.config.IncluirAnoLancamento) ProcuraDataLancamento(ref, opcoes, exec, servicos);
  return std::nullopt;
}

std::optional<Data> DiaDoPeriodo(const std::string& log_mmdd, int ano) {
  const std::string mmdd = Trecho(log_mmdd, 5, 4);
  if (mmdd.size() != 4 || !SoDigitos(mmdd)) return std::nullopt;
  const Data dia{ano, std::stoi(mmdd.substr(0, 2)), std::stoi(mmdd.substr(2, 2))};
  if (!DataValida(dia)) return std::nullopt;
  return dia;
}

}  // namespace

bool ModoConfiguracao(const OpcoesPedido& opcoes) {
  const std::string parametro = opcoes.ParamStr(2);
  return MaiusculasAscii(SemControlesNasPontas(parametro)) == "-CONFIG";
}

std::optional<int> LeLinhaComando(const Referencias& ref, OpcoesPedido& opcoes,
                                  EstadoExecucao& exec, const Servicos& servicos) {
  SelecionaPedido(opcoes, servicos);
  return ModoConfiguracao(opcoes) ? LeModoConfiguracao(ref, opcoes, exec, servicos)
                                  : LeModoExplicito(ref, opcoes, exec, servicos);
}

std::optional<PeriodoPedido> PeriodoLinhaComando(const EstadoExecucao& exec,
                                                 const Servicos& servicos) {
  const int ano = servicos.relogio.Hoje().ano;
  const std::string inicial = Trecho(exec.DataInicial, 5, 4);
  const std::string final_ = Trecho(exec.DataFinal, 5, 4);
  // MMDD compara como texto na ordem do calendário: um primeiro dia depois do último é
  // dezembro de um ano para janeiro do seguinte.
  const int ano_inicial = inicial > final_ ? ano - 1 : ano;
  const auto primeiro = DiaDoPeriodo(exec.DataInicial, ano_inicial);
  const auto ultimo = DiaDoPeriodo(exec.DataFinal, ano);
  if (!primeiro || !ultimo) return std::nullopt;
  return PeriodoPedido{*primeiro, *ultimo};
}

int CodigoSaidaDe(DesfechoConversao desfecho) {
  switch (desfecho) {
    case DesfechoConversao::ArquivoGravado:
      return kSaidaSucesso;
    case DesfechoConversao::NadaGravado:
      return kSaidaNadaConvertido;
    case DesfechoConversao::ArquivoNaoGravado:
      return kSaidaArquivoNaoCriado;
    case DesfechoConversao::Abandonado:
      return kSaidaPedidoAbandonado;
    case DesfechoConversao::DestinoInvalidoLinhaComando:
      return kSaidaLinhaComandoInvalida;
    case DesfechoConversao::DestinoInvalidoConfiguracao:
      return kSaidaConfiguracaoInvalida;
    case DesfechoConversao::DestinoOcupado:
      return kSaidaDestinoOcupado;
    case DesfechoConversao::Interrompido:
      return kSaidaInterrompido;
  }
  return kSaidaPedidoAbandonado;
}

}  // namespace quiramo
