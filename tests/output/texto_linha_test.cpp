/*
 * Pins down the text helpers for output columns: accent removal, lookup of additional fields by
 * name, and padding or trimming. The string versions are checked first against literal results;
 * the last test then uses them as the reference for the variants that change a CampoTexto in
 * place, once with room to spare and once with a capacity of three characters.
 */
#include "output/texto_linha.h"

#include <gtest/gtest.h>

#include <string>

#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

TEST(RemoveAcento, TrocaAsVinteEOitoLetrasDaTabela) {
  EXPECT_EQ(RemoveAcento("\xe0\xe2\xea\xf4\xfb\xe3\xf5\xe1\xe9\xed\xf3\xfa\xe7\xfc"
                         "\xc0\xc2\xca\xd4\xdb\xc3\xd5\xc1\xc9\xcd\xd3\xda\xc7\xdc"),
            "aaeouaoaeioucuAAEOUAOAEIOUCU");
  // The literal is split because a hex escape takes in every hex digit that follows it: the c and
  // a after \xfa would become part of the same escape.
  EXPECT_EQ(RemoveAcento("P\xe3o A\xe7\xfa"
                         "car"),
            "Pao Acucar");
}

TEST(RemoveAcento, LetrasForaDaTabelaFicam) {
  // è, ì, ò, ù, î, ñ e È não estão na tabela.
  const std::string fora = "\xe8\xec\xf2\xf9\xee\xf1\xc8 abc 123";
  EXPECT_EQ(RemoveAcento(fora), fora);
  EXPECT_EQ(RemoveAcento(""), "");
}

TEST(VerificaDadosAdicionais, OsSeisNomesExatos) {
  ProgramaTeste teste;
  CamposTransacao& c = teste.ctx.atual.campos;
  // Each field gets a different value, so a name mapped to the wrong field shows up as a wrong
  // text.
  c.doc_cancelamento = "DOC";
  c.valor_saque = "SAQUE";
  c.taxa_servico = "SERV";
  c.taxa_embarque = "EMB";
  c.terminal_logico = "TERM";
  c.produtos_compra = "PROD";
  const struct {
    const char* nome;
    const char* valor;
  } casos[] = {
      {"DocCancel", "DOC"},
      {"ValorSaque", "SAQUE"},
      {"TaxadeServi\xe7o", "SERV"},
      {"TaxadeEmbarque", "EMB"},
      {"TerminalL\xf3gico", "TERM"},
      {"ProdutosdaCompra", "PROD"},
      // Caixa, acento e brancos contam: nada disso é um dos seis nomes.
      {"doccancel", ""},
      {"TaxadeServico", ""},
      {"Doc Cancel", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(VerificaDadosAdicionais(teste.ctx.atual, caso.nome), caso.valor) << caso.nome;
  }
}

TEST(CompletaColunas, ZerosAEsquerdaEBrancosADireitaCortandoOExcesso) {
  EXPECT_EQ(CompletaComZeros("123", 6), "000123");
  EXPECT_EQ(CompletaComZeros("", 4), "0000");
  // Excess is cut from the right even though the zeros go on the left: seven digits at width 6
  // lose the final 7.
  EXPECT_EQ(CompletaComZeros("1234567", 6), "123456");
  EXPECT_EQ(CompletaComBrancos("AB", 4), "AB  ");
  EXPECT_EQ(CompletaComBrancos("ABCDEF", 4), "ABCD");
  EXPECT_EQ(Apara("  a b \t"), "a b");
  EXPECT_EQ(Apara("   "), "");
}

// Os campos de capacidade fixa recebem os mesmos textos, cortados na capacidade: um campo
// menor que a largura pedida nunca é escrito além do fim.
TEST(CompletaColunas, NoCampoOMesmoTextoCortadoNaCapacidade) {
  const struct {
    std::string texto;
    std::size_t largura;
  } casos[] = {{"123", 6}, {"", 4}, {"1234567", 6}, {"P\xe3o A\xe7\xfa", 12}, {"AB", 0}};
  for (const auto& caso : casos) {
    CampoTexto<40> largo(caso.texto);
    CompletaComZerosNoCampo(largo, caso.largura);
    EXPECT_EQ(largo.str(), CompletaComZeros(caso.texto, caso.largura)) << caso.texto;
    // The previous call changed the field, so the original text is assigned again before the next
    // helper runs.
    largo = caso.texto;
    CompletaComBrancosNoCampo(largo, caso.largura);
    EXPECT_EQ(largo.str(), CompletaComBrancos(caso.texto, caso.largura)) << caso.texto;
    largo = caso.texto;
    RemoveAcentoNoCampo(largo);
    EXPECT_EQ(largo.str(), RemoveAcento(caso.texto)) << caso.texto;

    // O campo estreito já guardou só os 3 primeiros.
    const std::string guardado = caso.texto.substr(0, 3);
    CampoTexto<3> estreito(caso.texto);
    CompletaComZerosNoCampo(estreito, caso.largura);
    // With 1234567 and width 6 the field holds 123, the reference pads that to 000123, and the
    // three characters expected are 000, not 123.
    EXPECT_EQ(estreito.str(), CompletaComZeros(guardado, caso.largura).substr(0, 3));
    estreito = caso.texto;
    CompletaComBrancosNoCampo(estreito, caso.largura);
    EXPECT_EQ(estreito.str(), CompletaComBrancos(guardado, caso.largura).substr(0, 3));
  }
}

}  // namespace
}  // namespace quiramo::teste
