#pragma once

#include <string>

#include "estado/dados_adicionais.h"

namespace quiramo {

struct Referencias;

// Refaz ref.dados_adicionais a partir de Converte.ini: uma chave por linha de [DadosAdicionais],
// também as vazias ("=1"), que não gravam coluna mas fazem a lista não estar vazia.
void LeArqDadosAdicionais(Referencias& ref);
// As chaves não vazias de [DadosAdicionais] na ordem do arquivo (para o diálogo).
DadosAdicionais LeArquivoDadosAdicionais(const Referencias& ref);
// Substitui a seção [DadosAdicionais] pela lista dada; false quando a gravação falhou.
bool CriaArquivoDadosAdicionais(const Referencias& ref, const DadosAdicionais& lista);
// [ConfNomeProd] AumentaTamNomeProduto, como a execução padrão o lê no seu início.
int LeAumentaTamNomeProduto(const Referencias& ref);

}  // namespace quiramo
