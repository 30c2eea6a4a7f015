#pragma once

namespace quiramo {

struct EstadoExecucao;
struct Referencias;
struct RegistroCorrente;

// O arquivo da empresa (DirConfig + "\\" + empresa + ".cnf").

// atual.campos.cnpj do arquivo da empresa.
void ExtraiCnpj(const Referencias& ref, EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
