#include "settings/chaves_configuracao.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "settings/configuracao.h"

namespace quiramo {
namespace {

// Converte-se em qualquer tipo: quantos destes a inicialização de um agregado aceita é quantos
// campos ele tem.
struct Qualquer {
  template <typename T>
  operator T() const;  // NOLINT(google-explicit-constructor)
};

template <typename T, typename... Ja>
constexpr std::size_t CamposDe() {
  if constexpr (requires { T{Ja{}..., Qualquer{}}; }) {
    return CamposDe<T, Ja..., Qualquer>();
  } else {
    return sizeof...(Ja);
  }
}

bool MesmoCampo(const CampoConfiguracao& a, const CampoConfiguracao& b) {
  return a.index() == b.index() &&
         std::visit([&](auto campo) { return campo == std::get<decltype(campo)>(b); }, a);
}

// Um campo novo em Configuracao sem linha na tabela não seria lido, gravado, mostrado pelo
// diálogo nem desligado no início.
TEST(ChavesConfiguracao, TodoCampoTemASuaLinhaETodaChaveUmaSo) {
  std::vector<CampoConfiguracao> campos;
  std::set<std::string> chaves;
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) {
    bool novo = true;
    for (const CampoConfiguracao& visto : campos) novo = novo && !MesmoCampo(visto, linha.campo);
    if (novo) campos.push_back(linha.campo);
    EXPECT_EQ(linha.chave == nullptr, linha.forma == FormaChave::SemChave);
    if (linha.chave != nullptr) {
      EXPECT_TRUE(chaves.insert(linha.chave).second) << linha.chave;
    }
  }
  EXPECT_EQ(campos.size(), CamposDe<Configuracao>());
}

// Um horário é lido com o seu agendamento já lido, e só chaves de liga e desliga (ou o modo
// Stone, sem chave) começam desligadas.
TEST(ChavesConfiguracao, LinhasCoerentes) {
  std::set<std::string> lidas;
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) {
    if (linha.forma == FormaChave::Horario) {
      ASSERT_NE(linha.agendamento, nullptr) << linha.chave;
      EXPECT_TRUE(lidas.count(linha.agendamento)) << linha.chave;
    }
    if (linha.desligada_no_inicio || linha.sem_arquivo == SemArquivo::Liga) {
      EXPECT_TRUE(std::holds_alternative<bool Configuracao::*>(linha.campo));
    }
    if (linha.chave != nullptr) lidas.insert(linha.chave);
  }
}

// O começo do programa desliga as chaves de liga e desliga, os agendamentos e o modo Stone; os
// textos e a escolha da data ficam.
TEST(ChavesConfiguracao, DesligaChavesSoDesligaAsChaves) {
  Configuracao c;
  c.PathArqDestino = "/saida";
  c.Empresa = "00000001";
  c.HorarioAutomatico = "10:00:00";
  c.Rede_Especifica = "265";
  c.DataRedeLocal = 1;
  c.IncluirSeparadores = c.IncluirAnoLancamento = c.DesprezaRegInvalido = c.IncluirRedeAutoriz =
      c.IncluirCNPJ = c.Nsu_host_tam12 = c.GerarAutomaticamente = c.GerarAutomaticamenteStone =
          c.ModoStone = true;
  DesligaChaves(c);
  EXPECT_FALSE(c.IncluirSeparadores || c.IncluirAnoLancamento || c.DesprezaRegInvalido ||
               c.IncluirRedeAutoriz || c.IncluirCNPJ || c.Nsu_host_tam12 ||
               c.GerarAutomaticamente || c.GerarAutomaticamenteStone || c.ModoStone);
  EXPECT_EQ(c.PathArqDestino, "/saida");
  EXPECT_EQ(c.Empresa, "00000001");
  EXPECT_EQ(c.HorarioAutomatico, "10:00:00");
  EXPECT_EQ(c.Rede_Especifica, "265");
  EXPECT_EQ(c.DataRedeLocal, 1);
}

}  // namespace
}  // namespace quiramo
