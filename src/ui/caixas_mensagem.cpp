#include "ui/caixas_mensagem.h"

#include <QApplication>
#include <QMessageBox>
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

}  // namespace

void CaixasMensagem::Mostra(IconeMensagem icone, const std::string& texto) {
  QMessageBox caixa(IconeDe(icone), Texto(kTituloMensagens), Texto(texto), QMessageBox::Ok,
                    JanelaDaFrente());
  caixa.exec();
}

}  // namespace quiramo::ui
