#include "settings/dados_adicionais.h"

#include <string>
#include <vector>

#include "estado/referencias.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "settings/chaves_configuracao.h"

namespace quiramo {

namespace {

constexpr const char* kSecaoDados = kColunasAdicionais.secao;

std::string CaminhoConverte(const Referencias& ref) {
  return ref.caminhos.DirConfig + CaminhoNativo("\\Converte.ini");
}

// Uma chave por linha não vazia da seção, na ordem do arquivo; os números depois do "=" não são
// lidos. Uma linha "=1" ou "   =1" dá uma chave vazia, que fica: a lista com ela não está vazia
// (a coluna de cancelamento do parâmetro 4 não entra), e a linha não ganha coluna por ela.
DadosAdicionais ChavesDaSecao(const Referencias& ref) {
  DadosAdicionais lista;
  if (ProcuraArquivo("Converte.ini", ref.caminhos.DirConfig).empty()) return lista;
  const ArquivoIni ini = ArquivoIni::Carrega(CaminhoConverte(ref));
  for (const std::string& linha : ini.LinhasSecao(kSecaoDados)) {
    lista.push_back(SemBrancosNasPontas(linha.substr(0, linha.find('='))));
  }
  return lista;
}

}  // namespace

DadosAdicionais LeArquivoDadosAdicionais(const Referencias& ref) {
  // O diálogo não mostra uma chave vazia: não há campo a escolher nela, e o Confirma não a grava.
  DadosAdicionais lista = ChavesDaSecao(ref);
  std::erase_if(lista, [](const std::string& chave) { return chave.empty(); });
  return lista;
}

void LeArqDadosAdicionais(Referencias& ref) {
  ref.dados_adicionais = ChavesDaSecao(ref);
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
  const ChaveConverte& chave = kAumentaTamNomeProduto;
  if (!ArquivoExiste(caminho)) return chave.padrao;
  return ArquivoIni::Carrega(caminho).LeInteiro(chave.secao, chave.chave, chave.padrao);
}

}  // namespace quiramo
