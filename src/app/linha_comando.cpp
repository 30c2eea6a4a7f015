#include "app/linha_comando.h"

#include <cctype>

#include "app/codigos_saida.h"
#include "app/contexto.h"
#include "app/driver_nomes.h"
#include "decoding/ajustes_texto.h"
#include "decoding/validadores.h"
#include "logs/descoberta_logs.h"
#include "platform/caminhos.h"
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

void AplicaChaves(Contexto& ctx) {
  for (const ChaveLinhaComando& chave : kChaves) {
    if (const auto valor = LeChave(ctx.ParamStr(chave.posicao), chave.forma)) {
      ctx.config.*chave.campo = *valor;
    }
  }
  const std::string data_rede = ctx.ParamStr(kPosicaoDataRedeLocal);
  if (data_rede.size() == 3) {
    const char valor = TerceiroEmMaiuscula(data_rede);
    if (valor == 'L') ctx.config.DataRedeLocal = 0;
    if (valor == 'R') ctx.config.DataRedeLocal = 1;
  }
  if (ctx.ParamStr(kPosicaoModoStone).size() == 3) {
    ctx.config.Rede_Especifica = ctx.config.ModoStone ? kRedeStone : "";
  }
}

void SelecionaPedido(Contexto& ctx) {
  const std::string pedido = ctx.ParamStr(kPosicaoPedido);
  if (pedido.empty()) return;
  if (Trecho(pedido, 3, 1) == "s" || Trecho(pedido, 3, 1) == "S") {
    ctx.servicos.painel.SelecionaPorPeriodo();
  } else {
    ctx.servicos.painel.SelecionaPorDia();
  }
}

// A posição 1 tem o dia (ou os dois dias do período) na forma MMDD depois dos dois caracteres
// livres. `exato` exige o tamanho certo; sem ele um texto mais longo vale pelo seu começo.
bool DiasBemFormados(const std::string& dias, bool periodo, bool exato) {
  const std::size_t tamanho = periodo ? 10 : 6;
  if (dias.size() < tamanho || (exato && dias.size() != tamanho)) return false;
  return SoDigitos(Trecho(dias, 3, tamanho - 2));
}

int LinhaComandoInvalida(Contexto& ctx, const std::string& motivo) {
  ctx.Mostra(IconeMensagem::Erro, motivo + " Nada foi convertido.");
  return kSaidaLinhaComandoInvalida;
}

std::string ExplicaDias(const Contexto& ctx, bool periodo) {
  const std::string forma =
      periodo ? "num per\xedodo, dois caracteres e os dias MMDDMMDD (por exemplo -p09140920)"
              : "num dia, dois caracteres e o dia MMDD (por exemplo -d0914)";
  return "Par\xe2metro 1 inv\xe1lido: [" + ctx.ParamStr(1) + "]; " + forma + ".";
}

// BaseLogCmd, DataInicial e DataFinal a partir da posição 1 já conferida.
void LeDiasDoPedido(Contexto& ctx, bool periodo) {
  const std::string dias = ctx.ParamStr(1);
  if (periodo) {
    ctx.exec.DataInicial = "log_" + Trecho(dias, 3, 4) + ".*";
    ctx.exec.DataFinal = "log_" + Trecho(dias, 7, 4) + ".*";
    ctx.exec.BaseLogCmd = Trecho(dias, 3, 8);
  } else {
    ctx.exec.BaseLogCmd = "log_" + Trecho(dias, 3, 4) + ".*";
  }
}

// Um dia pedido sem ano existe quando existe em algum ano: 29/02 vale. Quem escreve o dia na
// ordem de costume (2012 por 20/12) fica sabendo da ordem em vez de procurar um log que não há.
bool DiaExiste(const std::string& mmdd) {
  constexpr int kAnoBissexto = 2000;
  return DataValida(Data{kAnoBissexto, std::stoi(mmdd.substr(0, 2)), std::stoi(mmdd.substr(2, 2))});
}

std::optional<int> LeDias(Contexto& ctx, bool exato) {
  const bool periodo = ctx.servicos.painel.PorPeriodo();
  if (!DiasBemFormados(ctx.ParamStr(1), periodo, exato) ||
      (!periodo && !DiaExiste(Trecho(ctx.ParamStr(1), 3, 4)))) {
    return LinhaComandoInvalida(ctx, ExplicaDias(ctx, periodo));
  }
  LeDiasDoPedido(ctx, periodo);
  if (periodo && !PeriodoLinhaComando(ctx)) {
    return LinhaComandoInvalida(
        ctx, "Per\xedodo inv\xe1lido na linha de comando: [" + ctx.ParamStr(1) + "].");
  }
  return std::nullopt;
}

// O ano de lançamento do dia pedido, achado entre as datas dos logs da instalação.
void ProcuraDataLancamento(Contexto& ctx) {
  const std::string dias = ctx.ParamStr(1);
  ctx.exec.DataMovimento = Trecho(dias, 5, 2) + "/" + Trecho(dias, 3, 2);
  VerificaAnoLancamento(ctx);
  const std::string mmdd = Trecho(dias, 3, 4);
  for (const std::string& data : ctx.exec.DatasLogs) {
    if (MesDiaDe(data) == mmdd) {
      ctx.exec.DataLancamento = data;
      return;
    }
  }
}

std::optional<int> LeModoConfiguracao(Contexto& ctx) {
  if (!LeArqConfiguracao(ctx)) {
    const std::string arquivo = CaminhoConfiguracao(ctx.caminhos);
    // Sem janela para cair no modo interativo: o motivo vai ao terminal e nada é convertido.
    ctx.Mostra(IconeMensagem::Erro,
               "N\xe3o foi encontrado o arquivo [" + arquivo + "]. Nada foi convertido.");
    return kSaidaNadaConvertido;
  }
  // O modo configuração só aceita as formas exatas, e o tamanho escolhe o pedido: 6 caracteres
  // são um dia, 10 um período, qualquer que seja a posição 9.
  const std::size_t tamanho = ctx.ParamStr(1).size();
  if (tamanho == 6) ctx.servicos.painel.SelecionaPorDia();
  if (tamanho == 10) ctx.servicos.painel.SelecionaPorPeriodo();
  if (auto erro = LeDias(ctx, true)) return erro;
  ctx.exec.PastaDestinoCmd = ctx.config.PathArqDestino;
  return std::nullopt;
}

std::optional<int> LeModoExplicito(Contexto& ctx) {
  const bool periodo = ctx.servicos.painel.PorPeriodo();
  // Um período precisa exatamente dos dois dias; um dia vale pelos caracteres 3 a 6.
  if (auto erro = LeDias(ctx, periodo)) return erro;
  ctx.exec.PastaDestinoCmd = Trecho(ctx.ParamStr(2), 3, std::string::npos);
  if (ctx.exec.PastaDestinoCmd.empty()) {
    return LinhaComandoInvalida(ctx,
                                "Par\xe2metro 2 sem a pasta de sa\xed"
                                "da: [" +
                                    ctx.ParamStr(2) + "].");
  }
  AplicaChaves(ctx);
  if (ctx.config.IncluirAnoLancamento) ProcuraDataLancamento(ctx);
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

bool ModoConfiguracao(const Contexto& ctx) {
  const std::string parametro = ctx.ParamStr(2);
  return MaiusculasAscii(SemControlesNasPontas(parametro)) == "-CONFIG";
}

std::optional<int> LeLinhaComando(Contexto& ctx) {
  SelecionaPedido(ctx);
  return ModoConfiguracao(ctx) ? LeModoConfiguracao(ctx) : LeModoExplicito(ctx);
}

std::optional<PeriodoPedido> PeriodoLinhaComando(const Contexto& ctx) {
  const int ano = ctx.servicos.relogio.Hoje().ano;
  const std::string inicial = Trecho(ctx.exec.DataInicial, 5, 4);
  const std::string final_ = Trecho(ctx.exec.DataFinal, 5, 4);
  // MMDD compara como texto na ordem do calendário: um primeiro dia depois do último é
  // dezembro de um ano para janeiro do seguinte.
  const int ano_inicial = inicial > final_ ? ano - 1 : ano;
  const auto primeiro = DiaDoPeriodo(ctx.exec.DataInicial, ano_inicial);
  const auto ultimo = DiaDoPeriodo(ctx.exec.DataFinal, ano);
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
  }
  return kSaidaPedidoAbandonado;
}

}  // namespace quiramo
