#pragma once

#include <QWidget>

namespace quiramo::ui {

// Põe a área da janela no meio da tela em que ela vai aparecer. Chamada a cada abertura: o Qt
// centra um diálogo só na primeira, quando ainda não sabe a altura da barra de título, e ele
// abria uns 40 pixels mais alto que nas seguintes.
void CentralizaNaTela(QWidget& janela);

}  // namespace quiramo::ui
