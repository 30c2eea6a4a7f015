#include "ui/edit_horario.h"

#include <QKeyEvent>

#include "settings/horario_automatico.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

// No Qt o 9 é o dígito opcional e o 0 o exigido; o "_" só aparece na tela.
const char* const kMascara = "90:00:00;_";
constexpr QChar kBranco = u'_';
constexpr int kTamanho = 8;
constexpr int kPosicaoPrimeiroSeparador = 2;

// Configuracao.ini devolve os valores aparados: " 9:30:00" volta como "9:30:00". Sem os brancos
// da frente cada dígito cairia na casa do vizinho, e o "Confirma" seguinte gravaria o horário
// estragado. Os dois-pontos da hora dizem quantos brancos faltam.
QString RepoeBrancosDaFrente(const QString& texto) {
  const qsizetype separador = texto.indexOf(u':');
  if (separador < 0 || separador >= kPosicaoPrimeiroSeparador) return texto;
  return QString(kPosicaoPrimeiroSeparador - separador, u' ') + texto;
}

}  // namespace

EditHorario::EditHorario(QWidget* pai) : QLineEdit(pai) {
  setInputMask(QString::fromLatin1(kMascara));
  setMaxLength(kTamanho);
}

QString EditHorario::TextoHorario() const {
  // text() do Qt tira os brancos e juntaria as posições; a tela guarda cada uma no seu lugar.
  QString texto = displayText();
  texto.replace(kBranco, u' ');
  return texto;
}

void EditHorario::DefineHorario(const QString& horario) {
  Esvazia();
  const QString texto = RepoeBrancosDaFrente(horario);
  // Um setText poria " 9:30:00" como "9_:30:00"; inserir posição por posição não desloca nada.
  for (int posicao = 0; posicao < kTamanho && posicao < texto.size(); ++posicao) {
    const QChar caractere = texto[posicao];
    if (caractere < u'0' || caractere > u'9') continue;
    setCursorPosition(posicao);
    insert(QString(caractere));
  }
  setCursorPosition(0);
}

// O Qt deixa o cursor no fim depois de esvaziar; o usuário que digita logo em seguida (a caixa
// do automático leva o foco para cá) perderia tudo.
void EditHorario::Esvazia() {
  setText(QString());
  setCursorPosition(0);
}

std::optional<QString> EditHorario::HorarioCompleto() const {
  const auto horario = quiramo::HorarioCompleto(Cp1252(TextoHorario()));
  if (!horario) return std::nullopt;
  return Texto(*horario);
}

// A máscara não aceita o branco na casa opcional da hora: quem digita " 9:30:00" veria o 9 cair
// na primeira casa e o resto andar uma casa. O branco ali deixa a casa vazia e segue.
void EditHorario::keyPressEvent(QKeyEvent* evento) {
  if (evento->text() == QStringLiteral(" ") && cursorPosition() == 0 && !hasSelectedText()) {
    setSelection(0, 1);
    del();
    setCursorPosition(1);
    return;
  }
  QLineEdit::keyPressEvent(evento);
}

// Ao sair do campo, a hora de um dígito ganha o zero: o usuário vê o horário que o relógio vai
// comparar.
void EditHorario::focusOutEvent(QFocusEvent* evento) {
  if (const auto horario = HorarioCompleto()) DefineHorario(*horario);
  QLineEdit::focusOutEvent(evento);
}

}  // namespace quiramo::ui
