#pragma once

#include <optional>
#include <string>

#include "regras/escolhas.h"
#include "sessao_msi.h"

namespace quiramo::instalador {

// As propriedades públicas do pacote, as que a linha de comando do msiexec dá (o pacote as
// declara com os mesmos nomes, em instalador/quiramo.wxs.in).
inline constexpr wchar_t kPropriedadeRaiz[] = L"INSTALACAO_TEF";
inline constexpr wchar_t kPropriedadeTarefa[] = L"TAREFA_DIARIA";
inline constexpr wchar_t kPropriedadeAtalho[] = L"ATALHO_AREA_DE_TRABALHO";
// As versões instaladas que esta substitui e as mais novas que ela, achadas pela tabela Upgrade.
inline constexpr wchar_t kPropriedadeAnterior[] = L"VERSAO_ANTERIOR";
inline constexpr wchar_t kPropriedadeMaisNova[] = L"VERSAO_MAIS_NOVA";
// Os recursos do pacote.
inline constexpr wchar_t kRecursoPrograma[] = L"Programa";
inline constexpr wchar_t kRecursoAtalho[] = L"AtalhoAreaDeTrabalho";

// O código de produto da primeira versão instalada que esta substitui; vazio quando não há.
std::optional<std::wstring> VersaoAnterior(const SessaoMsi& sessao);

struct PedidoDaSessao {
  Pedido pedido;
  std::wstring origem;  // de onde veio a raiz, para o registro da instalação
};

// O pedido da linha de comando, completado pela versão anterior (a raiz e o atalho que ela
// tinha) e, sem nenhuma das duas, pela primeira raiz usual (X:\kavor\) que parece uma instalação.
// Vazio, com `erro`, quando ATALHO_AREA_DE_TRABALHO não é 1 nem 0.
std::optional<PedidoDaSessao> LePedido(const SessaoMsi& sessao, std::wstring& erro);

// As propriedades que as ações seguintes e o Windows Installer leem: a raiz (a pasta do
// programa é a conv dela), o horário normalizado da tarefa e os recursos a instalar.
void GravaEscolhas(const SessaoMsi& sessao, const Escolhas& escolhas);

}  // namespace quiramo::instalador
