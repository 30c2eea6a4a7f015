#include "settings/tabela_bins.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <optional>

#include "estado/referencias.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

constexpr std::size_t kMaxTextoBins = 255;

// A faixa compara o começo do cartão (sem brancos, nunca vazio na procura) com os seus dois
// lados (tables/redes_bins.cpp): só um primeiro caractere entre o primeiro de cada lado
// pode casar. Um lado de baixo vazio (ou a faixa vazia) compara zero caracteres e aceita todos;
// um lado de cima vazio não aceita nenhum.
void AcrescentaPrimeiros(const LadosFaixa& lados, std::bitset<256>& primeiros) {
  const auto [baixo, cima] = lados;
  if (baixo.empty()) {
    primeiros.set();
    return;
  }
  if (cima.empty()) return;
  for (int c = static_cast<unsigned char>(baixo[0]); c <= static_cast<unsigned char>(cima[0]);
       ++c) {
    primeiros.set(static_cast<std::size_t>(c));
  }
}

std::bitset<256> PrimeirosAceitos(const EntradaBin& entrada) {
  std::bitset<256> primeiros;
  const int faixas = std::clamp(entrada.qtde_faixas, 0, kMaxFaixasBin);
  for (int i = 0; i < faixas; ++i) {
    AcrescentaPrimeiros(LadosDaFaixa(entrada, static_cast<std::size_t>(i)), primeiros);
  }
  return primeiros;
}
// As entradas da rede, com os mesmos limites com que a procura as percorre.
void AcrescentaPrimeirosDaRede(const TabelaBins& tabela, const RedeBins& rede,
                               std::bitset<256>& primeiros) {
  const int primeira = std::clamp(rede.primeira_entrada - 1, 0, kMaxEntradasBins);
  const int ultima = std::clamp(primeira + rede.qtde_entradas, primeira, kMaxEntradasBins);
  for (int i = primeira; i < ultima; ++i) primeiros |= tabela.entradas[i].primeiros;
}

// cod_rede tem um byte: uma seção com número maior nunca casaria com registro nenhum.
constexpr int kMaiorCodRede = 255;

std::string ChaveNumerada(const char* prefixo, int n) {
  char chave[32];
  std::snprintf(chave, sizeof chave, "%s_%03d", prefixo, n);
  return chave;
}

// O número de rede de uma seção; vazio para seções que não são números ou passam de 255.
// Os zeros à esquerda não contam ("[0000000005]" é a rede 5); mais de três algarismos
// significativos já passam de 255, e a conversão nunca recebe um número que não caiba no int.
std::optional<int> CodigoDaSecao(const std::string& secao) {
  if (secao.empty() || !SoDigitos(secao)) return std::nullopt;
  const std::size_t primeiro = secao.find_first_not_of('0');
  if (primeiro == std::string::npos) return 0;
  if (secao.size() - primeiro > 3) return std::nullopt;
  const int codigo = std::stoi(secao.substr(primeiro));
  if (codigo > kMaiorCodRede) return std::nullopt;
  return codigo;
}

bool SecaoQueNaoERede(const std::string& secao) {
  return secao == "Geral" || secao == "ConsultaCartao";
}

// Lê as entradas Tipo_NNN, Nome_NNN e Bins_NNN da seção até o primeiro Tipo vazio ou até a
// tabela encher; devolve quantas entraram.
int LeEntradasDaRede(Referencias& ref, const ArquivoIni& ini, const std::string& secao) {
  int incluidas = 0;
  for (int n = 1;; ++n) {
    const std::string tipo = ini.LeTexto(secao, ChaveNumerada("Tipo", n), "");
    if (tipo.empty()) break;
    const std::string nome = ini.LeTexto(secao, ChaveNumerada("Nome", n), "");
    const std::string bins = ini.LeTexto(secao, ChaveNumerada("Bins", n), "");
    if (!IncluiDadosTabBins(ref, tipo, nome, bins)) break;
    ++incluidas;
  }
  return incluidas;
}

}  // namespace

std::string CodigoRedeBins(int cod_rede) {
  char codigo[16];
  std::snprintf(codigo, sizeof codigo, "%03d", cod_rede);
  return codigo;
}

void LeCodRedeIni(Referencias& ref) {
  auto& tabela = ref.tabela_bins;
  tabela.Limpa();
  if (ProcuraArquivo("RELKAVOR.INI", ref.caminhos.DirConfig).empty()) return;
  const auto ini = ArquivoIni::Carrega(ref.caminhos.DirConfig + CaminhoNativo("\\RELKAVOR.INI"));

  for (const std::string& secao : ini.Secoes()) {
    if (tabela.proxima_rede > kMaxRedesBins) break;
    if (SecaoQueNaoERede(secao)) continue;
    const auto codigo = CodigoDaSecao(secao);
    if (!codigo) continue;

    RedeBins& rede = tabela.redes[tabela.proxima_rede - 1];
    rede.codigo = CodigoRedeBins(*codigo);
    rede.primeira_entrada = tabela.proxima_entrada;
    rede.qtde_entradas = LeEntradasDaRede(ref, ini, secao);
    ++tabela.proxima_rede;
  }
  IndexaRedesBins(tabela);
}

void IndexaRedesBins(TabelaBins& tabela) {
  for (auto& posicoes : tabela.redes_do_codigo) posicoes.clear();
  for (auto& primeiros : tabela.primeiros_do_codigo) primeiros.reset();
  for (std::size_t i = 0; i < tabela.redes.size(); ++i) {
    const std::string& codigo = tabela.redes[i].codigo;
    if (codigo.find_first_not_of(' ') == std::string::npos) break;
    // Só um código que a procura de alguma rede formataria igual: três dígitos de 000 a 255.
    if (codigo.size() != 3 || codigo.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const int cod_rede = std::stoi(codigo);
    if (cod_rede > 255) continue;
    tabela.redes_do_codigo[static_cast<std::size_t>(cod_rede)].push_back(
        static_cast<std::uint8_t>(i));
    AcrescentaPrimeirosDaRede(tabela, tabela.redes[i],
                              tabela.primeiros_do_codigo[static_cast<std::size_t>(cod_rede)]);
  }
}

bool IncluiDadosTabBins(Referencias& ref, const std::string& tipo, const std::string& nome,
                        const std::string& bins) {
  auto& tabela = ref.tabela_bins;
  if (tabela.proxima_entrada < 1 || tabela.proxima_entrada > kMaxEntradasBins) return false;
  EntradaBin& entrada = tabela.entradas[tabela.proxima_entrada - 1];
  entrada = EntradaBin{};
  entrada.tipo = tipo.empty() ? ' ' : tipo.front();
  entrada.nome = nome.substr(0, kTamNomeBin);
  entrada.nome.resize(kTamNomeBin, ' ');
  entrada.qtde_faixas = VerificaQtdeBins(entrada, bins);
  entrada.primeiros = PrimeirosAceitos(entrada);
  ++tabela.proxima_entrada;
  return true;
}

int VerificaQtdeBins(EntradaBin& entrada, const std::string& bins) {
  const std::string texto = bins.substr(0, kMaxTextoBins);
  int faixas = 0;
  std::size_t inicio = 0;
  // Cada pedaço entre ";" é uma faixa, também o vazio; o ";" final não abre outra.
  while (inicio < texto.size() && faixas < kMaxFaixasBin) {
    const std::size_t fim = std::min(texto.find(';', inicio), texto.size());
    std::string& faixa = entrada.faixas[faixas];
    faixa = texto.substr(inicio, std::min<std::size_t>(fim - inicio, kTamFaixaBin));
    const std::size_t traco = faixa.rfind('-');
    entrada.tracos[faixas] =
        traco == std::string::npos ? kFaixaSemTraco : static_cast<std::uint8_t>(traco);
    ++faixas;
    inicio = fim + 1;
  }
  for (int i = faixas; i < kMaxFaixasBin; ++i) {
    entrada.faixas[i].clear();
    entrada.tracos[i] = kFaixaSemTraco;
  }
  return faixas;
}

}  // namespace quiramo
