#pragma once

namespace quiramo {

struct ContextoRegistro;
struct ModoEntradaDecidido;
struct RegistroCorrente;

// Abreviação do modo de entrada.

// O sufixo do nome da transação a partir do modo de entrada do registro (na rede 125, do modo
// que a extensão Cielo guarda, que volta junto).
ModoEntradaDecidido TrataModoEntrada(const ContextoRegistro& contexto, RegistroCorrente& atual);

}  // namespace quiramo
