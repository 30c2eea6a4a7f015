// A busca dos logs de um dia nas pastas da instalação e a entrega de cada um à sua execução.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/busca_logs.h"
#include "app/driver.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "estado/contexto_pedido.h"
#include "estado/registro_corrente.h"
#include "logs/acesso_log.h"
#include "logs/arquivos_instalacao.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"
#include "platform/parada.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Extensões numéricas que não são logs padrão de transação: o log Stone (265) e os de outras
// redes com layout próprio.
constexpr std::array<int, 5> kExtensoesIgnoradas = {114, 194, 206, 265, 295};
constexpr int kMaiorExtensaoNumerica = 800;
// O servidor numera os logs do dia com três dígitos; o teste de tamanho procura o numerado por
// esse nome ("log_MMDD.001").
constexpr std::size_t kDigitosLogNumerado = 3;

FimAntecipado Parada() {
  return FimAntecipado{FimAntecipado::Motivo::Parada, {}};
}

std::string NaoAbriu(const std::string& log) {
  return "O log [" + log +
         "] n\xe3o p\xf4"
         "de ser aberto.";
}

std::string NaoLido(const std::string& log, const ResultadoExecucao& resultado) {
  return "O log [" + log +
         "] n\xe3o p\xf4"
         "de ser lido at\xe9 o fim: o sistema devolveu um erro de leitura depois de " +
         std::to_string(resultado.lidos) + " registros.";
}

// Um log que a busca achou e que não abre (preso pelo servidor, apagado depois da listagem)
// deixaria o arquivo convertido sem as suas transações, e o pedido terminaria num sucesso
// incompleto: o pedido é abandonado, e o arquivo anterior fica no nome final. Parado no meio das
// tentativas de abrir, o log não é culpado de nada: o pedido é interrompido.
FimAntecipado LogQueNaoAbriu(const ContextoPedido& c, const ResultadoExecucao& resultado) {
  if (ParadaPedida()) return Parada();
  const std::string& log = c.log.ArqLogAtual;
  const std::string acesso = "Problemas ao acessar o arquivo [" + log + "].";
  // O log padrão já tentou três vezes, e o usuário ouve o acesso que falhou; o Stone, de uma
  // tentativa só, fala só de um erro inesperado, e sem ícone.
  if (resultado.fim == ResultadoExecucao::Fim::ErroNaAbertura) {
    c.servicos.Mostra(IconeMensagem::Nenhum, acesso);
  } else if (!c.opcoes.config.ModoStone) {
    c.servicos.Mostra(IconeMensagem::Erro, acesso);
  }
  return {FimAntecipado::Motivo::Abandono, NaoAbriu(log)};
}

// O que o resultado de uma execução diz ao pedido: vazio quando ele segue (o log foi lido até o
// fim, tenha diminuído ou não); senão, por que ele para.
FimDaBusca DepoisDaExecucao(const ContextoPedido& c, const ResultadoExecucao& resultado) {
  using Fim = ResultadoExecucao::Fim;
  if (resultado.encolhido) c.andamento.LogsEncolhidos.push_back(*resultado.encolhido);
  switch (resultado.fim) {
    case Fim::Convertido:
    case Fim::PoucosRegistros:
    case Fim::Encolheu:
      return std::nullopt;
    case Fim::GravacaoFalhou:
      return FimAntecipado{FimAntecipado::Motivo::GravacaoFalhou, {}};
    case Fim::Parado:
      return Parada();
    case Fim::ConfiguracaoInvalida:
      return FimAntecipado{FimAntecipado::Motivo::Abandono, resultado.motivo};
    case Fim::ErroDeLeitura:
      // O arquivo convertido ficaria sem as transações do resto do log: o pedido é abandonado,
      // e o arquivo anterior fica.
      return FimAntecipado{FimAntecipado::Motivo::Abandono, NaoLido(c.log.ArqLogAtual, resultado)};
    case Fim::NaoAbriu:
    case Fim::ErroNaAbertura:
      break;
  }
  return LogQueNaoAbriu(c, resultado);
}

// Um log numerado é convertido, e a busca segue qualquer que seja o resultado. O que não abre
// para o teste de tamanho interrompe o pedido como qualquer log achado que não abre; o de
// tamanho quebrado fica de fora, mas o pedido o diz no fim: 600 linhas de um dia de 800 não
// podem passar pelo dia inteiro.
FimDaBusca ConverteLogNumerado(const ContextoPedido& c, RegistroCorrente& atual, int numero) {
  const ExameLogNumerado exame = ExaminaLogNumerado(c.log.ArqLogAtual, c.servicos, numero);
  if (!exame.tamanho) {
    if (ParadaPedida()) return Parada();
    return FimAntecipado{FimAntecipado::Motivo::Abandono, NaoAbriu(exame.caminho)};
  }
  if (!exame.RegistrosInteiros()) {
    c.andamento.LogsNumeradosPulados.emplace_back(exame.caminho, *exame.tamanho);
    return std::nullopt;
  }
  return DepoisDaExecucao(c, Gera_txt(c, atual));
}

// O log que a busca achou passa a ser o corrente: o caminho, e o dia e o log na janela.
void DefineArqLogAtual(const ContextoPedido& c, const ProximoLog& arquivo) {
  c.log.ArqLogAtual = arquivo.caminho;
  c.servicos.painel.DefineLogLido(DiaMesDe(c.log.DiaLog), c.log.ArqLogAtual);
}

std::string ExtensaoEmMaiusculas(const std::string& nome) {
  const std::size_t ponto = nome.rfind('.');
  if (ponto == std::string::npos) return std::string();
  return MaiusculasAscii(std::string_view(nome).substr(ponto + 1));
}

// O número de um log numerado (zeros à esquerda valem); -1 quando a extensão não é um número de
// três dígitos até 800. Um "log_0914.1" ou ".0001" não é log numerado: o teste de tamanho
// procuraria o ".001", que pode nem existir, e o pedido inteiro pararia por um arquivo solto.
int NumeroDoLog(const std::string& extensao) {
  if (extensao.size() != kDigitosLogNumerado || !SoDigitos(extensao)) return -1;
  const int numero = std::stoi(extensao);
  return numero <= kMaiorExtensaoNumerica ? numero : -1;
}

// Uma extensão só de dígitos, mas não três: parece um log numerado e fica de fora; o pedido o diz
// no fim, como diz o de tamanho quebrado.
bool NumeradoForaDoPadrao(const std::string& extensao) {
  return !extensao.empty() && extensao.size() != kDigitosLogNumerado && SoDigitos(extensao);
}

bool ExtensaoIgnorada(int numero) {
  return std::find(kExtensoesIgnoradas.begin(), kExtensoesIgnoradas.end(), numero) !=
         kExtensoesIgnoradas.end();
}

}  // namespace

bool LogPadraoConvertido(const std::string& extensao) {
  if (extensao == "DAT") return true;
  const int numero = NumeroDoLog(extensao);
  return numero >= 0 && !ExtensaoIgnorada(numero);
}

namespace {

FimDaBusca GeraArquivoDaBusca(const ContextoPedido& c, RegistroCorrente& atual,
                              BuscaLogsDoDia& busca, const ProximoLog& arquivo) {
  if (c.opcoes.config.ModoStone) return GeraArquivoStone(c, atual, busca, arquivo);
  return GeraArquivo(c, atual, busca, arquivo);
}

// Percorre a busca de uma pasta; `faixa` é a parte do medidor que cabe a esta pasta neste dia,
// repartida entre os seus arquivos.
FimDaBusca ConverteArquivosDaBusca(const ContextoPedido& c, RegistroCorrente& atual,
                                   BuscaLogsDoDia& busca, const FaixaProgresso& faixa) {
  while (const ProximoLog arquivo = busca.Proximo()) {
    if (ParadaPedida()) return Parada();
    c.log.FaixaLog = faixa.Parte(arquivo.indice, arquivo.quantidade);
    // O arquivo convertido do pedido, gravado numa pasta de log, casa com "log_MMDD.*" mas não é
    // log nenhum: achá-lo não pode contar como log do dia.
    if (MesmoArquivo(arquivo.caminho, c.andamento.ArqConvertido)) continue;
    c.andamento.LogAchado = true;
    if (FimDaBusca fim = GeraArquivoDaBusca(c, atual, busca, arquivo)) return fim;
  }
  return std::nullopt;
}

FimDaBusca ConvertePasta(const ContextoPedido& c, RegistroCorrente& atual, const std::string& pasta,
                         const std::string& parte_nome, const FaixaProgresso& faixa) {
  BuscaLogsDoDia busca(pasta, parte_nome);
  return ConverteArquivosDaBusca(c, atual, busca, faixa);
}

// As pastas de empresa do dia: todas, ou só a de Empresa quando ela existe.
std::vector<std::string> PastasDeEmpresa(const Referencias& ref, const OpcoesPedido& opcoes) {
  const std::string& empresas = ref.caminhos.PastaEmpresas;
  const std::string& empresa = opcoes.config.Empresa;
  if (empresa.empty()) return Subpastas(empresas);
  if (NomePastaSimples(empresa) && PastaExiste(empresas + empresa)) return {empresa};
  return {};
}

// Os logs do dia (parte do nome `parte_nome`) da pasta principal de log e depois das pastas de
// empresa (todas, ou só a de Empresa); `faixa` é a parte do medidor que cabe ao dia.
FimDaBusca ConvertePastasDoDia(const ContextoPedido& c, RegistroCorrente& atual,
                               const std::string& parte_nome, const FaixaProgresso& faixa) {
  const std::vector<std::string> empresas = PastasDeEmpresa(c.ref, c.opcoes);
  const std::size_t pastas = empresas.size() + 1;
  if (FimDaBusca fim =
          ConvertePasta(c, atual, c.ref.caminhos.PastaLog, parte_nome, faixa.Parte(0, pastas))) {
    return fim;
  }
  for (std::size_t i = 0; i < empresas.size(); ++i) {
    if (ParadaPedida()) return Parada();
    if (FimDaBusca fim = ConvertePasta(c, atual, c.ref.caminhos.PastaEmpresas + empresas[i],
                                       parte_nome, faixa.Parte(i + 1, pastas))) {
      return fim;
    }
  }
  return std::nullopt;
}

}  // namespace

FimDaBusca GeraArquivo(const ContextoPedido& c, RegistroCorrente& atual, BuscaLogsDoDia& busca,
                       const ProximoLog& arquivo) {
  DefineArqLogAtual(c, arquivo);
  const std::string extensao = ExtensaoEmMaiusculas(arquivo.nome);
  if (extensao == "DAT") {
    const ResultadoExecucao resultado = Gera_txt(c, atual);
    if (FimDaBusca fim = DepoisDaExecucao(c, resultado)) return fim;
    // O log diário que não rende dois registros encerra a pasta: os numerados do mesmo dia
    // que viriam depois dele na listagem não são lidos. O medidor não volta a zero aqui: ele
    // mede o pedido inteiro, que segue pelas outras pastas e dias.
    if (!resultado.RendeuDois()) busca.Encerra();
    return std::nullopt;
  }
  const int numero = NumeroDoLog(extensao);
  if (numero >= 0 && !ExtensaoIgnorada(numero)) return ConverteLogNumerado(c, atual, numero);
  if (NumeradoForaDoPadrao(extensao)) {
    c.andamento.NumeradosForaDoPadrao.push_back(c.log.ArqLogAtual);
  }
  return std::nullopt;
}

FimDaBusca GeraArquivoStone(const ContextoPedido& c, RegistroCorrente& atual, BuscaLogsDoDia& busca,
                            const ProximoLog& arquivo) {
  DefineArqLogAtual(c, arquivo);
  const ResultadoExecucao resultado = Gera_txt_Stone(c, atual);
  if (FimDaBusca fim = DepoisDaExecucao(c, resultado)) return fim;
  if (!resultado.RendeuDois()) busca.Encerra();
  return std::nullopt;
}

FimDaBusca ConverteDia(const ContextoPedido& c, RegistroCorrente& atual, const std::string& mmdd,
                       const FaixaProgresso& faixa) {
  c.log.DiaLog = mmdd;
  const std::string parte_nome = ParteNomeLog(c.opcoes, mmdd);
  c.andamento.UltimaBusca = parte_nome;
  return ConvertePastasDoDia(c, atual, parte_nome, faixa);
}

}  // namespace quiramo
