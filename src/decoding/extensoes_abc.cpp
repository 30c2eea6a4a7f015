#include "decoding/extensoes_abc.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void LeExtensaoA(const Contexto& ctx, std::uint16_t& valor) {}
void LeExtensaoB(const Contexto& ctx, std::uint16_t& sigacred_operacao,
                 std::uint16_t& sigacred_consulta) {}
void LeExtensaoC(const Contexto& ctx, std::uint16_t& valor) {}

}  // namespace quiramo
