#pragma once

#include <string>
#include <vector>

#include "apresentacao/controles.h"
#include "ui_win32/vista.h"

namespace quiramo::ui_win32 {

// O estado de cada tipo de controle do modelo aplicado ao controle da vista pelo id da linha do
// desenho. Só o que mudou é mandado ao controle: um texto trocado leva o cursor de quem digita
// para o começo, e uma lista preenchida de novo volta ao topo. Nenhuma destas chamadas faz o
// controle avisar de volta, a não ser o texto de um campo (EN_CHANGE), que a ligação cala.

void MostraRotulo(Vista& vista, int id, const apresentacao::Rotulo& estado);
void MostraCaixa(Vista& vista, int id, const apresentacao::Caixa& estado);
void MostraEdicao(Vista& vista, int id, const apresentacao::Edicao& estado);
void MostraSeletor(Vista& vista, int id, const apresentacao::SeletorDeData& estado);
// A posição, o texto por cima da barra e a dica.
void MostraMedidor(Vista& vista, int id, const apresentacao::Medidor& estado);
void MostraLista(Vista& vista, int id, const std::vector<std::string>& itens, int marcada);
// As linhas do modelo ("\n") com o CRLF que um EDIT do Win32 quebra, e o começo à vista.
void MostraTextoSoLeitura(Vista& vista, int id, const apresentacao::TextoSoLeitura& estado);
// O texto só é trocado quando é outro.
void MostraTexto(Vista& vista, int id, const std::string& texto);

// Calado enquanto vive: os avisos que os controles mandam enquanto a ligação os mostra não
// voltam ao modelo.
class Calado {
 public:
  explicit Calado(bool& calado) : calado_(calado), antes_(calado) { calado_ = true; }
  ~Calado() { calado_ = antes_; }
  Calado(const Calado&) = delete;
  Calado& operator=(const Calado&) = delete;

 private:
  bool& calado_;
  bool antes_;
};

}  // namespace quiramo::ui_win32
