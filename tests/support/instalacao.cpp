/*
 * Lays out an installation inside a temporary folder and fills it with files built byte by byte in
 * memory. The log, INI, COMUNIC and company writers each assemble a string and hand it to
 * GravaArquivo, which resolves the relative path through Caminho and creates the folders in
 * between. ArquivoRegistros is separate: it grows a buffer of fixed-size records that the caller
 * fills through spans.
 */
#include "support/instalacao.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/caminhos.h"
#include "support/registros.h"

namespace quiramo::teste {

namespace fs = std::filesystem;

namespace {

// Os testes escrevem os caminhos com "/"; o motor os quer com o separador do sistema, que no
// Windows é "\\" (PastaDe e NomeDe só conhecem esse).
std::string ComSeparadorDoSistema(std::string caminho) {
  for (char& c : caminho) {
    if (c == '/') c = kSeparador;
  }
  return caminho;
}

}  // namespace

// pasta_ is declared before raiz_, so the temporary folder already exists when this path is built
// from it. The final separator lets the other methods append relative names directly.
InstalacaoTeste::InstalacaoTeste() : raiz_(ComSeparadorDoSistema(pasta_.Caminho() + "/kavor/")) {
  fs::create_directories(raiz_ + "conv");
  fs::create_directories(raiz_ + "config");
  fs::create_directories(raiz_ + "log");
}

std::string InstalacaoTeste::Raiz() const {
  return raiz_;
}
std::string InstalacaoTeste::PastaPrograma() const {
  return raiz_ + "conv";
}
std::string InstalacaoTeste::Caminho(std::string_view relativo) const {
  return raiz_ + ComSeparadorDoSistema(std::string(relativo));
}

const InstalacaoTeste& Preparada(const InstalacaoTeste& instalacao,
                                 const std::function<void(const InstalacaoTeste&)>& preparo) {
  if (preparo) preparo(instalacao);
  return instalacao;
}

void InstalacaoTeste::CriaPasta(std::string_view relativo) const {
  fs::create_directories(Caminho(relativo));
}

void InstalacaoTeste::GravaArquivo(std::string_view relativo, std::string_view bytes) const {
  const fs::path caminho = Caminho(relativo);
  fs::create_directories(caminho.parent_path());
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!saida) throw std::runtime_error("não gravou " + caminho.string());
}

void InstalacaoTeste::GravaIni(std::string_view relativo, std::string_view texto) const {
  std::string crlf;
  for (char c : texto) {
    // An existing CR is not looked for: "a\r\nb" would come out with two CRs, so callers pass bare
    // line feeds.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  GravaArquivo(relativo, crlf);
}

template <std::size_t N>
static void Acrescenta(std::string& bytes, const ImagemRegistro<N>& reg) {
  bytes.append(reinterpret_cast<const char*>(reg.bytes.data()), N);
}

void InstalacaoTeste::GravaLogPadrao(std::string_view relativo,
                                     const std::vector<RegistroLog>& registros,
                                     std::string_view versao) const {
  std::string bytes;
  // The header is itself a full RegistroLog, so the first real record starts one record length
  // into the file.
  Acrescenta(bytes, CabecalhoPadrao(versao));
  for (const auto& r : registros) Acrescenta(bytes, r);
  GravaArquivo(relativo, bytes);
}

void InstalacaoTeste::GravaLogStone(std::string_view relativo,
                                    const std::vector<RegistroLogStone>& registros) const {
  std::string bytes;
  Acrescenta(bytes, CabecalhoStone());
  for (const auto& r : registros) Acrescenta(bytes, r);
  GravaArquivo(relativo, bytes);
}

void InstalacaoTeste::GravaComunic(
    const std::vector<std::pair<std::uint16_t, std::string>>& registros) const {
  std::string bytes(2, '\0');
  for (const auto& [tipo, texto] : registros) {
    std::string reg(130, '\0');
    // The type goes low byte first: 300 (0x012C) is stored as 0x2C, 0x01.
    reg[0] = static_cast<char>(tipo & 0xFF);
    reg[1] = static_cast<char>(tipo >> 8);
    // The text may have at most 128 bytes. A longer one would stretch the record past 130 and
    // shift those after it.
    reg.replace(2, texto.size(), texto);
    bytes += reg;
  }
  GravaArquivo("config/COMUNIC.cnf", bytes);
}

void InstalacaoTeste::GravaEmpresa(std::string_view empresa, std::string_view area_cnpj) const {
  std::string bytes(700, ' ');
  // Replaces as many bytes as it inserts, so the file stays at 700: a 14-digit CNPJ fills 610-623
  // and leaves the space at 624.
  bytes.replace(610, std::min<std::size_t>(area_cnpj.size(), 15), area_cnpj.substr(0, 15));
  GravaArquivo("config/" + std::string(empresa) + ".cnf", bytes);
}

std::string InstalacaoTeste::Le(std::string_view relativo) const {
  return LeArquivoInteiro(Caminho(relativo));
}

bool InstalacaoTeste::Existe(std::string_view relativo) const {
  return fs::exists(Caminho(relativo));
}

std::string LeArquivoInteiro(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) throw std::runtime_error("não abriu " + caminho);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

// With 150-byte records, asking for record 2 of an empty file grows it to 450 bytes and returns
// bytes 300-449. Growth may move the buffer, so a span obtained earlier must not be used after a
// call that enlarges the file.
std::span<std::uint8_t> ArquivoRegistros::Registro(std::size_t n) {
  const std::size_t fim = (n + 1) * tamanho_;
  if (dados_.size() < fim) dados_.resize(fim, 0);
  return std::span<std::uint8_t>(dados_).subspan(n * tamanho_, tamanho_);
}

// Grows only to the bytes asked for, not to a whole record.
std::span<std::uint8_t> ArquivoRegistros::Inicio(std::size_t bytes) {
  if (dados_.size() < bytes) dados_.resize(bytes, 0);
  return std::span<std::uint8_t>(dados_).subspan(0, bytes);
}

}  // namespace quiramo::teste
