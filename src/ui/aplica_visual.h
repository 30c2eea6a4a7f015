#pragma once

#include <QFont>

class QWidget;

namespace quiramo::ui {

// O visual comum das quatro janelas, aplicado antes de tudo na criação de cada uma: cada painel
// que faz papel de botão entra na ordem do Tab, age no Enter quando tem o foco e ganha as cores
// do seu Tag (1 cinza para fechar, 2 laranja para agir), com letra branca Arial 9 em negrito.
// Painéis de outro Tag ficam com o visual do desenho.
void AplicaVisual(QWidget& janela);

// A fonte das janelas, no tamanho em pontos do desenho.
QFont Arial(int pontos, bool negrito = false);

// As legendas, os textos e os botões de `controle` e dos filhos dele em cinza-escuro.
void PintaTexto(QWidget& controle);

}  // namespace quiramo::ui
