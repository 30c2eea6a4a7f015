// O diálogo dos campos adicionais sem toolkit: acrescentar, tirar, todos, limpar, subir e
// descer, a releitura de Converte.ini a cada abertura e o "Confirma" que grava a lista na ordem
// escolhida.
#include "apresentacao/dialogo_campos_adicionais.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "dialogos_teste.h"
#include "settings/dados_adicionais.h"

namespace quiramo::teste {
namespace {

using apresentacao::DialogoCamposAdicionais;
using apresentacao::ReacaoCampos;
using apresentacao::Resultado;
using C = apresentacao::ControleCampos;
using Campos = std::vector<std::string>;

// Spelled as the INI keys, in Windows-1252 bytes: \xe7 is ç and \xf3 is ó. A hex escape also takes
// in the hex digits after it, so a letter from a to f right after one needs a split literal.
const std::string kDoc = "Doc Cancel";
const std::string kSaque = "Valor Saque";
const std::string kServico = "Taxa de Servi\xe7o";
const std::string kEmbarque = "Taxa de Embarque";
const std::string kTerminal = "Terminal L\xf3gico";
const std::string kProdutos = "Produtos da Compra";
const Campos kSeis{kDoc, kSaque, kServico, kEmbarque, kTerminal, kProdutos};

struct DialogoTeste : CamposTeste<DialogoCamposAdicionais> {
  // Opens the dialog once, so a test starts with the list already read; a later FormActivate
  // stands for a reopening.
  explicit DialogoTeste(const std::string& converte_ini = {}) : CamposTeste(converte_ini) {
    dialogo.FormActivate();
  }

  // Escolhe os campos pela esquerda, na ordem dada.
  void Escolhe(const Campos& campos) {
    // Drops what the opening read, so the result is exactly `campos`; a name that is not in kSeis
    // is skipped without an error.
    dialogo.bt_limpaClick();
    for (const std::string& campo : campos) {
      for (std::size_t i = 0; i < kSeis.size(); ++i) {
        if (kSeis[i] == campo) dialogo.ListBox1DblClick(static_cast<int>(i));
      }
    }
  }
  int Marcada() const { return dialogo.Estado().ListCamposSelecionados.marcada; }
};

TEST(DialogoCamposAdicionais, MostraOsSeisCamposNaOrdem) {
  DialogoTeste t;
  EXPECT_EQ(t.dialogo.Estado().ListBox1.itens, kSeis);
  EXPECT_EQ(t.dialogo.Estado().frmCamposAdicionais.texto, "Configure os campos adicionais");
  EXPECT_EQ(t.dialogo.FormActivate().foco, C::ListBox1);
}

TEST(DialogoCamposAdicionais, AcrescentaUmCampoUmaVezSo) {
  DialogoTeste t;
  auto& d = t.dialogo;
  ReacaoCampos r = d.bt_selec_um_campoClick();
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_EQ(r.mensagens[0].icone, IconeMensagem::Nenhum);
  EXPECT_EQ(r.mensagens[0].texto, "Selecione o campo.");
  EXPECT_TRUE(d.Escolhidos().empty());

  d.MarcaLinha(C::ListBox1, 1);
  r = d.bt_selec_um_campoClick();
  EXPECT_EQ(r.atualiza, std::vector<C>{C::ListCamposSelecionados});
  // The same line is still marked: a repeated click adds nothing, so there is nothing to redraw.
  EXPECT_TRUE(d.bt_selec_um_campoClick().atualiza.empty());
  d.MarcaLinha(C::ListBox1, 4);
  d.bt_selec_um_campoClick();
  EXPECT_EQ(d.Escolhidos(), (Campos{kSaque, kTerminal}));
}

TEST(DialogoCamposAdicionais, TiraOMarcadoETodosELimpa) {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Escolhe({kTerminal, kDoc, kEmbarque});
  d.MarcaLinha(C::ListCamposSelecionados, 1);
  d.SpeedButton1Click();
  EXPECT_EQ(d.Escolhidos(), (Campos{kTerminal, kEmbarque}));
  // Depois de tirar, nada fica marcado: um segundo "<" não leva o vizinho.
  EXPECT_EQ(t.Marcada(), -1);
  d.SpeedButton1Click();
  EXPECT_EQ(d.Escolhidos(), (Campos{kTerminal, kEmbarque}));

  d.bt_todosClick();
  EXPECT_EQ(d.Escolhidos(), kSeis);
  d.bt_limpaClick();
  EXPECT_TRUE(d.Escolhidos().empty());
  d.SpeedButton1Click();  // lista vazia: nada acontece
  EXPECT_TRUE(d.Escolhidos().empty());
}

TEST(DialogoCamposAdicionais, TodosDesfazAOrdemEscolhida) {
  DialogoTeste t;
  t.Escolhe({kProdutos, kDoc});
  // The six return to display order: Produtos da Compra, chosen first, goes back to the end
  // instead of staying ahead of the others.
  t.dialogo.bt_todosClick();
  EXPECT_EQ(t.dialogo.Escolhidos(), kSeis);
}

TEST(DialogoCamposAdicionais, SobeEDesceDandoAVolta) {
  struct Caso {
    const char* nome;
    Campos antes;
    int marcada;
    bool sobe;
    Campos depois;
    int marcada_depois;
  };
  const Campos tres{kDoc, kSaque, kServico};
  const Caso casos[] = {
      {"sobe do meio", tres, 1, true, {kSaque, kDoc, kServico}, 0},
      {"o primeiro sobe para o fim", tres, 0, true, {kSaque, kServico, kDoc}, 2},
      {"sem marca, sobe o primeiro", {kDoc, kSaque}, -1, true, {kSaque, kDoc}, 1},
      {"lista vazia não sobe", {}, -1, true, {}, -1},
      {"desce do meio", tres, 1, false, {kDoc, kServico, kSaque}, 2},
      {"o último desce para o topo", tres, 2, false, {kServico, kDoc, kSaque}, 0},
      {"sem marca não desce", tres, -1, false, tres, -1},
  };
  for (const Caso& caso : casos) {
    DialogoTeste t;
    t.Escolhe(caso.antes);
    // Sets the mark explicitly, -1 included, so the case does not depend on what Escolhe left
    // marked.
    t.dialogo.MarcaLinha(C::ListCamposSelecionados, caso.marcada);
    const ReacaoCampos r = caso.sobe ? t.dialogo.BitBtn3Click() : t.dialogo.BitBtn4Click();
    EXPECT_EQ(t.dialogo.Escolhidos(), caso.depois) << caso.nome;
    EXPECT_EQ(t.Marcada(), caso.marcada_depois) << caso.nome;
    // Depois de descer, o foco fica na lista, para a próxima seta do teclado.
    const bool desceu = !caso.sobe && caso.marcada >= 0;
    EXPECT_EQ(r.foco == C::ListCamposSelecionados, desceu) << caso.nome;
  }
}

TEST(DialogoCamposAdicionais, AberturaLeOArquivoNaOrdemDele) {
  // A ordem do arquivo manda, não os números.
  DialogoTeste t(
      "[DadosAdicionais]\nTaxa de Embarque=9\nDoc Cancel=1\nTerminal L\xf3gico=2\n"
      "[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  // Sorting by the values 9, 1 and 2 would give Doc, Terminal, Embarque instead.
  EXPECT_EQ(t.dialogo.Escolhidos(), (Campos{kEmbarque, kDoc, kTerminal}));
}

TEST(DialogoCamposAdicionais, ConfirmaGravaAOrdemEscolhida) {
  DialogoTeste t("[DadosAdicionais]\nDoc Cancel=1\n[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  auto& d = t.dialogo;
  d.MarcaLinha(C::ListBox1, 2);  // Taxa de Serviço
  d.bt_selec_um_campoClick();
  d.MarcaLinha(C::ListCamposSelecionados, 1);
  d.BitBtn3Click();  // sobe para o topo

  EXPECT_EQ(d.BitBtn1Click().fecha, Resultado::Aceito);
  // The values written are positions counted from 1, so Doc Cancel goes from 1 to 2.
  EXPECT_EQ(ValorIni(t.Converte(), "DadosAdicionais", kServico), "1");
  EXPECT_EQ(ValorIni(t.Converte(), "DadosAdicionais", kDoc), "2");
  EXPECT_EQ(ValorIni(t.Converte(), "ConfNomeProd", "AumentaTamNomeProduto"), "1");
  // An opening goes by the order of the lines and not by their numbers, so the order read back
  // matters as much as the values above.
  EXPECT_EQ(LeArquivoDadosAdicionais(t.ctx->ref), (Campos{kServico, kDoc}));

  // Uma lista vazia confirmada tira todos os campos.
  d.FormActivate();
  d.bt_limpaClick();
  d.BitBtn1Click();
  EXPECT_TRUE(LeArquivoDadosAdicionais(t.ctx->ref).empty());
  EXPECT_EQ(ValorIni(t.Converte(), "ConfNomeProd", "AumentaTamNomeProduto"), "1");
}

TEST(DialogoCamposAdicionais, EncerraDescartaOQueMudou) {
  DialogoTeste t("[DadosAdicionais]\nValor Saque=1\n");
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Converte.ini");
  d.bt_todosClick();
  EXPECT_EQ(d.BitBtn2Click().fecha, Resultado::Recusado);
  EXPECT_EQ(t.instalacao.Le("config/Converte.ini"), antes);

  // Reopening reads the file again, so the six fields chosen before closing give way to the one
  // saved.
  const ReacaoCampos r = d.FormActivate();
  EXPECT_EQ(d.Escolhidos(), Campos{kSaque});
  EXPECT_EQ(r.atualiza, std::vector<C>{C::ListCamposSelecionados});
}

TEST(DialogoCamposAdicionais, ConfirmaQueNaoGravaDeixaODialogoAberto) {
  DialogoTeste t;
  // Uma pasta no lugar do arquivo: a gravação não tem como dar certo.
  t.instalacao.CriaPasta("config/Converte.ini");
  auto& d = t.dialogo;
  d.bt_todosClick();
  const ReacaoCampos r = d.BitBtn1Click();
  EXPECT_FALSE(r.fecha.has_value());
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_EQ(r.mensagens[0].icone, IconeMensagem::Erro);
  // Only the two ends are compared, because the path between them depends on the test
  // installation.
  EXPECT_TRUE(r.mensagens[0].texto.starts_with("Problemas ao gravar no arquivo ["));
  EXPECT_TRUE(r.mensagens[0].texto.ends_with("Converte.ini]."));
  EXPECT_EQ(d.Escolhidos(), kSeis);
}

TEST(DialogoCamposAdicionais, DuploCliqueLevaDeUmaListaParaAOutra) {
  DialogoTeste t;
  auto& d = t.dialogo;
  d.ListBox1DblClick(1);
  d.ListBox1DblClick(4);
  EXPECT_TRUE(d.ListBox1DblClick(1).mensagens.empty());  // já escolhido: não repete
  EXPECT_EQ(d.Escolhidos(), (Campos{kSaque, kTerminal}));
  d.ListCamposSelecionadosDblClick(0);
  EXPECT_EQ(d.Escolhidos(), Campos{kTerminal});
}

}  // namespace
}  // namespace quiramo::teste
