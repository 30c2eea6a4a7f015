#pragma once

namespace quiramo {

struct ContextoRegistro;
struct OpcoesPedido;
struct Referencias;
struct RegistroCorrente;

// A sequência de decodificação de um registro padrão.

// Os passos que decidem se o registro vai ao montador da linha (terminal e nome da transação,
// com o indicador, o modo de entrada e o status). Dentro de um GuardaDecididoDoRegistro, guarda
// em atual.decidido o que TrataArqLog reaproveita do mesmo registro.
void DecideAntesDaLinha(const OpcoesPedido& opcoes, const ContextoRegistro& contexto,
                        RegistroCorrente& atual);

void TrataArqLog(const Referencias& ref, const OpcoesPedido& opcoes,
                 const ContextoRegistro& contexto, RegistroCorrente& atual);

}  // namespace quiramo
