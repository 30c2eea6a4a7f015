#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automacao.h"
#include "platform/datas.h"
#include "support/gerador.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {

inline const std::wstring kBotao = L"Button";
inline const std::wstring kDialogo = L"#32770";

// De Windows-1252 (os textos do programa e os caminhos dos testes) para UTF-16.
std::wstring Largo(const std::string& texto);

// O quiramo.exe de janela, ao lado do quiramo.com de console, que roda a linha de comando dos
// testes (QUIRAMO_EXECUTAVEL).
std::wstring ProgramaJanela();
std::wstring TituloPrincipal();

// O botão de um tipo com a legenda dada: "Por Dia" é o rádio e também a legenda do grupo das
// datas.
HWND BotaoDoTipo(HWND janela, const std::wstring& legenda, LONG_PTR tipo);
HWND Radio(HWND janela, const std::wstring& legenda);
HWND Grupo(HWND janela, const std::wstring& legenda);

std::string Mmdd(const Data& dia);

// Uma instalação de exemplo com os logs de hoje, o dia que a janela abre escolhido, e a
// configuração gravando em lst/.
class JanelaWin32Teste : public ::testing::Test {
 protected:
  JanelaWin32Teste();

  std::string Raiz() const { return raiz_.Caminho() + "\\"; }
  std::string Conv() const { return Raiz() + "conv"; }
  std::string Configuracao() const { return Raiz() + "config\\Configuracao.ini"; }
  std::string Converte() const { return Raiz() + "config\\Converte.ini"; }
  std::string Convertido() const { return Raiz() + "lst\\log_" + opcoes_.mmdd + ".txt"; }

  // Abre o quiramo.exe e espera a janela principal.
  HWND AbrePrincipal(ProcessoJanela& processo);
  // "Encerra" termina o programa, sem pergunta, com o código 0.
  void Encerra(HWND principal, ProcessoJanela& processo);
  // Abre um diálogo pela tecla do menu e espera por ele.
  HWND AbreDialogo(ProcessoJanela& processo, HWND principal, wchar_t letra,
                   const std::wstring& titulo);
  // O "..." da configuração aberta e o seletor de pastas que ele abre por cima dela (sem título,
  // com "Cancelar"); nullptr quando o seletor não apareceu.
  HWND AbreSeletorDePastas(ProcessoJanela& processo, HWND configuracao);
  // "Gera Arquivo": a caixa que o pedido mostra, lida e respondida. O texto dela, vazio quando
  // ela não apareceu (e o teste falha).
  std::wstring GeraArquivo(ProcessoJanela& processo, HWND principal);
  // A linha de status da janela principal, parte por parte, quando `texto` aparece nela.
  std::vector<std::wstring> EsperaNaLinhaDeStatus(HWND principal, const std::wstring& texto);

  PastaTemporaria raiz_;
  OpcoesInstalacaoExemplo opcoes_;
};

}  // namespace quiramo::teste
