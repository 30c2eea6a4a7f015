// Registros e arquivos de extensão de bytes aleatórios pela execução inteira: nome da extensão,
// decodificação, leitores das redes, montagem e gravação da linha, nos dois layouts. Semente fixa
// e poucos logs, para que rode em menos de um segundo; com os sanitizadores, qualquer leitura
// fora de um buffer derruba o teste. O cartão de teste nunca sai além do que a máscara deixa.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "apoio_seguranca.h"
#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "app/programa.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "support/arquivo_convertido.h"
#include "support/embaralhador.h"
#include "support/instalacao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

const std::string kCartao = "4111119753186420";

// As redes que nomeiam um arquivo de extensão e as que têm regra própria de cartão ou de leitura.
constexpr std::array<std::uint8_t, 20> kRedes = {3,   4,   5,   8,   21,  23,  41,  70,  122, 125,
                                                 146, 181, 186, 206, 207, 219, 221, 229, 249, 33};
constexpr std::array<std::int16_t, 11> kRedesExt = {0,   271, 275, 284, 296, 297,
                                                    302, 303, 308, 309, -1};
constexpr std::array<std::uint8_t, 12> kCodigosTrn = {32, 35, 48, 50, 54,  55,
                                                      56, 57, 58, 64, 240, 1};
constexpr const char* kExtensoes[] = {"005", "021", "070", "125", "146", "181", "186", "203", "207",
                                      "229", "271", "296", "297", "302", "303", "308", "309"};

class Sorteio {
 public:
  explicit Sorteio(unsigned semente) : gerador_(semente) {}
  int Ate(int maximo) { return std::uniform_int_distribution<int>(0, maximo)(gerador_); }
  bool Moeda() { return Ate(1) == 1; }
  template <typename T, std::size_t N>
  T Um(const std::array<T, N>& valores) {
    return valores[static_cast<std::size_t>(Ate(static_cast<int>(N) - 1))];
  }
  void Preenche(std::span<std::uint8_t> bytes) {
    for (auto& b : bytes) b = static_cast<std::uint8_t>(Ate(255));
  }
  std::string Bytes(std::size_t tamanho) {
    std::string texto(tamanho, '\0');
    for (char& c : texto) c = static_cast<char>(Ate(255));
    return texto;
  }

 private:
  std::mt19937 gerador_;
};

template <std::size_t N>
void CartaoSorteado(Sorteio& sorteio, ImagemRegistro<N>& reg, std::size_t deslocamento) {
  const auto campo = reg.Bytes().subspan(deslocamento, 20);
  switch (sorteio.Ate(2)) {
    case 0:
      EmbaralhaCartao(kCartao, campo);
      break;
    case 1:
      GravaTexto(reg.Bytes(), deslocamento, 20, kCartao);
      break;
    default:
      break;  // os bytes aleatórios do campo
  }
}

RegistroLog RegistroPadraoSorteado(Sorteio& sorteio) {
  RegistroLog reg;
  sorteio.Preenche(reg.Bytes());
  if (sorteio.Moeda())
    GravaTexto(reg.Bytes(), CampoPadrao("cod_terminal").deslocamento, 9, "PDV00001");
  if (sorteio.Moeda())
    GravaTexto(reg.Bytes(), CampoPadrao("cod_empresa").deslocamento, 9, "00000001");
  if (sorteio.Moeda()) GravaTexto(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 7, "000123");
  reg.bytes[CampoPadrao("cod_trn").deslocamento] = sorteio.Um(kCodigosTrn);
  if (sorteio.Ate(3) > 0) reg.bytes[CampoPadrao("cod_rede").deslocamento] = sorteio.Um(kRedes);
  if (sorteio.Ate(3) > 0)
    GravaU16(reg.Bytes(), CampoPadrao("cod_rede_ext").deslocamento,
             static_cast<std::uint16_t>(sorteio.Um(kRedesExt)));
  // Números de registro de extensão pequenos acham registros; os sorteados, o fim do arquivo.
  if (sorteio.Moeda())
    GravaU16(reg.Bytes(), CampoPadrao("ind_reg_ext").deslocamento,
             static_cast<std::uint16_t>(sorteio.Ate(4)));
  if (sorteio.Moeda())
    GravaU16(reg.Bytes(), CampoPadrao("cod_aux_c").deslocamento,
             static_cast<std::uint16_t>(sorteio.Ate(4)));
  if (sorteio.Moeda())
    GravaU16(reg.Bytes(), CampoPadrao("area_rede").deslocamento + 22,
             static_cast<std::uint16_t>(sorteio.Ate(4)));
  CartaoSorteado(sorteio, reg, CampoPadrao("num_cartao").deslocamento);
  return reg;
}

RegistroLogStone RegistroStoneSorteado(Sorteio& sorteio) {
  RegistroLogStone reg;
  sorteio.Preenche(reg.Bytes());
  if (sorteio.Moeda())
    GravaTexto(reg.Bytes(), CampoStone("st_terminal").deslocamento, 9, "PDV00001");
  if (sorteio.Moeda())
    GravaTexto(reg.Bytes(), CampoStone("st_empresa").deslocamento, 18, "00000001");
  GravaU16(reg.Bytes(), CampoStone("st_cod_trn").deslocamento, sorteio.Um(kCodigosTrn));
  CartaoSorteado(sorteio, reg, CampoStone("st_cartao").deslocamento);
  return reg;
}

// Os arquivos de extensão de todas as redes: vazios, curtos, com cabeçalho válido e tamanho de
// registro sorteado, só lixo, ou uma pasta no lugar.
void SorteiaExtensoes(Sorteio& sorteio, const InstalacaoTeste& inst) {
  constexpr std::array<std::size_t, 7> kTamanhos = {0, 1, 50, 201, 424, 2000, 9000};
  for (const char* extensao : kExtensoes) {
    const std::string relativo = std::string("log/ext_0914.") + extensao;
    fs::remove_all(inst.Caminho(relativo));
    if (sorteio.Ate(9) == 0) {
      inst.CriaPasta(relativo);
      continue;
    }
    std::string bytes = sorteio.Bytes(sorteio.Um(kTamanhos));
    if (bytes.size() >= 118 && sorteio.Moeda()) {
      bytes.replace(0, 9, std::string("14/09/26\0", 9));
      bytes.replace(9, 5, std::string("0200\0", 5));
    }
    inst.GravaArquivo(relativo, bytes);
  }
}

class FuzzConversaoTeste : public ::testing::Test {
 protected:
  FuzzConversaoTeste() : t(inst) {
    inst.CriaPasta("lst");
    inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=5\n");
    t.PreparaDia0914(inst, "lst/convertido.txt");
    t->ref.dados_adicionais = {"Doc Cancel",       "Valor Saque",        "Taxa de Servi\xe7o",
                               "Taxa de Embarque", "Terminal L\xf3gico", "Produtos da Compra"};
  }

  void SorteiaConfiguracao(Sorteio& sorteio) {
    Configuracao& c = t->opcoes.config;
    c.IncluirSeparadores = sorteio.Moeda();
    c.IncluirAnoLancamento = sorteio.Moeda();
    c.DesprezaRegInvalido = sorteio.Moeda();
    c.DataRedeLocal = sorteio.Ate(1);
    c.IncluirRedeAutoriz = sorteio.Moeda();
    c.IncluirCNPJ = sorteio.Moeda();
    c.Nsu_host_tam12 = sorteio.Moeda();
    inst.GravaIni("config/Converte.ini",
                  "[ConfNomeProd]\nAumentaTamNomeProduto=" + std::to_string(sorteio.Ate(1)) + "\n");
  }

  // Converte um log (já gravado) e devolve o arquivo convertido.
  template <typename Execucao>
  std::string Converte(Execucao execucao) {
    t.AbreConvertido();
    execucao(t.Contexto(), t->atual);
    return FechaELeConvertido(t);
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

TEST_F(FuzzConversaoTeste, RegistrosEExtensoesAleatoriosNuncaDerrubamNemVazamOCartao) {
  Sorteio sorteio(20260914);
  std::string convertido;
  for (int log = 0; log < 30; ++log) {
    SCOPED_TRACE(log);
    SorteiaConfiguracao(sorteio);
    SorteiaExtensoes(sorteio, inst);
    std::vector<RegistroLog> registros;
    for (int i = 0; i < 60; ++i) registros.push_back(RegistroPadraoSorteado(sorteio));
    inst.GravaLogPadrao("log/log_0914.dat", registros);
    t->opcoes.config.ModoStone = false;
    t->log.ArqLogAtual = inst.Caminho("log/log_0914.dat");
    convertido +=
        Converte([](const ContextoPedido& c, RegistroCorrente& atual) { Gera_txt(c, atual); });

    std::vector<RegistroLogStone> registros_stone;
    for (int i = 0; i < 20; ++i) registros_stone.push_back(RegistroStoneSorteado(sorteio));
    inst.GravaLogStone("log/log_0914.265", registros_stone);
    t->opcoes.config.ModoStone = true;
    t->log.ArqLogAtual = inst.Caminho("log/log_0914.265");
    convertido += Converte(
        [](const ContextoPedido& c, RegistroCorrente& atual) { Gera_txt_Stone(c, atual); });
  }
  // Os sorteios chegaram de fato às linhas, e o cartão mascarado está nelas.
  EXPECT_NE(convertido.find("411111******6420"), std::string::npos);
  EXPECT_FALSE(VazaCartao(convertido, {kCartao, 6, 4}));
  for (const auto& mensagem : t.mensagens.mensagens) {
    EXPECT_FALSE(VazaCartao(mensagem.second, {kCartao, 6, 4})) << mensagem.second;
  }
}

}  // namespace
}  // namespace quiramo::teste
