#include "decoding/extensoes_abc.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "app/contexto.h"
#include "platform/arquivos.h"

namespace quiramo {

namespace {

constexpr std::size_t kTamRegistroA = 150;
constexpr std::size_t kValorA = 32;
constexpr std::size_t kTamRegistroB = 1823;
constexpr std::size_t kOperacaoB = 0;
constexpr std::size_t kConsultaB = 108;
constexpr std::size_t kTamRegistroC = 131;
constexpr std::size_t kValorC = 31;

// Um registro lido do arquivo de extensão corrente. `completo` é falso quando o arquivo acaba
// antes do fim do registro: o servidor pode estar gravando esse registro agora, e um registro
// pela metade não descreve transação nenhuma.
struct RegistroExtensao {
  std::vector<std::uint8_t> bytes;
  bool completo = false;

  std::uint16_t U16(std::size_t deslocamento) const {
    if (!completo) return 0;
    return static_cast<std::uint16_t>(bytes[deslocamento] | (bytes[deslocamento + 1] << 8));
  }
};

// Abre o arquivo compartilhado (o servidor TEF o grava durante o dia), vai ao registro
// `numero` e lê só ele. Vazio quando não há arquivo para o registro ou ele não abre.
std::optional<RegistroExtensao> LeRegistro(const Contexto& ctx, std::size_t tamanho,
                                           std::uint16_t numero) {
  if (ctx.exec.NomeArqExtensao.empty()) return std::nullopt;
  std::optional<Arquivo> arquivo =
      Arquivo::AbreLeitura(ctx.exec.NomeArqExtensao, Compartilhamento::Compartilhado);
  if (!arquivo) return std::nullopt;
  RegistroExtensao registro;
  registro.bytes.assign(tamanho, 0);
  if (arquivo->Posiciona(static_cast<std::uint64_t>(numero) * tamanho)) {
    std::size_t lidos = 0;
    while (lidos < tamanho) {
      const std::size_t n = arquivo->Le(registro.bytes.data() + lidos, tamanho - lidos);
      if (n == 0) break;
      lidos += n;
    }
    registro.completo = lidos == tamanho;
  }
  arquivo->Fecha();
  return registro;
}

}  // namespace

void LeExtensaoA(const Contexto& ctx, std::uint16_t& valor) {
  const auto registro = LeRegistro(ctx, kTamRegistroA, ctx.reg.U16(padrao::ind_reg_ext));
  if (registro) valor = registro->U16(kValorA);
}

void LeExtensaoB(const Contexto& ctx, std::uint16_t& sigacred_operacao,
                 std::uint16_t& sigacred_consulta) {
  const auto registro = LeRegistro(ctx, kTamRegistroB, ctx.reg.U16(padrao::ind_reg_ext));
  if (!registro) return;
  sigacred_operacao = registro->U16(kOperacaoB);
  sigacred_consulta = registro->U16(kConsultaB);
}

// O número do registro fica nos bytes 209-210 do registro de log (cod_aux_c e o byte seguinte).
void LeExtensaoC(const Contexto& ctx, std::uint16_t& valor) {
  const auto registro = LeRegistro(ctx, kTamRegistroC, ctx.reg.U16(padrao::cod_aux_c));
  if (registro) valor = registro->U16(kValorC);
}

}  // namespace quiramo
