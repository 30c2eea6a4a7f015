/*
 * Adjusts the text of output columns: swaps accented Windows-1252 letters for plain ones, pads or
 * cuts to a width, trims the ends, and finds the value of an additional field by its name. Accents
 * go by one lookup per byte in a table built at compile time. The padding overloads that take a
 * span write through a bounded cursor and return a view of what was written, while their string
 * counterparts allocate. A field name becomes an enum value, which then indexes a table of reader
 * functions.
 */
#include "output/texto_linha.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "estado/registro_corrente.h"
#include "platform/ajustes_texto.h"

namespace quiramo {

namespace {

// As duas metades da tabela de acentos, posição por posição.
constexpr std::string_view kComAcento =
    "\xe0\xe2\xea\xf4\xfb\xe3\xf5\xe1\xe9\xed\xf3\xfa\xe7\xfc"
    "\xc0\xc2\xca\xd4\xdb\xc3\xd5\xc1\xc9\xcd\xd3\xda\xc7\xdc";
constexpr std::string_view kSemAcento = "aaeouaoaeioucuAAEOUAOAEIOUCU";
static_assert(kComAcento.size() == 28 && kSemAcento.size() == 28);

// A mesma tabela por byte: cada byte dá a si mesmo ou a letra sem acento.
constexpr std::array<char, 256> MontaSemAcento() {
  // Starts as the identity and then overwrites the 28 accented positions: byte 0xE7 is at index 12
  // of kComAcento and index 12 of kSemAcento is 'c', so entry 0xE7 becomes 'c'.
  std::array<char, 256> tabela{};
  for (int b = 0; b < 256; ++b) tabela[static_cast<std::size_t>(b)] = static_cast<char>(b);
  for (std::size_t i = 0; i < kComAcento.size(); ++i) {
    // The accented bytes are above 127, so where char is signed they would be negative indices
    // without the cast.
    tabela[static_cast<unsigned char>(kComAcento[i])] = kSemAcento[i];
  }
  return tabela;
}
constexpr std::array<char, 256> kTabelaSemAcento = MontaSemAcento();

// Escreve em `destino` sem passar do fim dele.
class EscritaLimitada {
 public:
  explicit EscritaLimitada(std::span<char> destino) : destino_(destino) {}
  void Repete(std::size_t quantidade, char c) {
    const std::size_t n = std::min(quantidade, destino_.size() - usados_);
    std::fill_n(destino_.begin() + static_cast<std::ptrdiff_t>(usados_), n, c);
    usados_ += n;
  }
  void Copia(std::string_view texto) {
    const std::size_t n = std::min(texto.size(), destino_.size() - usados_);
    std::copy_n(texto.begin(), n, destino_.begin() + static_cast<std::ptrdiff_t>(usados_));
    usados_ += n;
  }
  std::string_view Escrito() const { return {destino_.data(), usados_}; }

 private:
  std::span<char> destino_;
  // Stays at or below destino_.size() because both writers cut to the space left, which in turn
  // keeps their subtraction from wrapping.
  std::size_t usados_ = 0;
};

using LeitorCampo = std::string_view (*)(const CamposTransacao&);

struct DescricaoCampoAdicional {
  CampoAdicional campo;
  std::string_view nome;
  // A lambda without captures converts to this plain function pointer, so the table can be
  // constexpr.
  LeitorCampo valor;
};

// Os nomes vêm da lista de Converte.ini sem os brancos; a comparação é exata, acentos incluídos.
// Na ordem de CampoAdicional, que indexa a tabela.
constexpr std::array<DescricaoCampoAdicional, 6> kCamposAdicionais = {{
    {CampoAdicional::DocCancel, "DocCancel",
     [](const CamposTransacao& c) -> std::string_view { return c.doc_cancelamento.str(); }},
    {CampoAdicional::ValorSaque, "ValorSaque",
     [](const CamposTransacao& c) -> std::string_view { return c.valor_saque.str(); }},
    {CampoAdicional::TaxaServico, "TaxadeServi\xe7o",
     [](const CamposTransacao& c) -> std::string_view { return c.taxa_servico.str(); }},
    {CampoAdicional::TaxaEmbarque, "TaxadeEmbarque",
     [](const CamposTransacao& c) -> std::string_view { return c.taxa_embarque.str(); }},
    {CampoAdicional::TerminalLogico, "TerminalL\xf3gico",
     [](const CamposTransacao& c) -> std::string_view { return c.terminal_logico.str(); }},
    {CampoAdicional::ProdutosCompra, "ProdutosdaCompra",
     [](const CamposTransacao& c) -> std::string_view { return c.produtos_compra.str(); }},
}};

// The enum value is used directly as an index, so a row out of order stops the build instead of
// yielding another field's value.
constexpr bool TabelaNaOrdemDoEnum() {
  for (std::size_t i = 0; i < kCamposAdicionais.size(); ++i) {
    if (static_cast<std::size_t>(kCamposAdicionais[i].campo) != i) return false;
  }
  return true;
}
static_assert(TabelaNaOrdemDoEnum());

}  // namespace

std::string RemoveAcento(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) c = kTabelaSemAcento[static_cast<unsigned char>(c)];
  return resultado;
}

// Reads and writes the same index at each step, so texto and destino may be the same memory, as
// RemoveAcentoNoCampo passes them.
std::string_view RemoveAcento(std::string_view texto, std::span<char> destino) {
  const std::size_t n = std::min(texto.size(), destino.size());
  for (std::size_t i = 0; i < n; ++i)
    destino[i] = kTabelaSemAcento[static_cast<unsigned char>(texto[i])];
  return {destino.data(), n};
}

// The zeros go in first, so a short destino loses the end of the text: "42" with largura 5 gives
// "00042", but "0004" when destino has four bytes. texto must not share memory with destino, or
// the zeros would overwrite it before the copy.
std::string_view CompletaComZeros(std::string_view texto, std::size_t largura,
                                  std::span<char> destino) {
  EscritaLimitada escrita(destino);
  if (texto.size() < largura) escrita.Repete(largura - texto.size(), '0');
  escrita.Copia(texto.substr(0, largura));
  return escrita.Escrito();
}

std::string_view CompletaComBrancos(std::string_view texto, std::size_t largura,
                                    std::span<char> destino) {
  EscritaLimitada escrita(destino);
  escrita.Copia(texto.substr(0, largura));
  if (texto.size() < largura) escrita.Repete(largura - texto.size(), ' ');
  return escrita.Escrito();
}

CampoAdicional CampoAdicionalDoNome(std::string_view nome) {
  for (const DescricaoCampoAdicional& descricao : kCamposAdicionais) {
    if (descricao.nome == nome) return descricao.campo;
  }
  return CampoAdicional::Nenhum;
}

std::string_view ValorCampoAdicional(const CamposTransacao& campos, CampoAdicional campo) {
  // Um nome desconhecido não herda o valor do campo anterior da linha: fica vazio.
  if (campo == CampoAdicional::Nenhum) return {};
  // Nenhum has no row in the table, so it has to be turned away before the enum value serves as an
  // index.
  return kCamposAdicionais[static_cast<std::size_t>(campo)].valor(campos);
}

std::string_view VerificaDadosAdicionais(const RegistroCorrente& atual, std::string_view nome) {
  return ValorCampoAdicional(atual.campos, CampoAdicionalDoNome(nome));
}

std::string CompletaComZeros(std::string_view texto, std::size_t largura) {
  if (texto.size() >= largura) return std::string(texto.substr(0, largura));
  return std::string(largura - texto.size(), '0') + std::string(texto);
}

std::string CompletaComBrancos(std::string_view texto, std::size_t largura) {
  std::string resultado(texto.substr(0, largura));
  // The text was already cut to largura, so this can only lengthen it.
  resultado.resize(largura, ' ');
  return resultado;
}

std::string Apara(std::string_view texto) {
  return std::string(SemControlesNasPontas(texto));
}

}  // namespace quiramo
