#pragma once

#include <QIcon>
#include <QPixmap>

namespace quiramo::ui {

// As figuras das janelas, desenhadas pelo próprio programa: nenhuma arte de terceiros vai junto.

// A faixa do alto da janela principal, 546 × 65.
QPixmap DesenhaFaixa();
// As setas dos botões de ordem do diálogo de campos adicionais, 16 × 16, laranja com contorno
// preto.
QPixmap DesenhaSeta(bool para_cima);
// Uma pasta 16 × 16: fechada (as subpastas) ou aberta (a pasta aberta e as de cima dela).
QPixmap DesenhaPasta(bool aberta);
// O ícone do diálogo de campos adicionais: uma lista com colunas.
QIcon IconeCamposAdicionais();

}  // namespace quiramo::ui
