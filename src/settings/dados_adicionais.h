#pragma once

#include <string>

#include "estado/dados_adicionais.h"

namespace quiramo {

struct Referencias;

// Refaz ref.dados_adicionais a partir de Converte.ini.
void LeArqDadosAdicionais(Referencias& ref);
// As chaves de [DadosAdicionais] na ordem do arquivo (para o diálogo).
DadosAdicionais LeArquivoDadosAdicionais(const Referencias& ref);
// Substitui a seção [DadosAdicionais] pela lista dada; false quando a gravação falhou.
bool CriaArquivoDadosAdicionais(const Referencias& ref, const DadosAdicionais& lista);
// [ConfNomeProd] AumentaTamNomeProduto, como a execução padrão o lê no seu início.
int LeAumentaTamNomeProduto(const Referencias& ref);

}  // namespace quiramo
