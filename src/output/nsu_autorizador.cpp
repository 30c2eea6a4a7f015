#include "output/nsu_autorizador.h"

#include <cstdint>

#include "app/linha_comando.h"
#include "estado/opcoes_pedido.h"
#include "estado/registro_corrente.h"
#include "output/texto_linha.h"

namespace quiramo {

namespace {

constexpr std::uint8_t kRedeNsuLongo = 21;

enum class FormaNsu { Inalterada, Nove, Doze };

FormaNsu FormaPeloParametro13(const std::string& parametro) {
  if (parametro.size() < 3) return FormaNsu::Inalterada;
  if (parametro.size() > 3) return FormaNsu::Nove;
  return parametro[2] == 'N' || parametro[2] == 'n' ? FormaNsu::Nove : FormaNsu::Doze;
}

FormaNsu FormaNsuAutorizador(const OpcoesPedido& opcoes) {
  if (opcoes.ParamCount() > 0 && !ModoConfiguracao(opcoes)) {
    return FormaPeloParametro13(opcoes.ParamStr(13));
  }
  return opcoes.config.Nsu_host_tam12 ? FormaNsu::Doze : FormaNsu::Nove;
}

}  // namespace

std::string NsuAutorizadorDeLarguraFixa(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                        std::string_view nsu) {
  switch (FormaNsuAutorizador(opcoes)) {
    case FormaNsu::Inalterada:
      return std::string(nsu);
    case FormaNsu::Doze:
      return CompletaComZeros(nsu, 12);
    case FormaNsu::Nove:
      break;
  }
  // A rede 21 põe três dígitos à frente do NSU de 9.
  if (atual.reg.Byte(padrao::cod_rede) == kRedeNsuLongo && nsu.size() > 8) nsu.remove_prefix(3);
  return CompletaComZeros(nsu, 9);
}

}  // namespace quiramo
