// Cada campo dos dois layouts, gravado pelo substituto do servidor nas posições documentadas,
// chega à sua coluna. Todos os campos têm valores diferentes entre si e dos vizinhos: um
// deslocamento errado no motor lê o campo ao lado (ou o NUL dele) e muda a coluna.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "extensoes/extensoes_abc.h"
#include "platform/arquivos.h"
#include "support/arquivo_convertido.h"
#include "support/extensoes.h"
#include "support/extensoes_abc.h"
#include "support/instalacao.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao_entradas.h"

namespace quiramo::teste {
namespace {

// Rede 5 (Redecard): o NSU do autorizador vem de nsu_host e a data da rede pode ir para a
// coluna da data. Compra de débito (32) com processamento de saque e modo de entrada chip: o
// nome da transação depende do código, da rede, do processamento e do modo de entrada.
RegistroPadrao RegistroDistinto() {
  return RegistroPadrao()
      .cod_terminal("TRM_4567")
      .nsu_tef("765432")
      .nsu_host("112233445")
      .cod_status(4)
      .cod_trn(32)
      .cod_processamento("090000")
      .cod_resposta("05")
      .data_local("1207")
      .hora_local("081542")
      .cartao("5432109876543210")
      .valor("987654")
      .cod_aux_a(0xA1)
      .cod_aux_b(0xB2)
      .num_parcelas("07")
      .cod_autorizacao("AUT987")
      .cod_rede(5)
      .data_rede("1130")
      .cod_indicador('K')
      .doc_cancel("DC12345")
      .cod_documento("DOC4455")
      .cod_empresa("00004321")
      .modo_entrada("051")
      .ind_reg_ext(3)
      .cod_aux_c('2')
      .cod_rede_ext(0x04D2)
      .subtipo_trn(9)
      .tipo_produto(6);
}

class LayoutTeste : public ::testing::Test {
 protected:
  LayoutTeste() {
    t->log.DiaLog = "1207";
    t->pedido.DataMovimento = Data{2026, 12, 7};
    t->opcoes.config.IncluirSeparadores = true;
    t->opcoes.config.IncluirAnoLancamento = true;
    t->opcoes.config.IncluirRedeAutoriz = true;
    t->ref.dados_adicionais = {"DocCancel"};
    inst.CriaPasta("lst");
    t->andamento.ArqConvertido = inst.Caminho("lst/saida.txt");
    t.AbreConvertido();
  }

  std::vector<std::string> ColunasDaUnicaLinha() {
    std::string resto;
    const std::vector<std::string> linhas = LinhasCrlf(FechaELeConvertido(t), resto);
    EXPECT_EQ(linhas.size(), 1u);
    if (linhas.empty()) return {};
    return SeparaColunas(linhas.front());
  }

  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

TEST_F(LayoutTeste, CadaCampoDoRegistroPadraoChegaASuaColuna) {
  inst.GravaLogPadrao("log/log_1207.dat", {RegistroDistinto()});
  t->log.ArqLogAtual = inst.Caminho("log/log_1207.dat");
  Gera_txt(t.Contexto(), t->atual);

  const std::vector<std::string> c = ColunasDaUnicaLinha();
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[0], "00004321");              // cod_empresa
  EXPECT_EQ(c[1], "DOC4455");               // cod_documento
  EXPECT_EQ(c[2], "765432");                // nsu_tef
  EXPECT_EQ(c[3], "TRM_4567");              // cod_terminal
  EXPECT_EQ(c[4], "112233445");             // nsu_host
  EXPECT_EQ(c[5], "NEGADA   ");             // cod_status 4 com resposta que não é "00"
  EXPECT_EQ(c[6], "CMPSAQUC");              // cod_trn, cod_rede, cod_processamento, modo_entrada
  EXPECT_EQ(c[7], "005");                   // cod_resposta
  EXPECT_EQ(c[8], "07/12/2026");            // data_local
  EXPECT_EQ(c[9], "08:15:42");              // hora_local
  EXPECT_EQ(c[10], "   543210******3210");  // num_cartao
  EXPECT_EQ(c[11], "9.876,54");             // valor
  EXPECT_EQ(c[12], "07");                   // num_parcelas
  EXPECT_EQ(c[13], "AUT987");               // cod_autorizacao
  EXPECT_EQ(c[15], "Redecard");             // cod_rede
  EXPECT_EQ(c[17], "DC12345");              // doc_cancel, o campo adicional

  // Os campos que só decidem nomes, como as regras os leem.
  EXPECT_EQ(t->atual.campos.indicador.str(), "K");
  regras_trn::EntradasTransacao e(t.Registro(), t->atual);
  EXPECT_EQ(e.rede, 5);
  EXPECT_EQ(e.rede_ext, 0x04D2);
  EXPECT_EQ(e.modo, "051");
  EXPECT_EQ(e.processamento, "090000");
  EXPECT_EQ(e.subtipo, 9);
  EXPECT_EQ(e.tipo_produto, 6);
  EXPECT_EQ(e.aux_a, 0xA1);
  EXPECT_EQ(e.aux_b, 0xB2);
  EXPECT_EQ(e.aux_c, "2");

  // ind_reg_ext escolhe o registro do arquivo de extensão.
  t->atual.NomeArqExtensao = GravaExtensao(inst, "ext_1207.900", ExtensaoA({{3, 777}}));
  std::uint16_t valor = 0;
  LeExtensaoA(t.Registro(), t->atual, valor);
  EXPECT_EQ(valor, 777);
}

TEST_F(LayoutTeste, DataDaRedeVemDoSeuCampo) {
  t->opcoes.config.DataRedeLocal = true;
  inst.GravaLogPadrao("log/log_1207.dat", {RegistroDistinto()});
  t->log.ArqLogAtual = inst.Caminho("log/log_1207.dat");
  Gera_txt(t.Contexto(), t->atual);
  const std::vector<std::string> c = ColunasDaUnicaLinha();
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[8], "30/11/2026");
}

TEST_F(LayoutTeste, CadaCampoDoRegistroStoneChegaASuaColuna) {
  t->opcoes.config.ModoStone = true;
  inst.GravaLogStone("log/log_1207.265", {RegistroStone()
                                              .st_nsu_tef("765432")
                                              .st_data("1207")
                                              .st_hora("081542")
                                              .st_terminal("TRM_4567")
                                              .st_empresa("00004321")
                                              .st_cod_trn(48)
                                              .st_cod_status(4)
                                              .st_nsu_host("HOST778899")
                                              .st_documento("DOC4455")
                                              .cartao("5432109876543210")
                                              .st_valor("987654")
                                              .st_parcelas("03")
                                              .st_resposta("05")
                                              .st_autorizacao("AUT987")
                                              .st_ind_parcelado(1)
                                              .st_nome_produto("ELO CREDITO")});
  t->log.ArqLogAtual = inst.Caminho("log/log_1207.265");
  Gera_txt_Stone(t.Contexto(), t->atual);

  const std::vector<std::string> c = ColunasDaUnicaLinha();
  ASSERT_GE(c.size(), 15u);
  EXPECT_EQ(c[0], "00004321");           // st_empresa
  EXPECT_EQ(c[1], "DOC4455");            // st_documento
  EXPECT_EQ(c[2], "765432");             // st_nsu_tef
  EXPECT_EQ(c[3], "TRM_4567");           // st_terminal
  EXPECT_EQ(c[4], "HOST778899");         // st_nsu_host
  EXPECT_EQ(c[5], "NEGADA");             // st_cod_status 4 com resposta que não é "00"
  EXPECT_EQ(c[6], "CREPARCC");           // st_cod_trn, st_parcelas, st_ind_parcelado
  EXPECT_EQ(c[7], "05");                 // st_resposta
  EXPECT_EQ(c[8], "07/12/2026");         // st_data
  EXPECT_EQ(c[9], "08:15:42");           // st_hora
  EXPECT_EQ(c[10], "543210******3210");  // st_cartao
  EXPECT_EQ(c[11], "9.876,54");          // st_valor
  EXPECT_EQ(c[12], "03");                // st_parcelas
  EXPECT_EQ(c[13], "AUT987");            // st_autorizacao
  EXPECT_EQ(c[14], "ELO CREDITO");       // st_nome_produto
}

}  // namespace
}  // namespace quiramo::teste
