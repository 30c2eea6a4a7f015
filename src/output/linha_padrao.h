#pragma once

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Referencias;
struct RegistroCorrente;
struct Servicos;

// A linha padrão do arquivo convertido.

// Valida, filtra, decodifica e acrescenta a linha do registro padrão corrente; false quando a
// gravação falhou (um registro que não vira linha não é falha).
bool MontaLinha(const Referencias& ref, const OpcoesPedido& opcoes, EstadoExecucao& exec,
                RegistroCorrente& atual, const Servicos& servicos);

}  // namespace quiramo
