/*
 * Picks the width of the authorizer's NSU and describes it as a quoted column over the caller's
 * text, with no padding until JuntaColunas writes it; the text version joins that same column.
 */
#include "output/nsu_autorizador.h"

#include <cstdint>
#include <span>

#include "estado/opcoes_pedido.h"
#include "estado/registro_corrente.h"

namespace quiramo {

namespace {

constexpr std::uint8_t kRedeNsuLongo = 21;

FormaNsuPedida FormaNsuAutorizador(const OpcoesPedido& opcoes) {
  if (opcoes.linha.forma_nsu != FormaNsuPedida::DaConfiguracao) return opcoes.linha.forma_nsu;
  return opcoes.config.Nsu_host_tam12 ? FormaNsuPedida::Doze : FormaNsuPedida::Nove;
}

}  // namespace

Coluna ColunaNsuAutorizador(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                            std::string_view nsu) {
  switch (FormaNsuAutorizador(opcoes)) {
    case FormaNsuPedida::Inalterada:
    // FormaNsuAutorizador has already resolved DaConfiguracao to Doze or Nove, so this case is not
    // reached.
    case FormaNsuPedida::DaConfiguracao:
      return {nsu, Envoltorio::Aspas, 0, Preenchimento::Nenhum};
    case FormaNsuPedida::Doze:
      return {nsu, Envoltorio::Aspas, 12, Preenchimento::ZerosEsquerda};
    case FormaNsuPedida::Nove:
      break;
  }
  // A rede 21 põe três dígitos à frente do NSU de 9.
  if (atual.reg.Byte(padrao::cod_rede) == kRedeNsuLongo && nsu.size() > 8) nsu.remove_prefix(3);
  // From network 21, 123456789012 becomes 456789012; a short 1234 becomes 000001234 when written.
  return {nsu, Envoltorio::Aspas, 9, Preenchimento::ZerosEsquerda};
}

std::string NsuAutorizadorDeLarguraFixa(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                        std::string_view nsu) {
  const Coluna coluna = ColunaNsuAutorizador(opcoes, atual, nsu);
  std::string texto;
  // False selects the fixed-width form, which applies the width and fill.
  JuntaColunas(texto, std::span<const Coluna>(&coluna, 1), false);
  return texto;
}

}  // namespace quiramo
