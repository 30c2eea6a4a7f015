// As escolhas da instalação sobre pastas de verdade, com caminhos do Windows: a raiz certa é
// aceita, a pasta conv, uma pasta sem config e um horário mal escrito são recusados.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "regras/escolhas.h"
#include "support/pasta_temporaria.h"

namespace quiramo::instalador {
namespace {

// Builds a temporary tree holding log, config and conv for each test, then passes ConfereEscolhas
// a Pedido made of root, time text and shortcut flag. The variant that comes back carries either
// the normalized Escolhas or a wide-string refusal message, so each test asserts which alternative
// it holds before reading it. The refusal test also alters the tree between calls, which makes its
// order of steps matter.
class EscolhasWindows : public ::testing::Test {
 protected:
  EscolhasWindows() : raiz_(std::filesystem::path(pasta_.Caminho()).wstring()) {
    for (const wchar_t* sub : {L"log", L"config", L"conv"}) {
      std::filesystem::create_directory(std::filesystem::path(raiz_) / sub);
    }
  }
  // Must stay declared before raiz_, whose initializer reads this folder's path.
  teste::PastaTemporaria pasta_;
  std::wstring raiz_;  // sem barra no fim
};

TEST_F(EscolhasWindows, RaizCertaComHorarioEAtalhoNormalizados) {
  // The spaces around the time are dropped and the one-digit hour is accepted: " 6:05 " becomes
  // Horario{6, 5}.
  const auto conferidas = ConfereEscolhas(Pedido{raiz_, L" 6:05 ", true});
  ASSERT_TRUE(std::holds_alternative<Escolhas>(conferidas));
  const Escolhas& escolhas = std::get<Escolhas>(conferidas);
  EXPECT_EQ(escolhas.raiz, raiz_ + L"\\");
  EXPECT_TRUE(escolhas.atalho_area_de_trabalho);
  EXPECT_EQ(escolhas.tarefa, (Horario{6, 5}));

  // An empty time is valid and means no scheduled task, so tarefa comes back without a value.
  const auto sem_tarefa = ConfereEscolhas(Pedido{raiz_ + L"\\", L"", false});
  ASSERT_TRUE(std::holds_alternative<Escolhas>(sem_tarefa));
  EXPECT_FALSE(std::get<Escolhas>(sem_tarefa).tarefa.has_value());
}

TEST_F(EscolhasWindows, PastaQueNaoEAInstalacaoOuHorarioRuimSaoRecusados) {
  // Without config the root itself becomes the first refused case; so_log, with log alone, is the
  // third.
  std::filesystem::remove(std::filesystem::path(raiz_) / L"config");
  std::filesystem::create_directory(std::filesystem::path(raiz_) / L"so_log");
  std::filesystem::create_directory(std::filesystem::path(raiz_) / L"so_log" / L"log");
  struct Caso {
    std::wstring raiz;
    const wchar_t* tarefa;
    const wchar_t* motivo;
  } casos[] = {
      {raiz_, L"", L"n\u00e3o tem as pastas log e config"},
      {raiz_ + L"\\conv", L"", L"n\u00e3o tem as pastas log e config"},
      {raiz_ + L"\\so_log", L"", L"n\u00e3o tem as pastas log e config"},
  };
  for (const Caso& caso : casos) {
    const auto conferidas = ConfereEscolhas(Pedido{caso.raiz, caso.tarefa, false});
    ASSERT_TRUE(std::holds_alternative<std::wstring>(conferidas));
    EXPECT_NE(std::get<std::wstring>(conferidas).find(caso.motivo), std::wstring::npos);
    EXPECT_NE(std::get<std::wstring>(conferidas).find(caso.raiz), std::wstring::npos)
        << "a mensagem diz a pasta recusada";
  }
  // Puts config back so that "6h30" is the only thing left to refuse.
  std::filesystem::create_directory(std::filesystem::path(raiz_) / L"config");
  const auto horario = ConfereEscolhas(Pedido{raiz_, L"6h30", false});
  ASSERT_TRUE(std::holds_alternative<std::wstring>(horario));
  EXPECT_NE(std::get<std::wstring>(horario).find(L"6h30"), std::wstring::npos);
}

}  // namespace
}  // namespace quiramo::instalador
