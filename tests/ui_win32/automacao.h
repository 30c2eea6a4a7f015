#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/pasta_temporaria.h"

namespace quiramo::teste {

// Uma automação pequena das janelas do quiramo.exe, de fora do processo, como um leitor de tela
// ou uma ferramenta de testes as vê: janelas e controles achados pela classe e pelo texto, cliques
// por BM_CLICK, caixas de mensagem lidas e respondidas. Toda espera tem limite e consulta de novo
// a cada poucos milissegundos, sem esperas fixas.

inline constexpr int kEsperaJanelaMs = 60000;

// O quiramo.exe rodando com a pasta atual `pasta` e o histórico das conversões na pasta
// `historico` (QUIRAMO_HISTORICO; vazia, uma pasta temporária que some com o objeto, para que o
// histórico de quem roda os testes não receba as conversões deles); terminado à força se ainda
// roda no fim.
class ProcessoJanela {
 public:
  ProcessoJanela(const std::wstring& executavel, const std::string& pasta,
                 const std::string& historico = {});
  ~ProcessoJanela();
  ProcessoJanela(const ProcessoJanela&) = delete;
  ProcessoJanela& operator=(const ProcessoJanela&) = delete;

  DWORD Id() const { return processo_.dwProcessId; }
  // O código de saída, ou -1 quando não terminou em `limite_ms`.
  long EsperaFim(int limite_ms = kEsperaJanelaMs);

 private:
  PastaTemporaria historico_;
  PROCESS_INFORMATION processo_{};
};

// Consulta `condicao` a cada poucos milissegundos até ela valer ou passar `limite_ms`; devolve
// o que ela deu por último.
bool EsperaAte(const std::function<bool()>& condicao, int limite_ms = kEsperaJanelaMs);

// O texto de uma janela ou de um controle de outro processo.
std::wstring TextoDe(HWND janela);
std::wstring ClasseDe(HWND janela);

// A janela visível do processo `processo` com a classe e o título dados (título vazio: qualquer
// um), esperando até `limite_ms`; nullptr quando não apareceu. Uma caixa de mensagem do
// programa que apareça no lugar faz o teste falhar com o texto dela.
HWND EsperaJanela(DWORD processo, const std::wstring& classe, const std::wstring& titulo,
                  int limite_ms = kEsperaJanelaMs);
// Espera a janela sumir; false quando ainda existe depois de `limite_ms`.
bool EsperaSumir(HWND janela, int limite_ms = kEsperaJanelaMs);

// Os controles filhos de `janela` com a classe (sem caixa) e, quando dado, o texto.
std::vector<HWND> Controles(HWND janela, const std::wstring& classe,
                            const std::wstring* texto = nullptr);
// O único controle com a classe e o texto; nullptr quando não há, ou há mais de um.
HWND Controle(HWND janela, const std::wstring& classe, const std::wstring& texto);

// Um clique de mouse no botão (posta BM_CLICK: o tratador pode abrir uma janela modal, e quem
// clica não pode ficar preso nela).
void Clica(HWND botao);
// O Esc no controle que tem o foco na janela (ou na própria janela).
void TeclaEsc(HWND janela);
// Uma tecla (VK_HOME, VK_DOWN, VK_TAB, VK_RETURN...) apertada e solta no controle `alvo`, como
// o teclado a entrega a ele quando ele tem o foco.
void Tecla(HWND alvo, UINT tecla);
// Cada caractere de `texto` digitado no controle `alvo`.
void Digita(HWND alvo, const std::wstring& texto);
// O controle com o foco no processo da janela, ou nullptr.
HWND Foco(HWND janela);
// Um clique de mouse no seletor de data (SysDateTimePick32) à direita do texto, longe do botão
// do calendário: ele ganha o foco com o último campo, o do ano, escolhido para as setas.
void ClicaNoAnoDoSeletor(HWND seletor);
// O texto de um campo trocado como o usuário o trocaria (o campo avisa a janela).
void DefineTexto(HWND campo, const std::wstring& texto);
bool Marcado(HWND botao);
// Alt + `letra` na janela: o item da barra de menu com essa tecla de acesso, como o usuário o
// escolhe pelo teclado (o menu de outro processo não pode ser lido pelo Wine).
void TeclaDeMenu(HWND janela, wchar_t letra);
// O estilo de tipo de um BUTTON (BS_AUTORADIOBUTTON, BS_GROUPBOX, BS_OWNERDRAW...).
LONG_PTR TipoDeBotao(HWND botao);

// Uma caixa de mensagem do programa: o título "Quiramo" e o texto dela.
struct CaixaMensagem {
  HWND janela = nullptr;
  std::wstring texto;
};
// Espera a próxima caixa de mensagem do processo e a lê; janela nula quando não apareceu.
CaixaMensagem EsperaCaixa(DWORD processo, int limite_ms = kEsperaJanelaMs);
// Aperta o OK da caixa e espera ela fechar.
bool RespondeOk(const CaixaMensagem& caixa);

// O controle filho de `janela` com a classe dada cujo texto começa por `inicio` e contém
// `trecho`, esperando até `limite_ms`; nullptr quando não apareceu.
HWND EsperaControleComTexto(HWND janela, const std::wstring& classe, const std::wstring& inicio,
                            const std::wstring& trecho = {}, int limite_ms = kEsperaJanelaMs);

// Um EDIT de várias linhas: a primeira linha à vista e quantas linhas o texto tem.
int PrimeiraLinhaVisivel(HWND edit);
int LinhasDoTexto(HWND edit);
// A altura, em pixels, de `texto` quebrado em linhas na `largura` dada, em Arial de `pontos`
// pontos nos pontos por polegada de `janela`, como um STATIC que quebra palavras o desenha.
int AlturaDoTextoQuebrado(HWND janela, const std::wstring& texto, int largura, int pontos);

// As linhas de uma lista (LISTBOX).
std::vector<std::wstring> LinhasDaLista(HWND lista);
// O texto de cada parte da linha de status (msctls_statusbar32) de outro processo, lido pela
// memória dele: a mensagem do texto de uma parte não atravessa processos.
std::vector<std::wstring> PartesDaLinhaDeStatus(HWND status);

// Em UTF-8, para as mensagens dos testes.
std::string Utf8(const std::wstring& texto);

}  // namespace quiramo::teste
