#pragma once

#include "estado/andamento_pedido.h"

namespace quiramo {

struct Referencias;
struct RegistroCorrente;

// O arquivo da empresa (DirConfig + "\\" + empresa + ".cnf").

// atual.campos.cnpj do arquivo da empresa de atual.campos.empresa, lido uma vez por empresa e
// guardado em `cnpjs` (um arquivo que falta também fica guardado, vazio).
void ExtraiCnpj(const Referencias& ref, CnpjsPorEmpresa& cnpjs, RegistroCorrente& atual);

}  // namespace quiramo
