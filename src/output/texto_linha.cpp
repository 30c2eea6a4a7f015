#include "output/texto_linha.h"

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

using LeitorCampo = const std::string& (*)(const CamposTransacao&);

struct CampoAdicional {
  std::string_view nome;
  LeitorCampo valor;
};

// Os nomes vêm da lista de Converte.ini sem os brancos; a comparação é exata, acentos incluídos.
constexpr std::array<CampoAdicional, 6> kCamposAdicionais = {{
    {"DocCancel",
     [](const CamposTransacao& c) -> const std::string& { return c.doc_cancelamento.str(); }},
    {"ValorSaque",
     [](const CamposTransacao& c) -> const std::string& { return c.valor_saque.str(); }},
    {"TaxadeServi\xe7o",
     [](const CamposTransacao& c) -> const std::string& { return c.taxa_servico.str(); }},
    {"TaxadeEmbarque",
     [](const CamposTransacao& c) -> const std::string& { return c.taxa_embarque.str(); }},
    {"TerminalL\xf3gico",
     [](const CamposTransacao& c) -> const std::string& { return c.terminal_logico.str(); }},
    {"ProdutosdaCompra",
     [](const CamposTransacao& c) -> const std::string& { return c.produtos_compra.str(); }},
}};

}  // namespace

std::string RemoveAcento(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) {
    const std::size_t posicao = kComAcento.find(c);
    if (posicao != std::string_view::npos) c = kSemAcento[posicao];
  }
  return resultado;
}

std::string_view VerificaDadosAdicionais(const RegistroCorrente& atual, std::string_view nome) {
  for (const CampoAdicional& campo : kCamposAdicionais) {
    if (campo.nome == nome) return campo.valor(atual.campos);
  }
  // Um nome desconhecido não herda o valor do campo anterior da linha: fica vazio.
  return {};
}

std::string CompletaComZeros(std::string_view texto, std::size_t largura) {
  if (texto.size() >= largura) return std::string(texto.substr(0, largura));
  return std::string(largura - texto.size(), '0') + std::string(texto);
}

std::string CompletaComBrancos(std::string_view texto, std::size_t largura) {
  std::string resultado(texto.substr(0, largura));
  resultado.resize(largura, ' ');
  return resultado;
}

std::string Apara(std::string_view texto) {
  return std::string(SemControlesNasPontas(texto));
}

}  // namespace quiramo
