#pragma once

#include <QWidget>

namespace quiramo::ui {

// O Qt mostra a dica de um controle sobre todos os filhos dele que não têm dica própria: a do
// grupo de opções da configuração aparecia sobre "Incluir CNPJ" e "Selecione a Data", que nada
// têm com ela. Depois disto a dica de `grupo` só aparece sobre o próprio grupo.
void DicaSoNoProprioControle(QWidget& grupo);

}  // namespace quiramo::ui
