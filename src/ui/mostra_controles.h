#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"
#include "platform/mensagens.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quiramo::ui {

// Um rótulo com a legenda do modelo, no lugar dado e do tamanho do texto na fonte que já tem.
QLabel* NovoRotulo(const apresentacao::Rotulo& estado, QWidget* pai, int esquerda, int topo);

// O estado de cada tipo de controle do modelo aplicado ao controle do Qt, sem disparar os sinais
// que o levariam de volta ao modelo.

void MostraRotulo(QLabel& rotulo, const apresentacao::Rotulo& estado);
void MostraGrupo(QGroupBox& grupo, const apresentacao::Rotulo& estado);
void MostraCaixa(QCheckBox& caixa, const apresentacao::Caixa& estado);
// Um botão de opção que se exclui com os irmãos: limpar um marcado só é possível desligando a
// exclusão por um instante.
void MostraOpcao(QRadioButton& opcao, const apresentacao::Caixa& estado);
void MarcaOpcao(QRadioButton& opcao, bool marcada);
// O texto só é trocado quando mudou: trocá-lo levaria o cursor de quem está digitando para o fim.
void MostraEdicao(QLineEdit& campo, const apresentacao::Edicao& estado);
void MostraLista(QListWidget& lista, const std::vector<std::string>& itens, int marcada);
// A linha marcada de uma lista, ou -1: a linha corrente só conta quando está selecionada.
int LinhaMarcada(const QListWidget& lista);

// Os três primeiros passos de uma reação (apresentacao::MostraMensagensControlesEFoco), com o foco
// no controle que `controle` acha; abrir e fechar ficam com a janela.
template <typename Controle, typename Mostra, typename AchaControle>
void MostraReacao(const apresentacao::Reacao<Controle>& reacao, SaidaMensagens& saida,
                  Mostra mostra, AchaControle controle) {
  apresentacao::MostraMensagensControlesEFoco(reacao, saida, mostra, [&controle](Controle alvo) {
    if (QWidget* widget = controle(alvo)) widget->setFocus();
  });
}

}  // namespace quiramo::ui
