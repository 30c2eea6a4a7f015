#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo::apresentacao {

// O campo do horário automático (msk_horario_aut, "!90:00:00>;1;_"): horas, minutos e segundos
// de dois dígitos, com os dois-pontos guardados no texto. O primeiro dígito da hora pode ficar em
// branco; os outros são exigidos. Uma casa não preenchida vale um branco no texto ("  :  :  "
// quando vazio), porque é esse o texto que vai para Configuracao.ini e que o relógio compara com
// a hora do dia. O front-end mostra TextoMostrado e o cursor, move o cursor e a seleção por conta
// própria (setas, Home, End, mouse) e os informa por PosicionaCursor antes de cada edição; toda
// edição (dígitos, Backspace, Delete, colar, recortar) passa por aqui.
class CampoHorario {
 public:
  static constexpr int kTamanho = 8;  // "HH:MM:SS"

  CampoHorario();

  // O texto com brancos nas casas não preenchidas, sempre com 8 caracteres.
  const std::string& Texto() const { return texto_; }
  // O que a tela mostra: o texto com "_" nas casas vazias.
  std::string TextoMostrado() const;
  int Cursor() const { return cursor_; }
  // A outra ponta da seleção; igual ao cursor quando nada está selecionado.
  int Ancora() const { return ancora_; }
  bool Habilitado() const { return habilitado_; }
  void Habilita(bool habilitado) { habilitado_ = habilitado; }

  // Cada caractere vai para a sua casa; o que não é dígito deixa a casa em branco. Uma hora que
  // perdeu os brancos da frente ("9:30:00", como o INI devolve " 9:30:00") os recebe de volta.
  // O cursor volta ao começo.
  void DefineHorario(std::string_view horario);
  // "  :  :  " com o cursor no começo: quem digita logo em seguida escreve a hora.
  void Esvazia();
  // O horário como o relógio o compara ("09:30:00" também quando a hora tem um dígito);
  // nullopt quando falta uma casa ou o horário não existe.
  std::optional<std::string> HorarioCompleto() const;

  // O cursor e a seleção que a tela tem agora (0 a 8).
  void PosicionaCursor(int cursor, int ancora);
  void PosicionaCursor(int cursor) { PosicionaCursor(cursor, cursor); }
  // Um caractere digitado no cursor, sobre a seleção: um dígito ocupa a próxima casa e o cursor
  // pula os dois-pontos; ":" pula para depois dos próximos dois-pontos; o branco só esvazia a
  // casa opcional da hora, no começo; o resto não entra.
  void Digita(char caractere);
  // Um texto colado (ou arrastado), caractere por caractere, como se fosse digitado.
  void Cola(std::string_view texto);
  // Backspace: a seleção, ou a casa antes do cursor (pulando os dois-pontos), fica em branco.
  void ApagaAntes();
  // Delete: a seleção, ou a casa do cursor, fica em branco; o cursor não anda.
  void ApagaDepois();
  // O foco saiu do campo: a hora de um dígito ganha o zero, e o usuário vê o horário que o
  // relógio vai comparar.
  void SaiDoCampo();

  bool operator==(const CampoHorario&) const = default;

 private:
  bool TemSelecao() const { return cursor_ != ancora_; }
  void EsvaziaSelecao();
  void Insere(char caractere);

  std::string texto_;
  int cursor_ = 0;
  int ancora_ = 0;
  bool habilitado_ = true;
};

}  // namespace quiramo::apresentacao
