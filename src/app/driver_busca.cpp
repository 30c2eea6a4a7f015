// A busca dos logs de um dia nas pastas da instalação e a entrega de cada um à sua execução.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/erro_conversao.h"
#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "app/programa.h"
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

// Um log que a busca achou e que não abre (preso pelo servidor, apagado depois da listagem)
// deixaria o arquivo convertido sem as suas transações, e o pedido terminaria num sucesso
// incompleto: o pedido é abandonado, e o arquivo anterior fica no nome final.
void ConfereLogAberto(const EstadoExecucao& exec) {
  // Uma parada no meio das tentativas de abrir não é falha do log: o pedido é interrompido.
  if (!exec.LogNaoAberto || ParadaPedida()) return;
  throw ErroConversao("O log [" + exec.ArqLogAtual +
                      "] n\xe3o p\xf4"
                      "de ser aberto.");
}

// Um log numerado é convertido, e a busca segue qualquer que seja o resultado. O que não abre
// para o teste de tamanho interrompe o pedido como qualquer log achado que não abre; o de
// tamanho quebrado fica de fora, mas o pedido o diz no fim: 600 linhas de um dia de 800 não
// podem passar pelo dia inteiro.
void ConverteLogNumerado(Programa& ctx, int numero) {
  const ExameLogNumerado exame = ExaminaLogNumerado(ctx.exec, ctx.servicos, numero);
  if (!exame.tamanho && !ParadaPedida()) {
    throw ErroConversao("O log [" + exame.caminho +
                        "] n\xe3o p\xf4"
                        "de ser aberto.");
  }
  if (!exame.tamanho) return;
  if (!exame.RegistrosInteiros()) {
    ctx.exec.LogsNumeradosPulados.emplace_back(exame.caminho, *exame.tamanho);
    return;
  }
  if (!Gera_txt(ctx)) ConfereLogAberto(ctx.exec);
}

void AvancaBusca(EstadoExecucao& exec) {
  exec.StatusBusca = exec.BuscaLog.Proximo();
}

// Para a pasta corrente neste dia: os arquivos que a listagem daria depois ficam de fora. O
// medidor não volta a zero aqui: ele mede o pedido inteiro, que segue pelas outras pastas e dias.
void EncerraPasta(EstadoExecucao& exec) {
  exec.StatusBusca = 2;
}

void DefineArqLogAtual(EstadoExecucao& exec, const Servicos& servicos) {
  const std::string& mascara = exec.LogNaPastaPrincipal ? exec.MascaraLog : exec.MascaraLogEmpresa;
  exec.ArqLogAtual = JuntaCaminho(PastaDe(mascara), exec.BuscaLog.Nome());
  const std::string& mmdd = exec.DiaLog;
  const std::string dia = mmdd.size() == 4 ? mmdd.substr(2, 2) + "/" + mmdd.substr(0, 2) : mmdd;
  servicos.painel.DefineLogLido(dia, exec.ArqLogAtual);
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

void EntregaArquivoCorrente(Programa& ctx) {
  if (ctx.opcoes.config.ModoStone) {
    GeraArquivoStone(ctx);
  } else {
    GeraArquivo(ctx);
  }
}

// O arquivo convertido do pedido, gravado numa pasta de log, casa com "log_MMDD.*" mas não é
// log nenhum: achá-lo não pode contar como log do dia.
bool EhOArquivoConvertido(const EstadoExecucao& exec, bool principal) {
  const std::string& mascara = principal ? exec.MascaraLog : exec.MascaraLogEmpresa;
  return MesmoArquivo(JuntaCaminho(PastaDe(mascara), exec.BuscaLog.Nome()), exec.ArqConvertido);
}

// Percorre a busca já iniciada em BuscaLog; `principal` diz de qual pasta vêm os arquivos e
// `faixa` a parte do medidor que cabe a esta pasta neste dia, repartida entre os seus arquivos.
void ConverteArquivosDaBusca(Programa& ctx, bool principal, const FaixaProgresso& faixa) {
  while (ctx.exec.StatusBusca == 0) {
    if (ParadaPedida()) return;
    ctx.exec.FaixaLog = faixa.Parte(ctx.exec.BuscaLog.Indice(), ctx.exec.BuscaLog.Quantidade());
    if (EhOArquivoConvertido(ctx.exec, principal)) {
      AvancaBusca(ctx.exec);
      continue;
    }
    if (principal) {
      ctx.exec.LogNaPastaPrincipal = true;
    } else {
      ctx.exec.LogEmPastaEmpresa = true;
      ctx.exec.LogNaPastaPrincipal = false;
    }
    EntregaArquivoCorrente(ctx);
    if (SaidaPerdida(ctx.exec)) return;
  }
}

void ConvertePastaPrincipal(Programa& ctx, const std::string& parte_nome,
                            const FaixaProgresso& faixa) {
  ctx.exec.MascaraLog = JuntaCaminho(ctx.ref.caminhos.PastaLog, parte_nome);
  ctx.exec.StatusBusca = ctx.exec.BuscaLog.Inicia(ctx.exec.MascaraLog);
  ConverteArquivosDaBusca(ctx, true, faixa);
}

void ConvertePastaEmpresa(Programa& ctx, const std::string& pasta, const std::string& parte_nome,
                          const FaixaProgresso& faixa) {
  ctx.exec.MascaraLogEmpresa = JuntaCaminho(ctx.ref.caminhos.PastaEmpresas + pasta, parte_nome);
  ctx.exec.StatusBusca = ctx.exec.BuscaLog.Inicia(ctx.exec.MascaraLogEmpresa);
  ConverteArquivosDaBusca(ctx, false, faixa);
}

// As pastas de empresa do dia: todas, ou só a de Empresa quando ela existe.
std::vector<std::string> PastasDeEmpresa(const Referencias& ref, const OpcoesPedido& opcoes) {
  const std::string& empresas = ref.caminhos.PastaEmpresas;
  const std::string& empresa = opcoes.config.Empresa;
  if (empresa.empty()) return Subpastas(empresas);
  if (NomePastaSimples(empresa) && PastaExiste(empresas + empresa)) return {empresa};
  return {};
}

}  // namespace

void GeraArquivo(Programa& ctx) {
  DefineArqLogAtual(ctx.exec, ctx.servicos);
  const std::string extensao = ExtensaoEmMaiusculas(ctx.exec.BuscaLog.Nome());
  if (extensao == "DAT") {
    // O log diário que não rende dois registros encerra a pasta: os numerados do mesmo dia
    // que viriam depois dele na listagem não são lidos.
    if (Gera_txt(ctx)) {
      AvancaBusca(ctx.exec);
    } else {
      ConfereLogAberto(ctx.exec);
      EncerraPasta(ctx.exec);
    }
    return;
  }
  const int numero = NumeroDoLog(extensao);
  if (numero >= 0 && !ExtensaoIgnorada(numero)) {
    ConverteLogNumerado(ctx, numero);
  } else if (NumeradoForaDoPadrao(extensao)) {
    ctx.exec.NumeradosForaDoPadrao.push_back(ctx.exec.ArqLogAtual);
  }
  AvancaBusca(ctx.exec);
}

void GeraArquivoStone(Programa& ctx) {
  DefineArqLogAtual(ctx.exec, ctx.servicos);
  if (Gera_txt_Stone(ctx)) {
    AvancaBusca(ctx.exec);
  } else {
    ConfereLogAberto(ctx.exec);
    EncerraPasta(ctx.exec);
  }
}

bool SaidaPerdida(const EstadoExecucao& exec) {
  if (ParadaPedida()) return true;
  // Com um rastro as linhas não vão a arquivo nenhum: não há saída que se perca.
  if (exec.rastro != nullptr) return false;
  return exec.GravacaoFalhou;
}

void ConvertePastasDoDia(Programa& ctx, const std::string& parte_nome,
                         const FaixaProgresso& faixa) {
  const std::vector<std::string> empresas = PastasDeEmpresa(ctx.ref, ctx.opcoes);
  const std::size_t pastas = empresas.size() + 1;
  ConvertePastaPrincipal(ctx, parte_nome, faixa.Parte(0, pastas));
  for (std::size_t i = 0; i < empresas.size() && !SaidaPerdida(ctx.exec); ++i) {
    ConvertePastaEmpresa(ctx, empresas[i], parte_nome, faixa.Parte(i + 1, pastas));
  }
}

}  // namespace quiramo
