// O resumo do dia pelo executável: as contagens e as somas batem com o arquivo convertido do
// mesmo dia, e ele só lê a instalação.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "apoio_leitura.h"
#include "app/codigos_saida.h"
#include "platform/texto_cp1252.h"
#include "support/gerador.h"
#include "support/registros.h"

namespace quiramo::teste {
namespace {

// Empty pieces are kept, so the result has one element more than there are separators: "a;;b"
// split on ";" gives "a", "" and "b", and an empty text gives one empty piece. That is what lets
// the callers address columns by position. The separator must not be empty: find would then match
// at the same position forever.
std::vector<std::string> Separa(const std::string& texto, const std::string& separador) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find(separador, inicio)) != std::string::npos;
       inicio = fim + separador.size()) {
    partes.push_back(texto.substr(inicio, fim - inicio));
  }
  partes.push_back(texto.substr(inicio));
  return partes;
}

// Padding is trimmed on both sides of the closing quote: first the spaces after it, so that the
// quote is the last character, then those left inside, so "abc  " followed by blanks becomes abc.
// Leading spaces stay. The size test keeps a lone quote from counting as both the opening and the
// closing one.
std::string SemAspas(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"') {
    texto = texto.substr(1, texto.size() - 2);
  }
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// Dropping both kinds of separator turns "1.234,56" into 123456. This gives centavos only when the
// value carries two decimal places; "12" would count as 12 centavos. A text without digits makes
// stoll throw, which fails the test.
long long Centavos(std::string valor) {
  std::erase(valor, '.');
  std::erase(valor, ',');
  return std::stoll(valor);
}

// Por empresa e status: linhas e centavos.
using Somas = std::map<std::pair<std::string, std::string>, std::pair<long long, long long>>;

// As somas tiradas do arquivo convertido com separadores: empresa na coluna 1, status na 6,
// valor na 12.
Somas SomasDoConvertido(const std::string& caminho) {
  Somas somas;
  for (const std::string& linha : LinhasConvertidas(caminho)) {
    const std::vector<std::string> colunas = Separa(linha, "; ");
    // A new key starts at zero lines and zero centavos, because the map value-initializes it. A
    // line with fewer than 12 columns makes at() throw instead of being summed wrongly.
    auto& soma = somas[{SemAspas(colunas.at(0)), SemAspas(colunas.at(5))}];
    ++soma.first;
    soma.second += Centavos(SemAspas(colunas.at(11)));
  }
  return somas;
}

// The status sums use the same type as those taken from the converted file, so a single ==
// compares companies, statuses, line counts and centavos, and an entry present on only one side is
// a mismatch.
struct ResumoCsv {
  Somas por_status;                         // empresa "Total" fora
  std::map<std::string, long long> totais;  // item -> quantidade da linha "Total"
};

// The output is converted to CP1252 before it is split, so that the item names match the keys the
// tests write with escapes such as \xf3. Rows that are neither "Total" nor a "status: " item are
// ignored.
ResumoCsv LeCsv(const std::string& utf8) {
  ResumoCsv resumo;
  std::istringstream linhas(Utf8ParaCp1252(utf8));
  std::string linha;
  std::getline(linhas, linha);
  EXPECT_EQ(linha, "empresa;rede;item;quantidade;valor");
  while (std::getline(linhas, linha)) {
    const std::vector<std::string> c = Separa(linha, ";");
    EXPECT_EQ(c.size(), 5u) << linha;
    // EXPECT only records the failure, and ASSERT can't be used in a function that returns a
    // value, so the row is skipped here before c[3] and c[4] are read.
    if (c.size() != 5) continue;
    // Tested before the status prefix: a "Total" row that carries a status must not enter
    // por_status, where the converted file has no such company.
    if (c[0] == "Total") {
      resumo.totais[c[2]] = std::stoll(c[3]);
    } else if (c[2].starts_with("status: ")) {
      // The 8 is the length of "status: ". The key leaves out the network in c[1], so rows of the
      // same company and status under different networks add up, as they do in SomasDoConvertido.
      auto& soma = resumo.por_status[{c[0], c[2].substr(8)}];
      soma.first += std::stoll(c[3]);
      soma.second += Centavos(c[4]);
    }
  }
  return resumo;
}

// Os registros de um log padrão cuja empresa (9 bytes no deslocamento 185) não é `empresa`.
long long RegistrosDeOutraEmpresa(const std::string& log, const std::string& empresa) {
  constexpr std::size_t kRegistro = 214;
  constexpr std::size_t kEmpresa = 185;
  const std::string bytes = LeArquivoInteiro(log);
  long long outros = 0;
  // Starting at 214 skips the header, which takes the space of one record, and the upper bound
  // leaves out an incomplete record at the end.
  for (std::size_t inicio = kRegistro; inicio + kRegistro <= bytes.size(); inicio += kRegistro) {
    const std::string campo = bytes.substr(inicio + kEmpresa, 9);
    // The field ends at its first NUL; without one, find returns npos and all 9 bytes are
    // compared.
    if (campo.substr(0, campo.find('\0')) != empresa) ++outros;
  }
  return outros;
}

class ResumoTeste : public ::testing::Test {
 protected:
  ExecucaoQuiramo Roda(const std::vector<std::string>& args) {
    return ExecutaQuiramo(inst.PastaPrograma(), args);
  }
  // The extra lines land in the same [Configuracao] section, so each must end with its own line
  // break. IncluirSeparadores=1 is required by SomasDoConvertido, which splits the lines on "; ".
  void GravaConfiguracao(const std::string& extra) {
    inst.GravaIni("config/Configuracao.ini",
                  "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                      "\nIncluirSeparadores=1\nDesprezaRegInvalido=1\n" + extra);
  }

  InstalacaoTeste inst;
};

// A instalação gerada, mais um log numerado com um registro de cada motivo de descarte: o
// resumo e a conversão do modo configuração, com e sem -e, e no modo Stone.
TEST_F(ResumoTeste, ContagensESomasBatemComOConvertido) {
  OpcoesInstalacaoExemplo opcoes;
  opcoes.registros_por_log = 25;
  CriaInstalacaoExemplo(inst.Raiz(), opcoes);
  GeradorRegistrosStone stone(opcoes.semente + 265);
  GravaLogGerado(inst.Caminho("log/log_0914.265"), stone, 25, opcoes.empresas, opcoes.mmdd);
  // The checks below expect exactly 1 for four of the discard reasons, so the generated logs must
  // contribute none of them. Record 900005 is discarded only when -e asks for another company.
  inst.GravaLogPadrao(
      "log/log_0914.001",
      {RegistroPadrao().nsu_tef("900001").cod_trn(1),
       RegistroPadrao().nsu_tef("900002").cod_terminal(""),
       RegistroPadrao().nsu_tef("900003").cod_trn(3), RegistroPadrao().nsu_tef("90000X"),
       RegistroPadrao().nsu_tef("900005").cod_empresa("00000002"),
       RegistroPadrao().nsu_tef("900006").valor("12345")});
  GravaConfiguracao("");
  inst.CriaPasta("saida");
  // Three generated logs of 25 records plus the six above: 81. The 25 Stone records are not part
  // of this total.
  const long long padrao_lidos = 3 * 25 + 6;

  struct Pedido {
    std::vector<std::string> extra;
    const char* descartado;  // o motivo que só este pedido tem
  } pedidos[] = {{{}, nullptr}, {{"-e00000001"}, "descartados: outra empresa"}};
  for (const Pedido& pedido : pedidos) {
    std::vector<std::string> conversao = {"-d0914", "-CONFIG"};
    conversao.insert(conversao.end(), pedido.extra.begin(), pedido.extra.end());
    ASSERT_EQ(Roda(conversao).codigo, kSaidaSucesso);
    // Taken after the conversion, which writes to the output folder, so that any difference found
    // later comes from the summary alone.
    const auto antes = FotografaPasta(inst.Raiz());
    std::vector<std::string> resumo = {"--resumo", "0914", "--csv"};
    resumo.insert(resumo.end(), pedido.extra.begin(), pedido.extra.end());
    const ExecucaoQuiramo r = Roda(resumo);
    ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);

    const ResumoCsv lido = LeCsv(r.saida);
    const Somas esperadas = SomasDoConvertido(inst.Caminho("saida/log_0914.txt"));
    EXPECT_EQ(lido.por_status, esperadas);
    long long linhas = 0;
    for (const auto& [chave, soma] : esperadas) linhas += soma.first;
    EXPECT_EQ(lido.totais.at("gravados"), linhas);
    EXPECT_EQ(lido.totais.at("descartados: c\xf3"
                             "digo 1 ou 2"),
              1);
    EXPECT_EQ(lido.totais.at("descartados: terminal vazio"), 1);
    EXPECT_EQ(lido.totais.at("descartados: TRN NOVA"), 1);
    EXPECT_EQ(lido.totais.at("descartados: inv\xe1lido"), 1);
    long long descartados = 0;
    for (const auto& [item, quantidade] : lido.totais) {
      if (item.starts_with("descartados: ")) descartados += quantidade;
    }
    // Every discard reason is summed, including those not checked by name, so a record read but
    // counted nowhere, or counted twice, breaks the equality.
    EXPECT_EQ(lido.totais.at("lidos"), lido.totais.at("gravados") + descartados);
    if (pedido.descartado == nullptr) {
      EXPECT_EQ(lido.totais.at("lidos"), padrao_lidos);
      EXPECT_EQ(lido.totais.at("descartados: outra empresa"), 0);
    } else {
      // A empresa 00000001 não tem pasta: só a pasta principal é lida, e nela cada registro de
      // outra empresa é descartado.
      EXPECT_EQ(lido.totais.at("lidos"), 25 + 6);
      // The helper counts only log_0914.dat; the 1 added is record 900005 of log_0914.001.
      EXPECT_EQ(lido.totais.at(pedido.descartado),
                RegistrosDeOutraEmpresa(inst.Caminho("log/log_0914.dat"), "00000001") + 1);
    }
  }

  // Rewriting the configuration switches both commands to the Stone log: the conversion now writes
  // Log_Stone_0914.txt, and only the 25 records of the .265 log are read.
  GravaConfiguracao("Rede_Especifica=265\n");
  ASSERT_EQ(Roda({"-d0914", "-CONFIG"}).codigo, kSaidaSucesso);
  const ExecucaoQuiramo r = Roda({"--resumo", "0914", "--csv"});
  ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  const ResumoCsv lido = LeCsv(r.saida);
  EXPECT_EQ(lido.por_status, SomasDoConvertido(inst.Caminho("saida/Log_Stone_0914.txt")));
  EXPECT_EQ(lido.totais.at("lidos"), 25);
}

TEST_F(ResumoTeste, DiaSemLogDizQueNadaFoiAchado) {
  GravaConfiguracao("");
  // A log of the day before shows that the search goes by the day asked for, not by whether the
  // folder has any log.
  inst.GravaLogPadrao("log/log_0913.dat", {RegistroPadrao(), RegistroPadrao()});
  const auto antes = FotografaPasta(inst.Raiz());
  const ExecucaoQuiramo r = Roda({"--resumo", "0914"});
  EXPECT_EQ(r.codigo, kSaidaNadaConvertido) << r.erro;
  EXPECT_NE(r.erro.find("Quiramo: Nenhum log [log_0914.*] foi achado em ["), std::string::npos)
      << r.erro;
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
}

// Um log numerado pela metade (o servidor ainda grava o último registro) fica fora do resumo
// como fica do arquivo convertido, e os dois dizem o mesmo log com o mesmo tamanho: os totais não
// passam pelos do dia inteiro.
TEST_F(ResumoTeste, LogNumeradoIncompletoAvisadoComoNaConversao) {
  GravaConfiguracao("");
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  inst.GravaLogPadrao("log/log_0914.003", RegistrosComNsu(300001, 2));
  // Header and two records take 3 × 214 = 642 bytes; the three extra ones make the 645 of the
  // warning.
  inst.GravaArquivo("log/log_0914.003", inst.Le("log/log_0914.003") + "xyz");
  // The text stops at "ficou fora " because the two commands end the sentence differently.
  const std::string aviso = "Quiramo: O log [" + inst.Caminho("log/log_0914.003") +
                            "] tem 645 bytes, que n\xe3o s\xe3o registros inteiros de 214 bytes "
                            "(o servidor pode estar gravando nele), e ficou fora ";

  const ExecucaoQuiramo conversao = Roda({"-d0914", "-CONFIG"});
  ASSERT_EQ(conversao.codigo, kSaidaSucesso) << conversao.erro;
  EXPECT_NE(conversao.erro.find(Cp1252ParaUtf8(aviso + "do arquivo convertido.\n")),
            std::string::npos)
      << conversao.erro;

  const ExecucaoQuiramo r = Roda({"--resumo", "0914", "--csv"});
  ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  // Compared whole, unlike the conversion's output above: the summary may print nothing besides
  // this warning.
  EXPECT_EQ(r.erro, Cp1252ParaUtf8(aviso + "do resumo, como fica do arquivo convertido.\n"));
  // Only the three records of log_0914.dat count; the two complete ones in the numbered log stay
  // out with it.
  EXPECT_EQ(LeCsv(r.saida).totais.at("lidos"), 3);
}

TEST_F(ResumoTeste, ParametrosRuinsRecusados) {
  GravaConfiguracao("");
  // In order: no day, a day whose month would be 14 (the format is month then day), two days, and
  // a day with three digits.
  const std::vector<std::string> ruins[] = {
      {"--resumo"}, {"--resumo", "1409"}, {"--resumo", "0914", "0915"}, {"--resumo", "914"}};
  for (const auto& args : ruins) {
    const ExecucaoQuiramo r = Roda(args);
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << args.back() << r.erro;
    EXPECT_TRUE(r.erro.starts_with("Quiramo: ")) << r.erro;
    EXPECT_EQ(r.saida, "");
  }
}

}  // namespace
}  // namespace quiramo::teste
