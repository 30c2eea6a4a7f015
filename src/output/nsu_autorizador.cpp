#include "output/nsu_autorizador.h"

#include <cstdint>

#include "estado/opcoes_pedido.h"
#include "estado/registro_corrente.h"
#include "output/texto_linha.h"

namespace quiramo {

namespace {

constexpr std::uint8_t kRedeNsuLongo = 21;

FormaNsuPedida FormaNsuAutorizador(const OpcoesPedido& opcoes) {
  if (opcoes.linha.forma_nsu != FormaNsuPedida::DaConfiguracao) return opcoes.linha.forma_nsu;
  return opcoes.config.Nsu_host_tam12 ? FormaNsuPedida::Doze : FormaNsuPedida::Nove;
}

}  // namespace

std::string NsuAutorizadorDeLarguraFixa(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                        std::string_view nsu) {
  switch (FormaNsuAutorizador(opcoes)) {
    case FormaNsuPedida::Inalterada:
    case FormaNsuPedida::DaConfiguracao:
      return std::string(nsu);
    case FormaNsuPedida::Doze:
      return CompletaComZeros(nsu, 12);
    case FormaNsuPedida::Nove:
      break;
  }
  // A rede 21 põe três dígitos à frente do NSU de 9.
  if (atual.reg.Byte(padrao::cod_rede) == kRedeNsuLongo && nsu.size() > 8) nsu.remove_prefix(3);
  return CompletaComZeros(nsu, 9);
}

}  // namespace quiramo
