#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "apoio_transacao.h"
#include "app/programa.h"
#include "support/extensoes_abc.h"
#include "support/instalacao.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;
using teste::ProgramaTeste;
using teste::RegistroPadrao;
using teste::Trn;

// Um arquivo de extensão de registros de tamanho fixo, com os campos que a regra consulta.
class Extensao {
 public:
  explicit Extensao(std::size_t tamanho) : arquivo_(tamanho) {}
  Extensao& Byte(std::size_t n, std::size_t deslocamento, std::uint8_t valor) {
    arquivo_.Registro(n)[deslocamento] = valor;
    return *this;
  }
  Extensao& U16(std::size_t n, std::size_t deslocamento, std::uint16_t valor) {
    teste::GravaU16(arquivo_.Registro(n), deslocamento, valor);
    return *this;
  }
  Extensao& Texto(std::size_t n, std::size_t deslocamento, std::string_view texto) {
    teste::GravaTexto(arquivo_.Registro(n), deslocamento, texto.size() + 1, texto);
    return *this;
  }
  std::string Bytes() const { return arquivo_.Bytes(); }

 private:
  teste::ArquivoRegistros arquivo_;
};

class TransacaoComExtensao : public ::testing::Test {
 protected:
  TransacaoComExtensao() : t_(inst_) {}

  // O arquivo de extensão do registro, como a execução o nomeia; vazio quando ela não nomeia
  // nenhum.
  std::string Nomeia(const RegistroLog& reg, const std::string& bytes_extensao,
                     const char* nome_arquivo = "log/ext_0914.005") {
    t_->atual.reg = reg;
    t_->atual.modo_entrada = {};
    t_->atual.NomeArqExtensao.clear();
    if (!bytes_extensao.empty()) {
      inst_.GravaArquivo(nome_arquivo, bytes_extensao);
      t_->atual.NomeArqExtensao = inst_.Caminho(nome_arquivo);
    }
    TrataTransacao(t_.Registro(), t_->atual);
    return std::string(t_->atual.campos.nome_trn.str());
  }

  InstalacaoTeste inst_;
  ProgramaTeste t_;
};

// Registros de 150 bytes: lidos só na rede estendida 257.
TEST_F(TransacaoComExtensao, ValorA) {
  const std::string arquivo = teste::ExtensaoA({{1, 34}, {2, 10}, {3, 1}});
  EXPECT_EQ(Nomeia(Trn(248, 7).cod_rede_ext(257).ind_reg_ext(1), arquivo), "CANCFTOF");
  EXPECT_EQ(Nomeia(Trn(249, 7).cod_rede_ext(257).ind_reg_ext(2), arquivo), "SAQUE");
  EXPECT_EQ(Nomeia(Trn(249, 7).cod_rede_ext(257).ind_reg_ext(3), arquivo), "CSALDOS");
  // O arquivo nomeado é de outra rede: sem a rede estendida 257 nada é lido.
  EXPECT_EQ(Nomeia(Trn(249, 7).ind_reg_ext(3), arquivo), "");
  EXPECT_EQ(Nomeia(Trn(248, 7).ind_reg_ext(1), arquivo), "");
  // Sem arquivo nomeado para o registro, o valor lido para o anterior não vale.
  EXPECT_EQ(Nomeia(Trn(249, 7).cod_rede_ext(257).ind_reg_ext(3), ""), "");
}

// Na rede 45 o valor C, lido depois do A, substitui o nome dado por ele. O mesmo arquivo
// serve aos dois leitores, cada um com seu tamanho de registro e seu número. O número do C
// inclui o byte 210, que é o byte baixo de cod_rede_ext: com a rede estendida 257 ele vale 1.
TEST_F(TransacaoComExtensao, ValorCDepoisDoA) {
  std::string arquivo(260 * 131, '\0');
  arquivo[1 * 150 + 32] = 5;     // registro A 1: "CSAQUE"
  arquivo[3 * 131 + 31] = 24;    // registro C 3: "CANRECCR"
  arquivo[259 * 131 + 31] = 24;  // registro C 256 + 3
  arquivo[258 * 131 + 31] = 99;  // registro C 256 + 2: nenhum nome
  const auto reg = [](std::uint8_t aux_c) { return Trn(249, 45).cod_aux_c(aux_c).ind_reg_ext(1); };
  EXPECT_EQ(Nomeia(reg(3), arquivo), "CANRECCR");
  EXPECT_EQ(Nomeia(reg(2), arquivo), "");
  EXPECT_EQ(Nomeia(reg(3).cod_rede_ext(257), arquivo), "CANRECCR");
  EXPECT_EQ(Nomeia(reg(2).cod_rede_ext(257), arquivo), "CSAQUE");
  EXPECT_EQ(Nomeia(reg(3), ""), "");
}

TEST_F(TransacaoComExtensao, OperacaoEConsultaDaRede124) {
  const std::string arquivo = teste::ExtensaoB({{1, 3, 20}, {2, 4, 10}});
  EXPECT_EQ(Nomeia(Trn(112, 124).ind_reg_ext(1), arquivo), "CONSCSPC");
  EXPECT_EQ(Nomeia(Trn(112, 124).ind_reg_ext(2), arquivo), "CONSCDET");
  EXPECT_EQ(Nomeia(Trn(240, 124).ind_reg_ext(1), arquivo), "CONSPTOS");
  EXPECT_EQ(Nomeia(Trn(240, 124).ind_reg_ext(2), arquivo), "RESGPTOS");
  EXPECT_EQ(Nomeia(Trn(240, 124).ind_reg_ext(2), ""), "");
}

// Registro Cielo: 2314 bytes, indicador no byte 96, operação no 147, modo de entrada no 149.
TEST_F(TransacaoComExtensao, RegistroCielo) {
  const std::string arquivo = Extensao(2314)
                                  .Texto(1, 149, "051")
                                  .Byte(1, 96, 1)
                                  .Byte(1, 147, 33)
                                  .Texto(2, 149, "071")
                                  .Byte(2, 147, 3)
                                  .Byte(3, 147, 32)
                                  .Byte(4, 147, 2)
                                  .Bytes();
  const char* nome = "log/ext_0914.125";
  EXPECT_EQ(Nomeia(Trn(32, 125).byte(104, 'O').ind_reg_ext(1), arquivo, nome), "PGCARDEC");
  EXPECT_EQ(Nomeia(Trn(32, 125).ind_reg_ext(2), arquivo, nome), "CMPCTCTL");
  EXPECT_EQ(Nomeia(Trn(35, 125).ind_reg_ext(1), arquivo, nome), "CANCDECJ");
  EXPECT_EQ(Nomeia(Trn(56, 125).ind_reg_ext(1), arquivo, nome), "CREDIARI");
  EXPECT_EQ(Nomeia(Trn(220, 125).subtipo_trn(2).ind_reg_ext(2), arquivo, nome), "CANCARTD");
  EXPECT_EQ(Nomeia(Trn(220, 125).ind_reg_ext(4), arquivo, nome), "CMPCARTD");
  EXPECT_EQ(Nomeia(Trn(63, 125).ind_reg_ext(3), arquivo, nome), "SIMCREDI");
  EXPECT_EQ(Nomeia(Trn(63, 125).ind_reg_ext(4), arquivo, nome), "PARPRIVL");
  EXPECT_EQ(Nomeia(Trn(32, 125).ind_reg_ext(1), "", nome), "CMPCT");
  // O mesmo registro de extensão numa rede vizinha não é lido.
  EXPECT_EQ(Nomeia(Trn(56, 124).ind_reg_ext(1), arquivo, nome), "CMPCR");
  EXPECT_EQ(Nomeia(Trn(35, 126).ind_reg_ext(1), arquivo, nome), "CANCD");
}

// Redecard: o carnê lê registros de 324 bytes (marca no byte 76); o tipo de operação, de 387
// (byte 335). Sem cabeçalho que valha, valem esses tamanhos.
TEST_F(TransacaoComExtensao, RegistroRedecard) {
  const std::string carne = Extensao(324).Texto(0, 76, "1").Texto(1, 76, "1").Bytes();
  EXPECT_EQ(Nomeia(Trn(32, 5).ind_reg_ext(1).modo_entrada("051"), carne), "PAGTCARN");
  // ind_reg_ext 0 é a falta de registro de extensão.
  EXPECT_EQ(Nomeia(Trn(32, 5).ind_reg_ext(0).modo_entrada("051"), carne), "CMPCTDEC");
  EXPECT_EQ(Nomeia(Trn(32, 5).ind_reg_ext(1).modo_entrada("051"), ""), "CMPCTDEC");

  const std::string operacao = Extensao(387).U16(1, 335, 32).U16(2, 335, 33).Bytes();
  EXPECT_EQ(Nomeia(Trn(63, 5).ind_reg_ext(1), operacao), "SIMCREDI");
  EXPECT_EQ(Nomeia(Trn(56, 5).ind_reg_ext(2), operacao), "CREDIARI");
  EXPECT_EQ(Nomeia(Trn(63, 82).ind_reg_ext(1), operacao), "CONSPCRE");
}

// GetNetLac: registros de 336 bytes, tipo de operação no byte 298 e ajuste no 332.
TEST_F(TransacaoComExtensao, RegistroGetNetLac) {
  const std::string arquivo =
      Extensao(336).Byte(1, 332, '1').U16(2, 298, 33).U16(3, 298, 32).Bytes();
  const char* nome = "log/ext_0914.181";
  EXPECT_EQ(Nomeia(Trn(50, 181).ind_reg_ext(1), arquivo, nome), "CMPAJUST");
  EXPECT_EQ(Nomeia(Trn(50, 181).ind_reg_ext(2), arquivo, nome), "CMPCT");
  EXPECT_EQ(Nomeia(Trn(56, 181).ind_reg_ext(2), arquivo, nome), "CREDIARI");
  EXPECT_EQ(Nomeia(Trn(63, 181).ind_reg_ext(3), arquivo, nome), "SIMCREDI");
  EXPECT_EQ(Nomeia(Trn(50, 180).ind_reg_ext(1), arquivo, nome), "CMPCT");
}

// Elavon: registros de 336 bytes, carnê no byte 123.
TEST_F(TransacaoComExtensao, RegistroElavon) {
  const std::string arquivo = Extensao(336).Byte(1, 123, '1').Byte(2, 123, '0').Bytes();
  const char* nome = "log/ext_0914.207";
  EXPECT_EQ(Nomeia(Trn(32, 207).ind_reg_ext(1).modo_entrada("051"), arquivo, nome), "PAGTCARN");
  EXPECT_EQ(Nomeia(Trn(32, 207).ind_reg_ext(2).modo_entrada("051"), arquivo, nome), "CMPCTDEC");
  EXPECT_EQ(Nomeia(Trn(32, 208).ind_reg_ext(1).modo_entrada("051"), arquivo, nome), "CMPCTDEB");
}

// Vero: registros de 535 bytes, estado da pré-autorização no byte 332.
TEST_F(TransacaoComExtensao, RegistroVero) {
  const std::string arquivo =
      Extensao(535).Byte(1, 332, 0).Byte(2, 332, 2).Byte(3, 332, 4).Byte(4, 332, 1).Bytes();
  const char* nome = "log/ext_0914.021";
  EXPECT_EQ(Nomeia(Trn(18, 21).ind_reg_ext(1), arquivo, nome), "PPREAUT");
  EXPECT_EQ(Nomeia(Trn(18, 21).ind_reg_ext(2), arquivo, nome), "ESTORPRE");
  EXPECT_EQ(Nomeia(Trn(18, 21).ind_reg_ext(3), arquivo, nome), "ESTCAPTP");
  EXPECT_EQ(Nomeia(Trn(18, 21).ind_reg_ext(4), arquivo, nome), "PREAUTCN");
  EXPECT_EQ(Nomeia(Trn(18, 21).ind_reg_ext(1), "", nome), "PREAUTCN");
  EXPECT_EQ(Nomeia(Trn(18, 22).ind_reg_ext(1), arquivo, nome), "PREAUTCN");
}

// Sqcf: registros de 131 bytes numerados pelos bytes 209-210, tipo no byte 12. A execução não
// nomeia arquivo para a rede 141; aqui ele é dado para mostrar o leitor ligado à regra.
TEST_F(TransacaoComExtensao, RegistroSqcf) {
  const std::string arquivo = Extensao(131).Texto(2, 12, "A").Texto(3, 12, "R").Bytes();
  const char* nome = "log/ext_0914.141";
  EXPECT_EQ(Nomeia(Trn(194, 141).cod_aux_c(2), arquivo, nome), "ATIVPRES");
  EXPECT_EQ(Nomeia(Trn(194, 141).cod_aux_c(3), arquivo, nome), "RECAPRES");
  // Sem arquivo fica o nome base, que não vem do registro lido antes.
  EXPECT_EQ(Nomeia(Trn(194, 141).cod_aux_c(2), ""), "RECAPRES");
}

}  // namespace
}  // namespace quiramo
