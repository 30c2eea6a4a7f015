#pragma once

#include <string>
#include <vector>

namespace quiramo {

struct Contexto;

// A lista ordenada das colunas adicionais escolhidas (os nomes de exibição).
using DadosAdicionais = std::vector<std::string>;

// Os seis campos adicionais na ordem do diálogo.
inline const std::vector<std::string>& CamposAdicionaisDisponiveis() {
  static const std::vector<std::string> campos = {"Doc Cancel",         "Valor Saque",
                                                  "Taxa de Servi\xe7o", "Taxa de Embarque",
                                                  "Terminal L\xf3gico", "Produtos da Compra"};
  return campos;
}

// Refaz ctx.dados_adicionais a partir de Converte.ini.
void LeArqDadosAdicionais(Contexto& ctx);
// As chaves de [DadosAdicionais] na ordem do arquivo (para o diálogo).
DadosAdicionais LeArquivoDadosAdicionais(Contexto& ctx);
// Substitui a seção [DadosAdicionais] pela lista dada; false quando a gravação falhou.
bool CriaArquivoDadosAdicionais(Contexto& ctx, const DadosAdicionais& lista);
// [ConfNomeProd] AumentaTamNomeProduto, como a execução padrão o lê no seu início.
int LeAumentaTamNomeProduto(Contexto& ctx);

}  // namespace quiramo
