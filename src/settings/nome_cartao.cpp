/*
 * Gets the card names for two networks from INI files under the installation's directories, each
 * with a built-in default. One reader stores its result in the shared Referencias, while the other
 * returns it and leaves Referencias untouched.
 */
#include "settings/nome_cartao.h"

#include "estado/referencias.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

constexpr const char* kPadraoClubCard = "Club Card";
// O nome do cartão próprio tem no máximo 12 caracteres: um nome maior é cortado, não recusado.
constexpr std::size_t kTamNomeClubCard = 12;
constexpr const char* kPadraoCsu = "CSU";

}  // namespace

void LeNomeCartaoClubCard(Referencias& ref) {
  // The default goes in first, so the field holds a usable name before the file is touched.
  ref.NomeCartaoClubCard = kPadraoClubCard;
  const auto ini =
      ArquivoIni::Carrega(ref.caminhos.DirRaiz + CaminhoNativo("config\\CLUBCARD.INI"));
  ref.NomeCartaoClubCard =
      ini.LeTexto("NomeCartao", "nome", kPadraoClubCard).substr(0, kTamNomeClubCard);
}

std::optional<std::string> LeNomeCartaoCsu(const Referencias& ref) {
  if (ProcuraArquivo("CSU.INI", ref.caminhos.DirConfig).empty()) return std::nullopt;
  const auto ini = ArquivoIni::Carrega(ref.caminhos.DirConfig + CaminhoNativo("\\CSU.INI"));
  // Upper-casing comes after the default is chosen, so both sources pass through it.
  return MaiusculasAscii(ini.LeTexto("NomeCartao", "Nome", kPadraoCsu));
}

}  // namespace quiramo
