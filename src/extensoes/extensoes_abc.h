#pragma once

#include <cstdint>

namespace quiramo {

struct ContextoRegistro;
struct RegistroCorrente;

// Os três leitores de extensão usados só pelos nomes de transação. Quando o arquivo
// não abre, o valor recebido fica como o chamador o deu.

// Registro de 150 bytes, número ind_reg_ext, inteiro de 16 bits no byte 32.
void LeExtensaoA(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& valor);
// Registro de 1823 bytes, número ind_reg_ext, bytes 0-1 e 108-109.
void LeExtensaoB(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& sigacred_operacao, std::uint16_t& sigacred_consulta);
// Registro de 131 bytes, número nos bytes 209-210 do registro, inteiro no byte 31.
void LeExtensaoC(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                 std::uint16_t& valor);

}  // namespace quiramo
