// O campo do horário automático: as casas em branco guardadas no texto, a digitação com a
// máscara "90:00:00", as teclas de apagar, colar e o horário completado quando o foco sai.
#include "apresentacao/campo_horario.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quiramo::apresentacao {
namespace {

const std::string kVazio = "  :  :  ";

CampoHorario Digitado(const std::string& teclas) {
  CampoHorario campo;
  for (const char tecla : teclas) campo.Digita(tecla);
  return campo;
}

TEST(CampoHorario, GuardaAsCasasEmBrancoNoTexto) {
  struct Caso {
    bool digitado;
    const char* entrada;
    const char* texto;
  };
  const Caso casos[] = {
      {false, "", "  :  :  "},
      {false, "10:30:00", "10:30:00"},
      {false, " 9:30:00", " 9:30:00"},
      // Como o INI devolve o horário gravado com brancos na frente: cada parte volta à sua casa.
      {false, "9:30:00", " 9:30:00"},
      {false, ":30:00", "  :30:00"},
      {false, "10:3", "10:3 :  "},
      {false, "ab:cd:ef", "  :  :  "},
      {true, "103045", "10:30:45"},
      {true, "1030", "10:30:  "},
      {true, "12ab34", "12:34:  "},
      {true, "1030459", "10:30:45"},  // no máximo oito
      // O branco esvazia a casa opcional da hora; em outra casa não entra.
      {true, " 93000", " 9:30:00"},
      {true, "1 030", "10:30:  "},
      // Os dois-pontos pulam para a próxima parte, deixando a casa do caminho como está.
      {true, "9:30:00", "9 :30:00"},
      {true, "09:30:00", "09:30:00"},
      {true, "10::30", "10:30:  "},
  };
  for (const Caso& caso : casos) {
    CampoHorario campo;
    if (caso.digitado) {
      campo = Digitado(caso.entrada);
    } else {
      campo.DefineHorario(caso.entrada);
    }
    EXPECT_EQ(campo.Texto(), caso.texto) << (caso.digitado ? "digitado " : "") << caso.entrada;
  }
}

TEST(CampoHorario, MostraAsCasasVaziasComSublinhado) {
  CampoHorario campo;
  EXPECT_EQ(campo.TextoMostrado(), "__:__:__");
  campo.DefineHorario(" 9:3");
  EXPECT_EQ(campo.TextoMostrado(), "_9:3_:__");
  EXPECT_EQ(campo.Texto(), " 9:3 :  ");
}

TEST(CampoHorario, OCursorPulaOsDoisPontos) {
  CampoHorario campo;
  campo.Digita('1');
  EXPECT_EQ(campo.Cursor(), 1);
  campo.Digita('0');
  EXPECT_EQ(campo.Cursor(), 3);
  // Um dígito com o cursor sobre os dois-pontos cai na casa seguinte.
  campo.PosicionaCursor(5);
  campo.Digita('4');
  EXPECT_EQ(campo.Texto(), "10:  :4 ");
  EXPECT_EQ(campo.Cursor(), 7);
  campo.PosicionaCursor(8);
  campo.Digita('9');
  EXPECT_EQ(campo.Texto(), "10:  :4 ");
}

TEST(CampoHorario, ApagarDeixaACasaEmBrancoSemAndarAsOutras) {
  CampoHorario campo;
  campo.DefineHorario("10:30:45");
  // Backspace logo depois dos dois-pontos apaga o dígito antes deles.
  campo.PosicionaCursor(3);
  campo.ApagaAntes();
  EXPECT_EQ(campo.Texto(), "1 :30:45");
  EXPECT_EQ(campo.Cursor(), 1);
  campo.ApagaAntes();
  EXPECT_EQ(campo.Texto(), "  :30:45");
  EXPECT_EQ(campo.Cursor(), 0);
  campo.ApagaAntes();
  EXPECT_EQ(campo.Texto(), "  :30:45");
  // Delete apaga a casa do cursor e o cursor fica; sobre os dois-pontos, nada.
  campo.PosicionaCursor(4);
  campo.ApagaDepois();
  EXPECT_EQ(campo.Texto(), "  :3 :45");
  EXPECT_EQ(campo.Cursor(), 4);
  campo.PosicionaCursor(5);
  campo.ApagaDepois();
  EXPECT_EQ(campo.Texto(), "  :3 :45");
}

TEST(CampoHorario, ASelecaoEsvaziaAntesDoQueSeDigitaOuCola) {
  CampoHorario campo;
  campo.DefineHorario("10:30:45");
  campo.PosicionaCursor(8, 0);  // tudo selecionado, da direita para a esquerda
  campo.Digita('0');
  campo.Digita('7');
  EXPECT_EQ(campo.Texto(), "07:  :  ");

  campo.PosicionaCursor(3, 8);
  campo.Cola("15:00");
  EXPECT_EQ(campo.Texto(), "07:15:00");
  campo.PosicionaCursor(0, 2);
  campo.ApagaAntes();
  EXPECT_EQ(campo.Texto(), "  :15:00");
  campo.PosicionaCursor(2, 8);
  campo.ApagaDepois();
  EXPECT_EQ(campo.Texto(), kVazio);
  EXPECT_EQ(campo.Cursor(), 2);
  EXPECT_EQ(campo.Ancora(), 2);
}

// O horário como o relógio o compara: a hora de um dígito vale com zero, e o que falta deixa o
// horário incompleto.
TEST(CampoHorario, HorarioCompletoEOFocoQueSai) {
  struct Caso {
    const char* texto;
    std::optional<std::string> completo;
  };
  const Caso casos[] = {
      {"09:30:00", "09:30:00"},   {" 9:30:00", "09:30:00"},   {"9 :30:00", "09:30:00"},
      {"  :30:00", std::nullopt}, {"10:3 :00", std::nullopt}, {"25:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Caso& caso : casos) {
    CampoHorario campo;
    campo.DefineHorario(caso.texto);
    EXPECT_EQ(campo.HorarioCompleto(), caso.completo) << caso.texto;
    const std::string antes = campo.Texto();
    campo.SaiDoCampo();
    EXPECT_EQ(campo.Texto(), caso.completo.value_or(antes)) << caso.texto;
  }
}

TEST(CampoHorario, EsvaziarVoltaOCursorAoComeco) {
  CampoHorario campo = Digitado("1030");
  campo.Esvazia();
  EXPECT_EQ(campo.Texto(), kVazio);
  EXPECT_EQ(campo.Cursor(), 0);
  campo.Digita('0');
  campo.Digita('7');
  EXPECT_EQ(campo.Texto(), "07:  :  ");
}

}  // namespace
}  // namespace quiramo::apresentacao
