#include "ui/caixas_mensagem.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <array>

#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

struct IconeQt {
  IconeMensagem icone;
  QMessageBox::Icon qt;
};

const std::array<IconeQt, 3> kIcones{{{IconeMensagem::Erro, QMessageBox::Critical},
                                      {IconeMensagem::Informacao, QMessageBox::Information},
                                      {IconeMensagem::Nenhum, QMessageBox::NoIcon}}};

QMessageBox::Icon IconeDe(IconeMensagem icone) {
  for (const auto& linha : kIcones) {
    if (linha.icone == icone) return linha.qt;
  }
  return QMessageBox::NoIcon;
}

// Sobre a janela que o usuário está vendo, para que a caixa não fique escondida atrás dela.
QWidget* JanelaDaFrente() {
  if (auto* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// O título e os botões de fechar e do menu da barra.
constexpr int kFolgaTitulo = 160;

// Uma caixa de texto curto ("Selecione o campo.") saía mais estreita que o seu título, que o
// sistema então cortava: a largura mínima dá lugar ao título e aos botões da barra.
void GaranteLarguraDoTitulo(QMessageBox& caixa) {
  auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
  if (!grade) return;
  const int largura = caixa.fontMetrics().horizontalAdvance(caixa.windowTitle()) + kFolgaTitulo;
  grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                 grade->rowCount(), 0, 1, grade->columnCount());
}

}  // namespace

void CaixasMensagem::Mostra(IconeMensagem icone, const std::string& texto) {
  QMessageBox caixa(IconeDe(icone), Texto(kTituloMensagens), Texto(texto), QMessageBox::Ok,
                    JanelaDaFrente());
  GaranteLarguraDoTitulo(caixa);
  caixa.exec();
}

}  // namespace quiramo::ui
