// A busca dos logs de um dia nas pastas da instalação e a entrega de cada um à sua execução.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/contexto.h"
#include "app/driver.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/erro_conversao.h"
#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "decoding/ajustes_texto.h"
#include "decoding/validadores.h"
#include "logs/acesso_log.h"
#include "logs/arquivos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

// Extensões numéricas que não são logs padrão de transação: o log Stone (265) e os de outras
// redes com layout próprio.
constexpr std::array<int, 5> kExtensoesIgnoradas = {114, 194, 206, 265, 295};
constexpr int kMaiorExtensaoNumerica = 800;

// Um log que a busca achou e que não abre (preso pelo servidor, apagado depois da listagem)
// deixaria o arquivo convertido sem as suas transações, e o pedido terminaria num sucesso
// incompleto: o pedido é abandonado e o arquivo convertido, apagado.
void ConfereLogAberto(const Contexto& ctx) {
  if (!ctx.exec.LogNaoAberto) return;
  throw ErroConversao("O log [" + ctx.exec.ArqLogAtual +
                      "] n\xe3o p\xf4"
                      "de ser aberto.");
}

// Um log numerado é convertido, e a busca segue qualquer que seja o resultado. O que não abre
// para o teste de tamanho interrompe o pedido como qualquer log achado que não abre; o de
// tamanho quebrado fica de fora, mas o pedido o diz no fim: 600 linhas de um dia de 800 não
// podem passar pelo dia inteiro.
void ConverteLogNumerado(Contexto& ctx, int numero) {
  const ExameLogNumerado exame = ExaminaLogNumerado(ctx, numero);
  if (!exame.tamanho) {
    throw ErroConversao("O log [" + exame.caminho +
                        "] n\xe3o p\xf4"
                        "de ser aberto.");
  }
  if (!exame.RegistrosInteiros()) {
    ctx.exec.LogsNumeradosPulados.emplace_back(exame.caminho, *exame.tamanho);
    return;
  }
  if (!Gera_txt(ctx)) ConfereLogAberto(ctx);
}

void AvancaBusca(Contexto& ctx) {
  ctx.exec.StatusBusca = ctx.exec.BuscaLog.Proximo();
}

// Para a pasta corrente neste dia: os arquivos que a listagem daria depois ficam de fora. O
// medidor não volta a zero aqui: ele mede o pedido inteiro, que segue pelas outras pastas e dias.
void EncerraPasta(Contexto& ctx) {
  ctx.exec.StatusBusca = 2;
}

void DefineArqLogAtual(Contexto& ctx) {
  const std::string& mascara =
      ctx.exec.LogNaPastaPrincipal ? ctx.exec.MascaraLog : ctx.exec.MascaraLogEmpresa;
  ctx.exec.ArqLogAtual = JuntaCaminho(PastaDe(mascara), ctx.exec.BuscaLog.Nome());
  const std::string& mmdd = ctx.exec.DiaLog;
  const std::string dia = mmdd.size() == 4 ? mmdd.substr(2, 2) + "/" + mmdd.substr(0, 2) : mmdd;
  ctx.servicos.painel.DefineLogLido(dia, ctx.exec.ArqLogAtual);
}

std::string ExtensaoEmMaiusculas(const std::string& nome) {
  const std::size_t ponto = nome.rfind('.');
  if (ponto == std::string::npos) return std::string();
  return MaiusculasAscii(std::string_view(nome).substr(ponto + 1));
}

// O número de um log numerado (zeros à esquerda valem); -1 quando a extensão não é um número
// até 800.
int NumeroDoLog(const std::string& extensao) {
  if (extensao.empty() || extensao.size() > 9 || !SoDigitos(extensao)) return -1;
  const int numero = std::stoi(extensao);
  return numero <= kMaiorExtensaoNumerica ? numero : -1;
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

void EntregaArquivoCorrente(Contexto& ctx) {
  if (ctx.config.ModoStone) {
    GeraArquivoStone(ctx);
  } else {
    GeraArquivo(ctx);
  }
}

// O arquivo convertido do pedido, gravado numa pasta de log, casa com "log_MMDD.*" mas não é
// log nenhum: achá-lo não pode contar como log do dia.
bool EhOArquivoConvertido(const Contexto& ctx, bool principal) {
  const std::string& mascara = principal ? ctx.exec.MascaraLog : ctx.exec.MascaraLogEmpresa;
  return MesmoArquivo(JuntaCaminho(PastaDe(mascara), ctx.exec.BuscaLog.Nome()),
                      ctx.exec.ArqConvertido);
}

// Percorre a busca já iniciada em BuscaLog; `principal` diz de qual pasta vêm os arquivos e
// `faixa` a parte do medidor que cabe a esta pasta neste dia, repartida entre os seus arquivos.
void ConverteArquivosDaBusca(Contexto& ctx, bool principal, const FaixaProgresso& faixa) {
  while (ctx.exec.StatusBusca == 0) {
    ctx.exec.FaixaLog = faixa.Parte(ctx.exec.BuscaLog.Indice(), ctx.exec.BuscaLog.Quantidade());
    if (EhOArquivoConvertido(ctx, principal)) {
      AvancaBusca(ctx);
      continue;
    }
    if (principal) {
      ctx.exec.LogNaPastaPrincipal = true;
    } else {
      ctx.exec.LogEmPastaEmpresa = true;
      ctx.exec.LogNaPastaPrincipal = false;
    }
    EntregaArquivoCorrente(ctx);
    if (SaidaPerdida(ctx)) return;
  }
}

void ConvertePastaPrincipal(Contexto& ctx, const std::string& parte_nome,
                            const FaixaProgresso& faixa) {
  ctx.exec.MascaraLog = JuntaCaminho(ctx.caminhos.PastaLog, parte_nome);
  ctx.exec.StatusBusca = ctx.exec.BuscaLog.Inicia(ctx.exec.MascaraLog);
  ConverteArquivosDaBusca(ctx, true, faixa);
}

void ConvertePastaEmpresa(Contexto& ctx, const std::string& pasta, const std::string& parte_nome,
                          const FaixaProgresso& faixa) {
  ctx.exec.MascaraLogEmpresa = JuntaCaminho(ctx.caminhos.PastaEmpresas + pasta, parte_nome);
  ctx.exec.StatusBusca = ctx.exec.BuscaLog.Inicia(ctx.exec.MascaraLogEmpresa);
  ConverteArquivosDaBusca(ctx, false, faixa);
}

// As pastas de empresa do dia: todas, ou só a de Empresa quando ela existe.
std::vector<std::string> PastasDeEmpresa(const Contexto& ctx) {
  const std::string& empresas = ctx.caminhos.PastaEmpresas;
  const std::string& empresa = ctx.config.Empresa;
  if (empresa.empty()) return Subpastas(empresas);
  if (NomePastaSimples(empresa) && PastaExiste(empresas + empresa)) return {empresa};
  return {};
}

}  // namespace

void GeraArquivo(Contexto& ctx) {
  DefineArqLogAtual(ctx);
  const std::string extensao = ExtensaoEmMaiusculas(ctx.exec.BuscaLog.Nome());
  if (extensao == "DAT") {
    // O log diário que não rende dois registros encerra a pasta: os numerados do mesmo dia
    // que viriam depois dele na listagem não são lidos.
    if (Gera_txt(ctx)) {
      AvancaBusca(ctx);
    } else {
      ConfereLogAberto(ctx);
      EncerraPasta(ctx);
    }
    return;
  }
  const int numero = NumeroDoLog(extensao);
  if (numero >= 0 && !ExtensaoIgnorada(numero)) ConverteLogNumerado(ctx, numero);
  AvancaBusca(ctx);
}

void GeraArquivoStone(Contexto& ctx) {
  DefineArqLogAtual(ctx);
  if (Gera_txt_Stone(ctx)) {
    AvancaBusca(ctx);
  } else {
    ConfereLogAberto(ctx);
    EncerraPasta(ctx);
  }
}

bool SaidaPerdida(const Contexto& ctx) {
  // Com um rastro as linhas não vão a arquivo nenhum: não há saída que se perca.
  if (ctx.rastro != nullptr) return false;
  return !ctx.exec.HandleArqConvertido || !ctx.exec.HandleArqConvertido->Aberto();
}

void ConvertePastasDoDia(Contexto& ctx, const std::string& parte_nome,
                         const FaixaProgresso& faixa) {
  const std::vector<std::string> empresas = PastasDeEmpresa(ctx);
  const std::size_t pastas = empresas.size() + 1;
  ConvertePastaPrincipal(ctx, parte_nome, faixa.Parte(0, pastas));
  for (std::size_t i = 0; i < empresas.size() && !SaidaPerdida(ctx); ++i) {
    ConvertePastaEmpresa(ctx, empresas[i], parte_nome, faixa.Parte(i + 1, pastas));
  }
}

}  // namespace quiramo
