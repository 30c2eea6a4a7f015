#include "extensoes/extensoes_abc.h"

#include <cstddef>
#include <optional>

#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensao_comum.h"

namespace quiramo {

namespace {

constexpr std::size_t kTamRegistroA = 150;
constexpr std::size_t kValorA = 32;
constexpr std::size_t kTamRegistroB = 1823;
constexpr std::size_t kOperacaoB = 0;
constexpr std::size_t kConsultaB = 108;
constexpr std::size_t kTamRegistroC = 131;
constexpr std::size_t kValorC = 31;

// Sem cabeçalho: o registro `numero` começa em numero × tamanho. Um registro cortado pelo fim do
// arquivo (o servidor pode estar gravando-o agora) ou que começa depois dele não descreve
// transação nenhuma e dá 0; sem arquivo para o registro, o valor do chamador fica.
std::optional<RegistroExtensao> LeRegistro(const ContextoRegistro& contexto,
                                           const RegistroCorrente& atual, std::size_t tamanho,
                                           std::size_t desl_numero) {
  return LeRegistroExtensaoAteOFim(
      contexto, atual, LayoutExtensao{tamanho, tamanho, RegraCabecalho::SemCabecalho, desl_numero});
}

std::uint16_t ValorCompleto(const RegistroExtensao& registro, std::size_t deslocamento,
                            const char* campo) {
  return registro.Completo() ? registro.U16(deslocamento, campo) : 0;
}

}  // namespace

void LeExtensaoA(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& valor) {
  const auto registro = LeRegistro(contexto, atual, kTamRegistroA, padrao::ind_reg_ext);
  if (registro) valor = ValorCompleto(*registro, kValorA, "valor");
}

void LeExtensaoB(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& sigacred_operacao, std::uint16_t& sigacred_consulta) {
  const auto registro = LeRegistro(contexto, atual, kTamRegistroB, padrao::ind_reg_ext);
  if (!registro) return;
  sigacred_operacao = ValorCompleto(*registro, kOperacaoB, "opera\xe7\xe3o");
  sigacred_consulta = ValorCompleto(*registro, kConsultaB, "consulta");
}

// O número do registro fica nos bytes 209-210 do registro de log (cod_aux_c e o byte seguinte).
void LeExtensaoC(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& valor) {
  const auto registro = LeRegistro(contexto, atual, kTamRegistroC, padrao::cod_aux_c);
  if (registro) valor = ValorCompleto(*registro, kValorC, "valor");
}

}  // namespace quiramo
