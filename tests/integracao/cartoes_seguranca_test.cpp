// O número do cartão em todos os caminhos de uma conversão: só o que a regra da rede libera
// chega ao arquivo convertido, às mensagens ou a qualquer arquivo que a conversão deixe no disco.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "../app/apoio_seguranca.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "platform/arquivos.h"
#include "platform/le_campo.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

// Cartões de teste cujos dígitos escondidos não aparecem em nenhum outro campo dos registros.
const std::string kCartao = "4111119753186420";
const std::string kCartao20 = "52222202468135793333";
const std::string kCartao407800 = "4078009753186420";
const std::string kCartao407800de20 = "40780002468135793333";

const CartaoVisivel kSeisEQuatro{kCartao, 6, 4};

constexpr const char* kLiberaClubCard = "[ConsultaCartao]\n23=1\n";
constexpr const char* kBlocoFinal6 = "[MascaraCartao]\nBlocoFinal=6\n";

class CartoesTeste : public ::testing::Test {
 protected:
  CartoesTeste() : t(inst) { inst.CriaPasta("saida"); }

  // Converte o dia 14/09 pela linha de comando (no próprio processo), nas duas formas da linha.
  // Devolve tudo o que a conversão escreveu: os arquivos novos ou mudados sob a instalação e as
  // mensagens mostradas.
  std::string Converte(bool separadores, std::vector<std::string> mais = {}) {
    const auto antes = FotoDosArquivos(inst.Raiz());
    t.mensagens.mensagens.clear();
    t->opcoes.config = Configuracao{};
    t.painel.SelecionaPorDia();
    std::vector<std::string> parametros = {"quiramo", "-d0914", "-d" + inst.Caminho("saida"),
                                           separadores ? "-xs" : "-xn"};
    parametros.insert(parametros.end(), mais.begin(), mais.end());
    t->opcoes.linha = LeParametros(std::move(parametros));
    ExecutaLinhaComando(*t);
    std::string escrito;
    for (const std::string& conteudo : ConteudosNovos(antes, FotoDosArquivos(inst.Raiz()))) {
      escrito += conteudo;
    }
    for (const auto& mensagem : t.mensagens.mensagens) escrito += mensagem.second;
    return escrito;
  }

  void Liberacao(const char* ini) {
    if (ini) {
      inst.GravaIni("config/KavorLiberacao.ini", ini);
    } else if (inst.Existe("config/KavorLiberacao.ini")) {
      ApagaArquivo(inst.Caminho("config/KavorLiberacao.ini"));
    }
  }

  std::string CartaoNoRegistroCorrente() const {
    return std::string(LeCampo(t.ctx.atual.reg.Bytes(), CampoPadrao("num_cartao").deslocamento,
                               CampoPadrao("num_cartao").tamanho));
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

struct CasoPadrao {
  const char* nome;
  const char* liberacao;  // KavorLiberacao.ini; nullptr: não existe
  RegistroPadrao registro;
  CartaoVisivel cartao;
  std::string coluna;  // o cartão como deve sair na linha
};

TEST_F(CartoesTeste, LinhaPadraoSoMostraOQueARegraDaRedeLibera) {
  const CasoPadrao casos[] = {
      {"embaralhado", nullptr, RegistroPadrao().cartao(kCartao), kSeisEQuatro, "411111******6420"},
      {"já claro no log", nullptr, RegistroPadrao().num_cartao_bruto(kCartao), kSeisEQuatro,
       "411111******6420"},
      {"prefixo B",
       nullptr,
       RegistroPadrao().num_cartao_bruto("B" + kCartao),
       {kCartao, 5, 4},
       "41111*******6420"},
      // Sem NUL no campo a leitura segue pela área da rede; o número do campo sai mascarado.
      {"20 dígitos",
       nullptr,
       RegistroPadrao().cartao(kCartao20),
       {kCartao20, 6, 4},
       "522222**********3333"},
      {"20 dígitos claros sem NUL",
       nullptr,
       RegistroPadrao().num_cartao_bruto(kCartao20).texto(CampoPadrao("area_rede").deslocamento, 12,
                                                          "000000001234"),
       {kCartao20, 6, 4},
       "522222**********3333000000001234"},
      {"BlocoFinal 6, rede 4, 407800",
       kBlocoFinal6,
       RegistroPadrao().cod_rede(4).cartao(kCartao407800),
       {kCartao407800, 6, 6},
       "407800****186420"},
      {"BlocoFinal 6, rede 125, 407800 de 20",
       kBlocoFinal6,
       RegistroPadrao().cod_rede(125).cartao(kCartao407800de20),
       {kCartao407800de20, 6, 6},
       "407800********793333"},
      {"BlocoFinal 6, rede 4, outro BIN", kBlocoFinal6,
       RegistroPadrao().cod_rede(4).cartao(kCartao), kSeisEQuatro, "411111******6420"},
      {"BlocoFinal 6, outra rede",
       kBlocoFinal6,
       RegistroPadrao().cod_rede(3).cartao(kCartao407800),
       {kCartao407800, 6, 4},
       "407800******6420"},
      {"rede 23 liberada",
       kLiberaClubCard,
       RegistroPadrao().cod_rede(23).cartao(kCartao),
       {kCartao, 16, 0},
       kCartao},
      {"rede 23 sem liberação", "[ConsultaCartao]\n23=11\n",
       RegistroPadrao().cod_rede(23).cartao(kCartao), kSeisEQuatro, "411111******6420"},
      {"liberação de outra rede", kLiberaClubCard, RegistroPadrao().cod_rede(3).cartao(kCartao),
       kSeisEQuatro, "411111******6420"},
      {"rede estendida 275",
       nullptr,
       RegistroPadrao().cod_rede_ext(275).cartao(kCartao),
       {kCartao, 3, 4},
       "411*********6420"},
      {"rede 23 liberada e estendida 275",
       kLiberaClubCard,
       RegistroPadrao().cod_rede(23).cod_rede_ext(275).cartao(kCartao),
       {kCartao, 3, 5},
       "411********86420"},
      // Registro inválido (empresa curta) gravado, porque DesprezaRegInvalido está desligado.
      {"registro inválido", nullptr, RegistroPadrao().cod_empresa("ABC").cartao(kCartao),
       kSeisEQuatro, "411111******6420"},
  };
  for (const CasoPadrao& caso : casos) {
    for (const bool separadores : {true, false}) {
      SCOPED_TRACE(std::string(caso.nome) + (separadores ? ", com separadores" : ", largura fixa"));
      Liberacao(caso.liberacao);
      inst.GravaLogPadrao("log/log_0914.dat", {caso.registro, caso.registro});
      const std::string escrito = Converte(separadores);
      // Na largura fixa a coluna tem 19 posições.
      const std::string coluna = separadores ? caso.coluna : caso.coluna.substr(0, 19);
      EXPECT_NE(escrito.find(coluna), std::string::npos) << escrito;
      EXPECT_FALSE(VazaCartao(escrito, caso.cartao)) << escrito;
    }
  }
}

TEST_F(CartoesTeste, LinhaStoneSempreMascaraOsSeisPrimeirosEOsQuatroUltimos) {
  struct Caso {
    const char* nome;
    RegistroStone registro;
    CartaoVisivel cartao;
    const char* coluna;
  };
  const Caso casos[] = {
      {"embaralhado", RegistroStone().cartao(kCartao), kSeisEQuatro, "411111******6420"},
      {"já claro", RegistroStone().st_cartao_bruto(kCartao), kSeisEQuatro, "411111******6420"},
      {"20 dígitos", RegistroStone().cartao(kCartao20), {kCartao20, 6, 4}, "522222**********3333"},
      {"registro inválido", RegistroStone().st_empresa("ABC").cartao(kCartao), kSeisEQuatro,
       "411111******6420"},
  };
  // A liberação da rede 23 não vale para o layout Stone.
  Liberacao(kLiberaClubCard);
  const std::vector<std::string> stone = {"-xx", "-xx", "-xx", "-xx", "-xx", "-xx", "-ss"};
  for (const Caso& caso : casos) {
    for (const bool separadores : {true, false}) {
      SCOPED_TRACE(std::string(caso.nome) + (separadores ? ", com separadores" : ", largura fixa"));
      inst.GravaLogStone("log/log_0914.265", {caso.registro, caso.registro});
      const std::string escrito = Converte(separadores, stone);
      EXPECT_NE(escrito.find(caso.coluna), std::string::npos) << escrito;
      EXPECT_FALSE(VazaCartao(escrito, caso.cartao)) << escrito;
    }
  }
}

// Registros que não viram linha também não deixam o número claro no registro corrente, que fica
// na memória depois da execução: o descartado (códigos 1 e 2) já foi mascarado, o incompleto do
// fim nem chega a ele.
TEST_F(CartoesTeste, RegistrosSemLinhaNaoDeixamOCartaoClaroNoRegistroCorrente) {
  for (const int codigo : {1, 2}) {
    SCOPED_TRACE(codigo);
    inst.GravaLogPadrao(
        "log/log_0914.dat",
        {RegistroPadrao(), RegistroPadrao(),
         RegistroPadrao().cod_trn(static_cast<std::uint8_t>(codigo)).cartao(kCartao)});
    EXPECT_FALSE(VazaCartao(Converte(true), kSeisEQuatro));
    EXPECT_EQ(CartaoNoRegistroCorrente(), "411111******6420");
  }

  const RegistroLog incompleto = RegistroPadrao().num_cartao_bruto(kCartao).nsu_tef("000099");
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao(), RegistroPadrao()});
  inst.GravaArquivo("log/log_0914.dat",
                    inst.Le("log/log_0914.dat") +
                        std::string(reinterpret_cast<const char*>(incompleto.bytes.data()), 100));
  EXPECT_FALSE(VazaCartao(Converte(true), kSeisEQuatro));
  EXPECT_FALSE(VazaCartao(CartaoNoRegistroCorrente(), kSeisEQuatro));
}

// A rede 23 liberada deixa o número claro no registro corrente depois da execução. Os pedidos
// seguintes do mesmo processo (um log Stone, um log só com um cabeçalho curto, um log só com
// registros descartados) não podem escrevê-lo em lugar nenhum.
TEST_F(CartoesTeste, CartaoLiberadoQueFicouNoRegistroCorrenteNaoVaiParaOPedidoSeguinte) {
  Liberacao(kLiberaClubCard);
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao().cod_rede(23).cartao(kCartao)});
  Converte(true);
  ASSERT_EQ(CartaoNoRegistroCorrente(), kCartao);

  const CartaoVisivel nenhum_digito{kCartao, 0, 0};
  ApagaArquivo(inst.Caminho("log/log_0914.dat"));
  ApagaArquivo(inst.Caminho("saida/log_0914.txt"));
  inst.GravaLogStone("log/log_0914.265", {RegistroStone(), RegistroStone()});
  EXPECT_FALSE(
      VazaCartao(Converte(true, {"-xx", "-xx", "-xx", "-xx", "-xx", "-xx", "-ss"}), nenhum_digito));

  inst.GravaArquivo("log/log_0914.dat", "CABECALHO");
  EXPECT_FALSE(VazaCartao(Converte(true), nenhum_digito));
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao().cod_trn(1).cod_rede(4)});
  EXPECT_FALSE(VazaCartao(Converte(false), nenhum_digito));
}

// Um pedido abandonado depois de gravar linhas (um log de empresa preso pelo servidor): o arquivo
// convertido sai do disco e as mensagens falam de caminhos, nunca de cartões.
TEST_F(CartoesTeste, PedidoAbandonadoNaoDeixaArquivoNemCartaoNasMensagens) {
  QUIRAMO_SO_POSIX(teste::kApagaAberto);
  Liberacao(nullptr);
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao().cartao(kCartao),
                                           RegistroPadrao().num_cartao_bruto(kCartao)});
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2));
  const std::optional<Arquivo> trava = Arquivo::AbreLeitura(
      inst.Caminho("log/empresas/00000002/log_0914.dat"), Compartilhamento::Exclusivo);
  ASSERT_TRUE(trava.has_value());

  const std::string escrito = Converte(true);
  EXPECT_FALSE(inst.Existe("saida/log_0914.txt"));
  EXPECT_FALSE(t.mensagens.mensagens.empty());
  EXPECT_FALSE(VazaCartao(escrito, kSeisEQuatro)) << escrito;
}

// O executável inteiro, com todas as regras num log só: nem o arquivo nem a saída de erro
// mostram mais do que cada regra libera.
TEST(CartoesExecutavel, NenhumaRegraVazaPeloExecutavel) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaIni("config/KavorLiberacao.ini", kBlocoFinal6);
  inst.GravaLogPadrao("log/log_0914.dat",
                      {RegistroPadrao().cartao(kCartao), RegistroPadrao().num_cartao_bruto(kCartao),
                       RegistroPadrao().num_cartao_bruto("B" + kCartao),
                       RegistroPadrao().cartao(kCartao20).cod_rede(23),
                       RegistroPadrao().cod_rede(4).cartao(kCartao407800),
                       RegistroPadrao().cod_rede_ext(275).cartao(kCartao),
                       RegistroPadrao().cod_trn(2).num_cartao_bruto(kCartao)});
  const auto antes = FotoDosArquivos(inst.Raiz());

  const ExecucaoQuiramo r =
      ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", "-d" + inst.Caminho("saida"), "-xs"});

  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, 0) << r.erro;
  std::string escrito = r.erro;
  for (const std::string& conteudo : ConteudosNovos(antes, FotoDosArquivos(inst.Raiz()))) {
    escrito += conteudo;
  }
  EXPECT_NE(escrito.find("407800****186420"), std::string::npos) << escrito;
  for (const CartaoVisivel& cartao :
       {kSeisEQuatro, CartaoVisivel{kCartao20, 6, 4}, CartaoVisivel{kCartao407800, 6, 6}}) {
    EXPECT_FALSE(VazaCartao(escrito, cartao)) << cartao.digitos << "\n" << escrito;
  }
}

}  // namespace
}  // namespace quiramo::teste
