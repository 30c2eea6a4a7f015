#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

namespace quiramo::ui {

// O campo do horário automático: horas, minutos e segundos de dois dígitos, com os dois-pontos
// guardados no texto. O primeiro dígito da hora pode ficar em branco; os outros são exigidos.
// Uma posição não preenchida vale um branco no texto ("  :  :  " quando vazio), porque é esse
// o texto que vai para Configuracao.ini e que o relógio compara com a hora do dia.
class EditHorario : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditHorario(QWidget* pai = nullptr);

  // O texto com brancos nas posições não preenchidas, sempre com 8 caracteres.
  QString TextoHorario() const;
  // Cada caractere vai para a sua posição; o que não é dígito deixa a posição em branco. Uma
  // hora que perdeu os brancos da frente ("9:30:00") os recebe de volta (" 9:30:00").
  void DefineHorario(const QString& horario);
  void Esvazia();
  // O horário como o relógio o compara ("09:30:00" também quando a hora foi digitada com um
  // dígito); nullopt quando falta uma casa ou o horário não existe.
  std::optional<QString> HorarioCompleto() const;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
};

}  // namespace quiramo::ui
