#include "ui/aplica_visual.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <array>

#include "ui/cores.h"
#include "ui/painel_botao.h"

namespace quiramo::ui {

namespace {

struct VisualPorTag {
  int tag;
  const QColor& fundo;
};

// Os botões de fechar ("Encerra", "Cancelar") em cinza; os de agir ("Gera Arquivo",
// "Confirma", "Ok") em laranja.
const std::array<VisualPorTag, 2> kVisuais{{{1, kCinza}, {2, kLaranja}}};

// A janela vê as teclas antes dos controles: o Enter num painel com o foco vale um clique.
class FiltroEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    auto* painel = qobject_cast<PainelBotao*>(alvo);
    if (!painel) return false;
    painel->Clica();
    return true;
  }
};

void AplicaCores(PainelBotao& painel, const QColor& fundo) {
  QPalette paleta = painel.palette();
  paleta.setColor(QPalette::Window, fundo);
  paleta.setColor(QPalette::WindowText, Qt::white);
  painel.setPalette(paleta);
  painel.setFont(Arial(9, true));
}

}  // namespace

QFont Arial(int pontos, bool negrito) {
  QFont fonte(QStringLiteral("Arial"), pontos);
  fonte.setBold(negrito);
  return fonte;
}

void PintaTexto(QWidget& controle) {
  QPalette paleta = controle.palette();
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  paleta.setColor(QPalette::Text, kCinzaEscuro);
  paleta.setColor(QPalette::ButtonText, kCinzaEscuro);
  controle.setPalette(paleta);
}

void AplicaVisual(QWidget& janela) {
  auto* filtro = new FiltroEnter(&janela);
  for (auto* painel : janela.findChildren<PainelBotao*>()) {
    painel->setFocusPolicy(Qt::StrongFocus);
    painel->installEventFilter(filtro);
    for (const auto& visual : kVisuais) {
      if (visual.tag == painel->Tag()) AplicaCores(*painel, visual.fundo);
    }
  }
}

}  // namespace quiramo::ui
