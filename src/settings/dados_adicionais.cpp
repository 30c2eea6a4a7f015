/*
 * Keeps an ordered list of names as the keys of one Converte.ini section: reading takes them in
 * line order, and saving rebuilds the section with positions as values. Saving doesn't touch
 * ref.dados_adicionais, so LeArqDadosAdicionais has to run afterwards to refresh it.
 */
#include "settings/dados_adicionais.h"

#include <string>

#include "estado/referencias.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

constexpr const char* kSecaoDados = "DadosAdicionais";

std::string CaminhoConverte(const Referencias& ref) {
  return ref.caminhos.DirConfig + CaminhoNativo("\\Converte.ini");
}

}  // namespace

DadosAdicionais LeArquivoDadosAdicionais(const Referencias& ref) {
  DadosAdicionais lista;
  if (ProcuraArquivo("Converte.ini", ref.caminhos.DirConfig).empty()) return lista;
  // Vale a ordem das linhas no arquivo; os números depois do "=" não são lidos.
  const ArquivoIni ini = ArquivoIni::Carrega(CaminhoConverte(ref));
  for (const std::string& linha : ini.LinhasSecao(kSecaoDados)) {
    // In a line without "=", find returns npos and substr keeps the whole line, so a bare name
    // still counts as a key.
    const std::string chave = SemBrancosNasPontas(linha.substr(0, linha.find('=')));
    if (!chave.empty()) lista.push_back(chave);
  }
  return lista;
}

void LeArqDadosAdicionais(Referencias& ref) {
  ref.dados_adicionais = LeArquivoDadosAdicionais(ref);
}

bool CriaArquivoDadosAdicionais(const Referencias& ref, const DadosAdicionais& lista) {
  // [ConfNomeProd] e as demais seções ficam como estão.
  ArquivoIni ini = ArquivoIni::Carrega(CaminhoConverte(ref));
  // Without this, names no longer in the list would stay in the section.
  ini.RemoveSecao(kSecaoDados);
  for (std::size_t i = 0; i < lista.size(); ++i) {
    // An empty name is skipped but still uses up its number: {"A", "", "B"} writes A=1 and B=3.
    if (!lista[i].empty()) ini.GravaTexto(kSecaoDados, lista[i], std::to_string(i + 1));
  }
  return ini.Salva();
}

int LeAumentaTamNomeProduto(const Referencias& ref) {
  const std::string caminho = ref.caminhos.DirRaiz + CaminhoNativo("config\\Converte.ini");
  if (!ArquivoExiste(caminho)) return 0;
  return ArquivoIni::Carrega(caminho).LeInteiro("ConfNomeProd", "AumentaTamNomeProduto", 0);
}

}  // namespace quiramo
