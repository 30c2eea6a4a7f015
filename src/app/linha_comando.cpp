#include "app/linha_comando.h"

#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "app/codigos_saida.h"
#include "app/driver_nomes.h"
#include "app/programa.h"
#include "logs/descoberta_logs.h"
#include "platform/ajustes_texto.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "platform/validadores.h"
#include "settings/configuracao.h"

namespace quiramo {

namespace {

// Uma chave de três caracteres: "s"/"S" liga. SimNao só desliga com "n"/"N" (outro caractere
// não decide); SimOuDesliga desliga com qualquer outro caractere.
enum class FormaChave { SimNao, SimOuDesliga };

struct ChaveLinhaComando {
  int posicao;
  FormaChave forma;
  std::optional<bool> OpcoesLinhaComando::*opcao;
  bool Configuracao::*campo;
};

// Na ordem em que são aplicadas.
constexpr ChaveLinhaComando kChaves[] = {
    {3, FormaChave::SimNao, &OpcoesLinhaComando::IncluirSeparadores,
     &Configuracao::IncluirSeparadores},
    {5, FormaChave::SimNao, &OpcoesLinhaComando::IncluirAnoLancamento,
     &Configuracao::IncluirAnoLancamento},
    {7, FormaChave::SimNao, &OpcoesLinhaComando::DesprezaRegInvalido,
     &Configuracao::DesprezaRegInvalido},
    {8, FormaChave::SimOuDesliga, &OpcoesLinhaComando::IncluirRedeAutoriz,
     &Configuracao::IncluirRedeAutoriz},
    {12, FormaChave::SimOuDesliga, &OpcoesLinhaComando::IncluirCNPJ, &Configuracao::IncluirCNPJ},
    {10, FormaChave::SimOuDesliga, &OpcoesLinhaComando::ModoStone, &Configuracao::ModoStone},
};

constexpr int kPosicaoDias = 1;
constexpr int kPosicaoDestino = 2;
constexpr int kPosicaoCancelamento = 4;
constexpr int kPosicaoDataRedeLocal = 6;
constexpr int kPosicaoColunaRede = 8;
constexpr int kPosicaoPedido = 9;
constexpr int kPosicaoNome = 11;
constexpr int kPosicaoColunaCnpj = 12;
constexpr int kPosicaoNsu = 13;
constexpr int kUltimaPosicaoEmpresa = 100;
constexpr std::size_t kTamCodigoEmpresa = 8;
constexpr const char* kRedeStone = "265";

// Uma posição que não veio vale como vazia.
std::string Posicao(const std::vector<std::string>& parametros, int posicao) {
  const auto indice = static_cast<std::size_t>(posicao);
  return indice < parametros.size() ? parametros[indice] : std::string();
}

// O texto depois dos dois caracteres livres.
std::string SemOsLivres(const std::string& parametro) {
  return Trecho(parametro, 3, std::string::npos);
}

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

std::optional<int> LeDataRedeLocal(const std::string& parametro) {
  if (parametro.size() != 3) return std::nullopt;
  const char valor = TerceiroEmMaiuscula(parametro);
  if (valor == 'L') return 0;
  if (valor == 'R') return 1;
  return std::nullopt;
}

// Um parâmetro de três caracteres cujo terceiro é "S" ou "s".
bool ParametroSim(std::string_view parametro) {
  return parametro.size() == 3 && (parametro[2] == 'S' || parametro[2] == 's');
}

// Sem o parâmetro (ou com um curto demais para ser uma chave) a coluna sai.
bool ColunaPedida(const std::string& parametro) {
  return parametro.size() < 3 || ParametroSim(parametro);
}

FormaNsuPedida FormaNsuDaPosicao(const std::string& parametro) {
  if (parametro.size() < 3) return FormaNsuPedida::Inalterada;
  if (parametro.size() > 3) return FormaNsuPedida::Nove;
  return parametro[2] == 'N' || parametro[2] == 'n' ? FormaNsuPedida::Nove : FormaNsuPedida::Doze;
}

void LeChaves(const std::vector<std::string>& parametros, OpcoesLinhaComando& linha) {
  for (const ChaveLinhaComando& chave : kChaves) {
    linha.*chave.opcao = LeChave(Posicao(parametros, chave.posicao), chave.forma);
  }
  linha.DataRedeLocal = LeDataRedeLocal(Posicao(parametros, kPosicaoDataRedeLocal));
}

void LeColunas(const std::vector<std::string>& parametros, OpcoesLinhaComando& linha) {
  // Basta a posição 4 ter três caracteres terminados em S, como toda chave (os dois primeiros
  // são livres). Comparar o texto com "4" deixaria a forma usual "-cs" sem a coluna que ela
  // pede.
  linha.coluna_cancelamento = ParametroSim(Posicao(parametros, kPosicaoCancelamento));
  linha.coluna_rede = ColunaPedida(Posicao(parametros, kPosicaoColunaRede));
  linha.coluna_cnpj = ColunaPedida(Posicao(parametros, kPosicaoColunaCnpj));
  // Sem parâmetros, ou no modo configuração, quem decide é Nsu_host_tam12; com um parâmetro só
  // a posição 13 não existe e o NSU sai como veio.
  if (!linha.sem_parametros && !linha.modo_configuracao) {
    linha.forma_nsu = FormaNsuDaPosicao(Posicao(parametros, kPosicaoNsu));
  }
}

std::optional<bool> LePedido(const std::string& parametro) {
  if (parametro.empty()) return std::nullopt;
  return Trecho(parametro, 3, 1) == "s" || Trecho(parametro, 3, 1) == "S";
}

std::string EmpresaDe(const std::vector<std::string>& parametros) {
  const std::string empresa = ParametroComPrefixo(parametros, "-e");
  return empresa.size() == kTamCodigoEmpresa ? empresa : std::string();
}

void AplicaChaves(OpcoesPedido& opcoes) {
  const OpcoesLinhaComando& linha = opcoes.linha;
  for (const ChaveLinhaComando& chave : kChaves) {
    if (const auto valor = linha.*chave.opcao) opcoes.config.*chave.campo = *valor;
  }
  if (linha.DataRedeLocal) opcoes.config.DataRedeLocal = *linha.DataRedeLocal;
  if (linha.ModoStone) opcoes.config.Rede_Especifica = *linha.ModoStone ? kRedeStone : "";
}

void SelecionaPedido(const OpcoesPedido& opcoes, const Servicos& servicos) {
  if (!opcoes.linha.periodo) return;
  if (*opcoes.linha.periodo) {
    servicos.painel.SelecionaPorPeriodo();
  } else {
    servicos.painel.SelecionaPorDia();
  }
}

// A posição 1 tem o dia (ou os dois dias do período) na forma MMDD depois dos dois caracteres
// livres. `exato` exige o tamanho certo; sem ele um texto mais longo vale pelo seu começo.
bool DiasBemFormados(const std::string& dias, bool periodo, bool exato) {
  const std::size_t tamanho = periodo ? 8 : 4;
  if (dias.size() < tamanho || (exato && dias.size() != tamanho)) return false;
  return SoDigitos(Trecho(dias, 1, tamanho));
}

int LinhaComandoInvalida(const Servicos& servicos, const std::string& motivo) {
  servicos.Mostra(IconeMensagem::Erro, motivo + " Nada foi convertido.");
  return kSaidaLinhaComandoInvalida;
}

std::string ExplicaDias(const OpcoesLinhaComando& linha, bool periodo) {
  const std::string forma =
      periodo ? "num per\xedodo, dois caracteres e os dias MMDDMMDD (por exemplo -p09140920)"
              : "num dia, dois caracteres e o dia MMDD (por exemplo -d0914)";
  return "Par\xe2metro 1 inv\xe1lido: [" + ParametroCitado(linha, kPosicaoDias) + "]; " + forma +
         ".";
}

std::optional<int> LeDias(const OpcoesLinhaComando& linha, PedidoConversao& pedido,
                          const Servicos& servicos, bool exato) {
  const bool periodo = servicos.painel.PorPeriodo();
  if (!DiasBemFormados(linha.dias, periodo, exato) ||
      (!periodo && !DiaSemAnoExiste(Trecho(linha.dias, 1, 4)))) {
    return LinhaComandoInvalida(servicos, ExplicaDias(linha, periodo));
  }
  if (!periodo) return std::nullopt;
  pedido.DiasLinhaComando = PeriodoLinhaComando(linha, servicos);
  if (!pedido.DiasLinhaComando) {
    return LinhaComandoInvalida(servicos, "Per\xedodo inv\xe1lido na linha de comando: [" +
                                              ParametroCitado(linha, kPosicaoDias) + "].");
  }
  return std::nullopt;
}

// O ano de lançamento do dia pedido, achado entre as datas dos logs da instalação.
void ProcuraDataLancamento(const Referencias& ref, const OpcoesLinhaComando& linha,
                           PedidoConversao& pedido, const Servicos& servicos) {
  const std::string mmdd = Trecho(linha.dias, 1, 4);
  for (const std::string& data : VerificaAnoLancamento(ref, servicos)) {
    if (MesDiaDe(data) == mmdd) {
      pedido.DataLancamento = LeData(data);
      return;
    }
  }
}

std::optional<int> LeModoConfiguracao(const Referencias& ref, OpcoesPedido& opcoes,
                                      PedidoConversao& pedido, const Servicos& servicos) {
  if (!LeArqConfiguracao(ref, opcoes)) {
    const std::string arquivo = CaminhoConfiguracao(ref.caminhos);
    // Sem janela para cair no modo interativo: o motivo vai ao terminal e nada é convertido.
    servicos.Mostra(IconeMensagem::Erro,
                    "N\xe3o foi encontrado o arquivo [" + arquivo + "]. Nada foi convertido.");
    return kSaidaNadaConvertido;
  }
  // Achado e ilegível (o início já disse por quê): converter com as chaves de fábrica gravaria
  // outra coisa, em outro lugar, do que a configuração pede.
  if (!ConfiguracaoLegivel(ref.caminhos)) {
    servicos.Mostra(IconeMensagem::Erro, "A configura\xe7\xe3o de [" +
                                             CaminhoConfiguracao(ref.caminhos) +
                                             "] n\xe3o p\xf4"
                                             "de ser lida. Nada foi convertido.");
    return kSaidaConfiguracaoInvalida;
  }
  // O modo configuração só aceita as formas exatas, e o tamanho escolhe o pedido: 4 dígitos
  // são um dia, 8 um período, qualquer que seja a posição 9.
  const std::size_t tamanho = opcoes.linha.dias.size();
  if (tamanho == 4) servicos.painel.SelecionaPorDia();
  if (tamanho == 8) servicos.painel.SelecionaPorPeriodo();
  return LeDias(opcoes.linha, pedido, servicos, true);
}

std::optional<int> LeModoExplicito(const Referencias& ref, OpcoesPedido& opcoes,
                                   PedidoConversao& pedido, const Servicos& servicos) {
  const bool periodo = servicos.painel.PorPeriodo();
  // Um período precisa exatamente dos dois dias; um dia vale pelos caracteres 3 a 6.
  if (auto erro = LeDias(opcoes.linha, pedido, servicos, periodo)) return erro;
  if (opcoes.linha.pasta_destino.empty()) {
    return LinhaComandoInvalida(servicos,
                                "Par\xe2metro 2 sem a pasta de sa\xed"
                                "da: [" +
                                    ParametroCitado(opcoes.linha, kPosicaoDestino) + "].");
  }
  AplicaChaves(opcoes);
  if (opcoes.config.IncluirAnoLancamento) {
    ProcuraDataLancamento(ref, opcoes.linha, pedido, servicos);
  }
  return std::nullopt;
}

std::optional<Data> DiaDoPeriodo(const std::string& mmdd, int ano) {
  if (mmdd.size() != 4 || !SoDigitos(mmdd)) return std::nullopt;
  const Data dia{ano, std::stoi(mmdd.substr(0, 2)), std::stoi(mmdd.substr(2, 2))};
  if (!DataValida(dia)) return std::nullopt;
  return dia;
}

}  // namespace

OpcoesLinhaComando LeParametros(std::vector<std::string> parametros) {
  OpcoesLinhaComando linha;
  const std::size_t quantidade = parametros.empty() ? 0 : parametros.size() - 1;
  linha.sem_parametros = quantidade == 0;
  linha.converte_sem_janela = quantidade >= 2;
  linha.alem_do_destino = quantidade > 2;
  const std::string destino = Posicao(parametros, kPosicaoDestino);
  linha.modo_configuracao = MaiusculasAscii(SemControlesNasPontas(destino)) == "-CONFIG";
  linha.dias = SemOsLivres(Posicao(parametros, kPosicaoDias));
  linha.pasta_destino = SemOsLivres(destino);
  linha.periodo = LePedido(Posicao(parametros, kPosicaoPedido));
  linha.nome_arquivo = SemOsLivres(Posicao(parametros, kPosicaoNome));
  linha.empresa = EmpresaDe(parametros);
  LeChaves(parametros, linha);
  LeColunas(parametros, linha);
  linha.parametros = std::move(parametros);
  return linha;
}

std::string ParametroCitado(const OpcoesLinhaComando& linha, int posicao) {
  return posicao < 0 ? std::string() : Posicao(linha.parametros, posicao);
}

std::string ParametroComPrefixo(const std::vector<std::string>& parametros,
                                const std::string& prefixo) {
  for (int posicao = 0; posicao <= kUltimaPosicaoEmpresa; ++posicao) {
    const std::string parametro = Posicao(parametros, posicao);
    if (parametro.empty()) break;
    if (parametro.size() > prefixo.size() && parametro.compare(0, prefixo.size(), prefixo) == 0) {
      return parametro.substr(prefixo.size());
    }
  }
  return std::string();
}

std::optional<int> LeLinhaComando(const Referencias& ref, OpcoesPedido& opcoes,
                                  PedidoConversao& pedido, const Servicos& servicos) {
  SelecionaPedido(opcoes, servicos);
  if (const std::optional<int> erro = opcoes.linha.modo_configuracao
                                          ? LeModoConfiguracao(ref, opcoes, pedido, servicos)
                                          : LeModoExplicito(ref, opcoes, pedido, servicos)) {
    return erro;
  }
  // O "-e" escolhe a empresa também no modo configuração: sem ele, todas.
  opcoes.config.Empresa = opcoes.linha.empresa;
  return std::nullopt;
}

// Quem escreve o dia na ordem de costume (2012 por 20/12) fica sabendo da ordem em vez de
// procurar um log que não há.
bool DiaSemAnoExiste(const std::string& mmdd) {
  constexpr int kAnoBissexto = 2000;
  return DiaDoPeriodo(mmdd, kAnoBissexto).has_value();
}

std::optional<PeriodoPedido> PeriodoLinhaComando(const OpcoesLinhaComando& linha,
                                                 const Servicos& servicos) {
  const int ano = servicos.relogio.Hoje().ano;
  const std::string inicial = Trecho(linha.dias, 1, 4);
  const std::string final_ = Trecho(linha.dias, 5, 4);
  // MMDD compara como texto na ordem do calendário: um primeiro dia depois do último é
  // dezembro de um ano para janeiro do seguinte.
  const int ano_inicial = inicial > final_ ? ano - 1 : ano;
  const auto primeiro = DiaDoPeriodo(inicial, ano_inicial);
  const auto ultimo = DiaDoPeriodo(final_, ano);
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
    case DesfechoConversao::LogEncolhido:
      return kSaidaLogEncolhido;
  }
  return kSaidaPedidoAbandonado;
}

}  // namespace quiramo
