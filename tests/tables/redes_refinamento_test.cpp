#include "tables/redes_refinamento.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/redes.h"
#include "tables/redes_base.h"

namespace quiramo {
namespace {

// Forma das tabelas.

void ConfereOrdem(std::span<const LinhaRefinamento> linhas) {
  // Comparing neighbours with a strict less-than rejects both a wrong order and a repeated code.
  // An empty or one-row table passes without any comparison, which is why the caller also pins the
  // sizes.
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    EXPECT_LT(linhas[i - 1].codigo, linhas[i].codigo) << linhas[i].codigo;
  }
}

TEST(TabelaRefinamento, EstaEmOrdemSemRepeticaoEComTodasAsLinhas) {
  ConfereOrdem(RefinamentoRedes());
  ConfereOrdem(RefinamentoRedesEstendidas());
  // The order check would still pass if rows were dropped, so the row counts are fixed here.
  // Adding or removing a row means changing these numbers too.
  EXPECT_EQ(RefinamentoRedes().size(), 150u);
  EXPECT_EQ(RefinamentoRedesEstendidas().size(), 31u);
  for (auto lista : {RedesQueMantemProduto(), RedesEstendidasQueMantemProduto()}) {
    // is_sorted accepts equal neighbours, so unlike ConfereOrdem this does not reject a code
    // listed twice.
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
  }
  EXPECT_EQ(RedesQueMantemProduto().size(), 15u);
  EXPECT_EQ(RedesEstendidasQueMantemProduto().size(), 8u);
}

TEST(TabelaRefinamento, CobreAPrimeiraListaMenosSeteRedesEMaisA206) {
  // These codes are in the base list but have no refinement row. Giving one of them a row also
  // changes which records can reach the extended network rows, as the 33 and 41 cases further down
  // show.
  const int sem_linha[] = {33, 41, 52, 170, 180, 201, 249};
  for (const auto& rede : RedesBase()) {
    // find returns the end when the code is not an exception, so the row is then required. For 33
    // it finds the entry, deve_ter is false and ProcuraRefinamento(33, 0) must return null.
    const bool deve_ter =
        std::find(std::begin(sem_linha), std::end(sem_linha), rede.codigo) == std::end(sem_linha);
    const auto* linha = ProcuraRefinamento(rede.codigo, 0);
    EXPECT_EQ(linha != nullptr, deve_ter) << rede.codigo;
  }
  // ASSERT leaves the test on failure, which keeps the next line from dereferencing a null
  // pointer.
  ASSERT_NE(ProcuraRefinamento(206, 0), nullptr);
  EXPECT_EQ(ProcuraRefinamento(206, 0)->nome, NomeRefinado::Inalterado);
}

TEST(TabelaRefinamento, LinhasDeNomeBaseTemNomeNaListaDoSeuTipo) {
  for (const auto& linha : RefinamentoRedes()) {
    // A Base row carries no name of its own and depends on the base list for its type, so a code
    // missing there would leave the row without a name to use. Text rows must bring their own text
    // instead.
    if (linha.nome == NomeRefinado::Base) {
      EXPECT_NE(ProcuraNomeRede(RedesBase(), linha.codigo), nullptr) << linha.codigo;
    }
    if (linha.nome == NomeRefinado::Texto || linha.nome == NomeRefinado::TextoSeCredito) {
      EXPECT_NE(linha.texto, nullptr) << linha.codigo;
    }
  }
  for (const auto& linha : RefinamentoRedesEstendidas()) {
    if (linha.nome == NomeRefinado::Base) {
      EXPECT_NE(ProcuraNomeRede(RedesEstendidasBase(), linha.codigo), nullptr) << linha.codigo;
    }
  }
}

// Uma regra de produto numa rede fora da lista do passo 5 seria apagada pela cópia do nome da
// rede; e toda rede da lista tem uma linha.
TEST(TabelaRefinamento, RegrasDeProdutoEListaDoPasso5ConcordamNosDoisSentidos) {
  for (const auto& linha : RefinamentoRedes()) {
    // A null produto means the row has no product rule. The network code goes in the first
    // argument and the extended code in the second, with 0 filling the unused one.
    if (linha.produto != nullptr) {
      EXPECT_TRUE(MantemProdutoDoRefinamento(linha.codigo, 0)) << linha.codigo;
    }
  }
  for (const auto& linha : RefinamentoRedesEstendidas()) {
    if (linha.produto != nullptr) {
      EXPECT_TRUE(MantemProdutoDoRefinamento(0, linha.codigo)) << linha.codigo;
    }
  }
  // The way back is weaker: a listed code must have some row, but that row may have no product
  // rule.
  for (int codigo : RedesQueMantemProduto()) EXPECT_NE(ProcuraRefinamento(codigo, 0), nullptr);
  for (int codigo : RedesEstendidasQueMantemProduto()) {
    EXPECT_NE(ProcuraRefinamento(0, codigo), nullptr) << codigo;
  }
}

// TrataRede sobre registros reais, numa instalação sem RELKAVOR.INI e sem arquivos de
// extensão.
class NomesDeRede : public ::testing::Test {
 protected:
  // Holds copies of the names, so a result stays valid after the next call to Trata clears the
  // fields.
  struct Nomes {
    std::string rede;
    std::string produto;
  };

  Nomes Trata(const RegistroLog& registro) {
    ctx->atual.reg = registro;
    ctx->atual.campos.Limpa();
    ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.999");
    TrataRede(ctx->ref, ctx.Registro(), ctx->atual);
    return {std::string(ctx->atual.campos.rede_autorizadora.str()),
            std::string(ctx->atual.campos.nome_produto.str())};
  }
  Nomes Trata(int cod_rede, int cod_trn, const std::string& cartao, int cod_rede_ext = 0) {
    return Trata(teste::RegistroPadrao()
                     .cod_rede(static_cast<std::uint8_t>(cod_rede))
                     .cod_trn(static_cast<std::uint8_t>(cod_trn))
                     .num_cartao_bruto(cartao)
                     .cod_rede_ext(static_cast<std::int16_t>(cod_rede_ext)));
  }

  // inst must stay declared before ctx: members are built in declaration order, and ctx is built
  // from inst. They are destroyed in reverse, so the installation also outlives the program that
  // uses it.
  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx{inst};
};

// One input record and its two expected names. The names are compared byte by byte, including
// trailing blanks and accented letters written as single-byte escapes.
struct CasoNomes {
  int cod_rede;
  int cod_trn;
  const char* cartao;
  int cod_rede_ext;
  const char* rede;
  const char* produto;
};

// The caller supplies the step that turns a case into names, so each test decides which fields of
// the case reach the record.
void ConfereCasos(std::span<const CasoNomes> casos, auto&& trata) {
  for (const auto& c : casos) {
    const auto nomes = trata(c);
    // The same network appears in many rows, so the message gives every input needed to find the
    // failing one.
    const std::string onde = "rede " + std::to_string(c.cod_rede) + " ext " +
                             std::to_string(c.cod_rede_ext) + " trn " + std::to_string(c.cod_trn) +
                             " cart\xe3o '" + c.cartao + "'";
    EXPECT_EQ(nomes.rede, c.rede) << onde;
    EXPECT_EQ(nomes.produto, c.produto) << onde;
  }
}

// The network name is TecBan in every case, and only the product depends on the card and the
// class. Prefix 530219 gives Banestik with transaction 48 but Bco24Horas with 47 or 32, and 600818
// gives V.Refeição with 32 and 47 but not with 31 or 48. A card that matches no rule, is empty or
// is shorter than the prefix falls back to Bco24Horas.
TEST_F(NomesDeRede, RegraDoCartaoTecBan) {
  const CasoNomes casos[] = {
      {1, 48, "530219******1234", 0, "TecBan", "Banestik"},
      {1, 32, "530219******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "603389******1234", 0, "TecBan", "TransCheck"},
      {1, 48, "371234*****1234", 0, "TecBan", "Amex"},
      {1, 48, "341234*****1234", 0, "TecBan", "Amex"},
      {1, 32, "371234*****1234", 0, "TecBan", "Bco24Horas"},
      {1, 48, "603316******1234", 0, "TecBan", "V.Refei\xe7\xe3o"},
      {1, 32, "600818******1234", 0, "TecBan", "V.Refei\xe7\xe3o"},
      {1, 48, "600818******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "60081", 0, "TecBan", "Bco24Horas"},  // mais curto que o prefixo
      // Cada prefixo com o último dígito vizinho, e as bordas das classes de crédito (48-63).
      {1, 48, "530218******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "603388******1234", 0, "TecBan", "Bco24Horas"},
      {1, 48, "361234*****1234", 0, "TecBan", "Bco24Horas"},
      {1, 63, "371234*****1234", 0, "TecBan", "Amex"},
      {1, 64, "371234*****1234", 0, "TecBan", "Bco24Horas"},
      {1, 47, "530219******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "603317******1234", 0, "TecBan", "Bco24Horas"},
      {1, 47, "600818******1234", 0, "TecBan", "V.Refei\xe7\xe3o"},
      {1, 31, "600818******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "600819******1234", 0, "TecBan", "Bco24Horas"},
      {1, 32, "", 0, "TecBan", "Bco24Horas"},
  };
  // The extended code of the case is not passed on, so a non-zero value in a row of this table
  // would have no effect.
  ConfereCasos(casos, [&](const CasoNomes& c) { return Trata(c.cod_rede, c.cod_trn, c.cartao); });
}

// The same card changes product with the transaction class: 371234 is Amex with 31 and 48,
// Electron with 32 and plain Cielo with 100. With 32, a card that matches no prefix becomes
// Electron, as 402589 does right next to Visa Vale's 402588, but an empty card stays Cielo.
TEST_F(NomesDeRede, RegraDoCartaoCielo) {
  const CasoNomes casos[] = {
      {4, 32, "", 0, "Cielo", "Cielo"},
      {4, 32, "499904******1234", 0, "Cielo", "Valetik"},
      {4, 32, "402587******1234", 0, "Cielo", "Visa Vale"},
      {4, 32, "402588******1234", 0, "Cielo", "Visa Vale"},
      {4, 47, "411111******1111", 0, "Cielo", "Electron"},
      {4, 48, "411111******1111", 0, "Cielo", "Cielo"},
      {4, 20, "911111******1111", 0, "Cielo", "Fininvest"},
      {4, 48, "371234*****1234", 0, "Cielo", "Amex"},
      {4, 63, "351234******1234", 0, "Cielo", "J.C.B."},
      {4, 16, "606282******1234", 0, "Cielo", "HiperCard"},
      {4, 31, "384393******1234", 0, "Cielo", "HiperCard"},
      {4, 48, "3", 0, "Cielo", "Cielo"},
      {4, 48, "551234******1234", 0, "Cielo", "Cielo"},
      {4, 100, "371234*****1234", 0, "Cielo", "Cielo"},
      {4, 15, "402588******1234", 0, "Cielo", "Cielo"},
      // Cada prefixo com o último dígito vizinho, e as bordas das classes.
      {4, 32, "499905******1234", 0, "Cielo", "Electron"},
      {4, 32, "402589******1234", 0, "Cielo", "Electron"},
      {4, 32, "402586******1234", 0, "Cielo", "Electron"},
      {4, 48, "499904******1234", 0, "Cielo", "Cielo"},
      {4, 31, "371234*****1234", 0, "Cielo", "Amex"},
      {4, 32, "371234*****1234", 0, "Cielo", "Electron"},
      {4, 64, "351234******1234", 0, "Cielo", "Cielo"},
      {4, 48, "361234******1234", 0, "Cielo", "Cielo"},
      {4, 48, "391234******1234", 0, "Cielo", "Cielo"},
      {4, 48, "811111******1111", 0, "Cielo", "Cielo"},
  };
  ConfereCasos(casos, [&](const CasoNomes& c) { return Trata(c.cod_rede, c.cod_trn, c.cartao); });
}

TEST_F(NomesDeRede, LinhasQueFazemMaisQueRepetirONomeBase) {
  // The literal is cut in two because a hex escape takes in every hex digit that follows it. The c
  // and a of the next letters are hex digits, so written in one piece they would become part of
  // the escape.
  const std::string pao_acucar =
      "P\xe3o A\xe7\xfa"
      "car";
  // The rows keep pointers into pao_acucar, so the string must stay alive and unchanged until the
  // cases have run. For networks 81 and 91 the class decides the spelling of both names: 63 still
  // gives SuperCard, while 64 gives Supercard.
  const CasoNomes casos[] = {
      // Rede 10: sem cartão o nome; crédito SpecialCard; fora disso, produto vazio.
      {10, 32, "123456******3456", 0, pao_acucar.c_str(), ""},
      {10, 32, "", 0, pao_acucar.c_str(), pao_acucar.c_str()},
      {10, 48, "", 0, pao_acucar.c_str(), pao_acucar.c_str()},
      {10, 48, "123456******3456", 0, pao_acucar.c_str(), "SpecialCard"},
      {3, 32, "123456******3456", 0, "Bradesco", "Bradesco"},
      {17, 32, "", 0, "Ticket (RC)", "Ticket (RC)"},
      {45, 32, "", 0, "CooperCard", "CooperCard"},
      {59, 32, "", 0, "Telenet", "Telenet"},
      {63, 32, "", 0, "Rede Total", "Rede Total"},
      {78, 32, "", 0, "PortalCard", "PortalCard"},
      {81, 48, "", 0, "SuperCard", "SuperCard"},
      {81, 32, "", 0, "Supercard", "Supercard"},
      {91, 48, "", 0, "Leader", "Leader"},
      {91, 32, "", 0, "Leader2", "Leader2"},
      {81, 63, "", 0, "SuperCard", "SuperCard"},
      {81, 64, "", 0, "Supercard", "Supercard"},
      {91, 47, "", 0, "Leader2", "Leader2"},
      {10, 64, "123456******3456", 0, pao_acucar.c_str(), ""},
      {205, 32, "", 0, "GoldenFarma", "GoldenFarma"},
      {255, 32, "", 0, "Directfacil", "Directfacil"},
      {0, 32, "", 310, "Picpay", "Picpay"},
      // As linhas comuns repetem o nome base, brancos finais inclusive.
      {2, 32, "", 0, "Ita\xfa", "Ita\xfa"},
      {26, 32, "", 0, "BEM        ", "BEM        "},
      {39, 32, "", 0, "V. Refei\xe7\xe3o", "V. Refei\xe7\xe3o"},
      // A rede estendida 301 não tem produto.
      {0, 32, "", 301, "CTF Frota", ""},
      {33, 48, "", 301, "CTF Frota", ""},
  };
  ConfereCasos(casos, [&](const CasoNomes& c) {
    return Trata(c.cod_rede, c.cod_trn, c.cartao, c.cod_rede_ext);
  });
}

TEST_F(NomesDeRede, LinhaDaRedeEstendidaSoValeQuandoCodRedeNaoTemLinha) {
  // Network 33 has no row, so extended code 263 supplies Fitcard, whereas network 2 has a row and
  // ignores the same 263. When neither code is known, both names become OUTROS padded with five
  // blanks.
  const CasoNomes casos[] = {
      {33, 32, "", 263, "Fitcard", "Fitcard"},  // Citibank não tem linha
      {33, 32, "", 0, "Citibank", "Citibank"},
      {41, 32, "", 279, "Sodexo", "Sodexo"},
      {2, 32, "", 263, "Ita\xfa", "Ita\xfa"},
      {0, 32, "", 299, "Zicard", "Zicard"},  // na lista base, sem linha de refinamento
      {0, 32, "", 0, "OUTROS     ", "OUTROS     "},
      {8, 32, "", -5, "OUTROS     ", "OUTROS     "},
  };
  ConfereCasos(casos, [&](const CasoNomes& c) {
    return Trata(c.cod_rede, c.cod_trn, c.cartao, c.cod_rede_ext);
  });
}

// The test sets the name directly in the reference data instead of loading it, and the same row
// then supplies both the network and the product.
TEST_F(NomesDeRede, ClubCardUsaONomeLidoNoInicioEVazioDaOutros) {
  ctx->ref.NomeCartaoClubCard = "Club Card";
  auto nomes = Trata(23, 32, "");
  EXPECT_EQ(nomes.rede, "Club Card");
  EXPECT_EQ(nomes.produto, "Club Card");

  // Emptying the name must not leave a blank network. The second call starts from cleared fields,
  // so OUTROS cannot be a leftover.
  ctx->ref.NomeCartaoClubCard.clear();
  nomes = Trata(23, 32, "");
  EXPECT_EQ(nomes.rede, "OUTROS     ");
  EXPECT_EQ(nomes.produto, "OUTROS     ");
}

// With no CSU.INI the product stays empty. This differs from a file that exists but lacks the Nome
// key, where the product becomes CSU, as the next test shows.
TEST_F(NomesDeRede, CsuSemCsuIniFicaComONomeBaseESemProduto) {
  const auto nomes = Trata(58, 48, "");
  EXPECT_EQ(nomes.rede, "CSU");
  EXPECT_EQ(nomes.produto, "");
}

TEST_F(NomesDeRede, CsuComCsuIniLeONomeACadaRegistroEmMaiusculas) {
  inst.GravaIni("config/CSU.INI", "[NomeCartao]\nNome=Cart\xe3o Mais\n");
  // Only the unaccented letters are raised: the byte for ã comes out unchanged between capitals.
  auto nomes = Trata(58, 48, "");
  EXPECT_EQ(nomes.rede, "CSU");
  EXPECT_EQ(nomes.produto, "CART\xe3O MAIS");

  // O arquivo é lido de novo para o registro seguinte.
  inst.GravaIni("config/CSU.INI", "[NomeCartao]\nOutra=1\n");
  // The file now has the section but no Nome key, so the product falls back to CSU. A name kept
  // from the first read would show up here as CART\xe3O MAIS.
  nomes = Trata(58, 48, "");
  EXPECT_EQ(nomes.produto, "CSU");
}

// CSU.INI serves here as a way to feed in an arbitrary product. The name is put in capitals before
// the Visa Electron adjustment, and that order matters because the adjustment ignores lower case.
TEST_F(NomesDeRede, VisaElectronDeQualquerProdutoViraUmNomeSo) {
  inst.GravaIni("config/CSU.INI", "[NomeCartao]\nNome=visa electron debito\n");
  EXPECT_EQ(Trata(58, 32, "").produto, "VISA ELECTRON");
}

// VISA must be the first four characters, and blanks after it are skipped in the search for ELE.
// So VISA E L E matches, while VISAEL is too short and a leading blank or a split VIS A prevents
// the match.
TEST(AjustaVisaElectron, SoAGrafiaEmMaiusculasComELEDepoisDeVISAMuda) {
  const struct {
    const char* produto;
    const char* esperado;
  } casos[] = {
      {"VISA ELECTRON DEBITO", "VISA ELECTRON"},
      {"VISAELECTRON", "VISA ELECTRON"},
      {"VISA  ELE", "VISA ELECTRON"},
      {"VISA E L E", "VISA ELECTRON"},
      {"Visa Electron", "Visa Electron"},
      {"VISA", "VISA"},
      {"VISA CREDITO", "VISA CREDITO"},
      {"VISAEL", "VISAEL"},
      {"VIS AELECTRON", "VIS AELECTRON"},
      {" VISA ELECTRON", " VISA ELECTRON"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(AjustaVisaElectron(c.produto), c.esperado) << c.produto;
}

// Os nomes de rede das linhas que chamam um leitor de extensão não dependem do leitor.
TEST_F(NomesDeRede, RedesComLeitorDeExtensaoTemONomeDaLinha) {
  // Only the network name is compared. The two 206 rows show that its refinement row leaves the
  // base choice alone: OUTROS without an extended code, Fitcard with 263.
  const struct {
    int cod_rede;
    int cod_rede_ext;
    const char* rede;
  } casos[] = {
      {5, 0, "Redecard"},    {21, 0, "Vero"},         {70, 0, "Sysdata"},
      {125, 0, "Cielo"},     {146, 0, "OrgCard"},     {181, 0, "GetNetLac"},
      {186, 0, "Marketpay"}, {206, 0, "OUTROS     "}, {206, 263, "Fitcard"},
      {207, 0, "Elavon"},    {229, 0, "Bin"},         {0, 296, "Safra"},
      {33, 296, "Safra"},    {0, 297, "Rede Ticket"}, {0, 302, "PagSeguro"},
      {0, 303, "Sipag"},     {0, 308, "StarkCard"},   {0, 309, "Adiq"},
      {0, 271, "CardSE"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Trata(c.cod_rede, 48, "", c.cod_rede_ext).rede, c.rede)
        << c.cod_rede << " / " << c.cod_rede_ext;
  }
}

// Sem o arquivo de extensão, o produto é o nome padrão de cada leitor, e o passo 5 não o troca
// pelo nome da rede.
TEST_F(NomesDeRede, RedesComLeitorDeExtensaoSemArquivoDaoOPadraoDoLeitor) {
  // Rows whose product differs from the network name, such as MAESTRO for Redecard or SIPAG for
  // Sipag, are the ones that would expose an overwrite in step 5. Where both are equal, as for
  // Vero, the row only checks the default itself.
  const struct {
    int cod_rede;
    int cod_rede_ext;
    int cod_trn;
    const char* produto;
  } casos[] = {
      {5, 0, 32, "MAESTRO"},       {5, 0, 48, "MASTERCARD"},   {21, 0, 32, "Vero"},
      {70, 0, 32, "SYSDATA"},      {125, 0, 32, "Cielo"},      {146, 0, 32, "OrgCard"},
      {181, 0, 32, "GetNetLac"},   {186, 0, 32, "Marketpay"},  {206, 0, 32, "GlobalPayments"},
      {207, 0, 32, "Elavon"},      {229, 0, 32, "BIN"},        {33, 296, 32, "Safra"},
      {0, 297, 32, "Rede Ticket"}, {0, 302, 32, "Pag Seguro"}, {0, 303, 32, "SIPAG"},
      {0, 308, 32, "StarkCard"},   {0, 309, 32, "Adiq"},       {0, 271, 32, "CardSE"},
  };
  for (const auto& c : casos) {
    // The record points at extension record 1 although no such file exists, so the default has to
    // come from a failed read and not from a record without an extension.
    const auto registro = teste::RegistroPadrao()
                              .cod_rede(static_cast<std::uint8_t>(c.cod_rede))
                              .cod_rede_ext(static_cast<std::int16_t>(c.cod_rede_ext))
                              .cod_trn(static_cast<std::uint8_t>(c.cod_trn))
                              .num_cartao_bruto("")
                              .ind_reg_ext(1);
    EXPECT_EQ(Trata(registro).produto, c.produto) << c.cod_rede << " / " << c.cod_rede_ext;
  }
}

TEST_F(NomesDeRede, ProdutoDoArquivoDeExtensaoPassaPeloAjusteVisaElectron) {
  // Safra: registros de 135 bytes, nome no byte 36.
  teste::ArquivoRegistros extensao(135);
  teste::GravaTexto(extensao.Registro(2), 36, 28, "VISA ELECTRON SAFRA");
  inst.GravaArquivo("log/ext_0914.296", extensao.Bytes());
  const auto registro =
      teste::RegistroPadrao().cod_rede(33).cod_rede_ext(296).ind_reg_ext(2).num_cartao_bruto("");
  ctx->atual.reg = registro;
  ctx->atual.campos.Limpa();
  ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.296");
  TrataRede(ctx->ref, ctx.Registro(), ctx->atual);
  EXPECT_EQ(ctx->atual.campos.rede_autorizadora.str(), "Safra");
  EXPECT_EQ(ctx->atual.campos.nome_produto.str(), "VISA ELECTRON");
}

}  // namespace
}  // namespace quiramo
