#include "logs/caminhos_instalacao.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "estado/referencias.h"
#include "logs/acesso_log.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/le_campo.h"

namespace quiramo {

namespace {

// A pasta sem o separador final, a não ser quando ele é o único (a raiz): da raiz não há
// pasta-mãe, e a instalação fica nela mesma.
std::string SemSeparadorFinal(std::string pasta) {
  if (pasta.size() > 1 && pasta.back() == kSeparador &&
      pasta.find(kSeparador) != pasta.size() - 1) {
    pasta.pop_back();
  }
  return pasta;
}

// COMUNIC.cnf: um cabeçalho de 2 bytes e registros de 130 bytes; o registro de tipo 5 traz,
// a partir do byte 2, o código de comunicação da instalação.
constexpr std::size_t kTamCabecalhoComunic = 2;
constexpr std::size_t kTamRegistroComunic = 130;
constexpr std::size_t kTamTipoComunic = 2;
constexpr std::uint16_t kTipoIdComunic = 5;
constexpr std::size_t kMaxIdComunic = 5;

// A pasta como ela existe no disco, quando existe: num sistema de arquivos que distingue
// maiúsculas, "Log\empresas" está gravada como "log/empresas", e resolver a grafia uma vez aqui
// poupa uma busca na pasta a cada arquivo aberto embaixo dela (um por registro nas redes com
// arquivo de extensão). O separador final, quando há, fica.
std::string PastaNoDisco(const std::string& pasta) {
  const bool com_separador = !pasta.empty() && pasta.back() == kSeparador;
  const std::string resolvida =
      ResolveSemCaixa(com_separador ? pasta.substr(0, pasta.size() - 1) : pasta);
  return com_separador ? resolvida + kSeparador : resolvida;
}

}  // namespace

std::string ExtraiDirRaiz(const std::string& caminho) {
  const std::size_t ultimo = caminho.rfind(kSeparador);
  return ultimo == std::string::npos ? std::string() : caminho.substr(0, ultimo + 1);
}

void DefineCaminhos(Referencias& ref, const std::string& pasta_atual) {
  CaminhosInstalacao& c = ref.caminhos;
  c.DirRaiz = ExtraiDirRaiz(SemSeparadorFinal(pasta_atual));
  c.DirConfig = PastaNoDisco(c.DirRaiz + "config");
  c.ArqComunic = c.DirConfig + CaminhoNativo("\\COMUNIC.cnf");
  c.PastaLog = PastaNoDisco(c.DirRaiz + "log");
  c.PastaLogAno = PastaNoDisco(c.DirRaiz + "LOG");
  c.PastaEmpresas = PastaNoDisco(c.DirRaiz + CaminhoNativo("Log\\empresas\\"));
  c.PastaEmpresasAno = CaminhoNativo("\\kavor\\log\\empresas");
}

bool LeComunicCnf(Referencias& ref) {
  const std::string& caminho = ref.caminhos.ArqComunic;
  if (!ArquivoExiste(caminho)) return false;
  auto arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  if (!arquivo) return false;

  std::array<std::uint8_t, kTamCabecalhoComunic> cabecalho{};
  LeBlocoInteiro(*arquivo, cabecalho);
  std::array<std::uint8_t, kTamRegistroComunic> bloco{};
  for (;;) {
    bloco.fill(0);
    const std::size_t lidos = LeBlocoInteiro(*arquivo, bloco);
    if (lidos < kTamTipoComunic) break;
    // Um bloco final incompleto vale pelos bytes que tem: o texto nunca vem do bloco anterior.
    const std::span<const std::uint8_t> registro(bloco.data(), lidos);
    const std::uint16_t tipo = static_cast<std::uint16_t>(bloco[0] | (bloco[1] << 8));
    if (tipo == kTipoIdComunic) {
      ref.id_comunic = LeCampo(registro, kTamTipoComunic, kMaxIdComunic);
    }
    if (lidos < bloco.size()) break;
  }
  arquivo->Fecha();
  return true;
}

}  // namespace quiramo
