/*
 * Checks what ArquivoIni reads from an INI file and, byte for byte, what an edit leaves on disk. A
 * typical test writes a file through the fixture, then goes one of two ways: it loads an
 * ArquivoIni, queries or changes it and calls Salva, or it calls the one-shot functions, which
 * take the path and do the whole read or change in one call. Comparing whole files rather than
 * single values is what shows that comments, line ends and untouched keys survive. Tests that
 * depend on name case or on permission bits start with QUIRAMO_SO_POSIX.
 */
#include "platform/arquivo_ini.h"

#include <dirent.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/instalacao.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

// gtest builds a new fixture object for each test, so inst and the files written through it are
// not carried over from one test to the next. Grava hands its bytes over as they are, which
// matters here because many tests are about the exact line ends and the text encoding.
class ArquivoIniTeste : public ::testing::Test {
 protected:
  std::string Caminho() const { return inst.Caminho("config/Configuracao.ini"); }
  void Grava(std::string_view bytes) const { inst.GravaArquivo("config/Configuracao.ini", bytes); }
  std::string Conteudo() const { return inst.Le("config/Configuracao.ini"); }

  teste::InstalacaoTeste inst;
};

// One sample shared by the table of reads and by the test that replaces values, so a line changed
// here has to be changed in both. Spaces, tabs and quotes are part of the cases. In "Servi\xe7o"
// the hex escape ends only because "o" is not a hex digit; a letter from a to f in its place would
// be swallowed by the escape.
constexpr const char* kConfiguracao =
    "; gerado pelo servidor\r\n"
    "[Configuracao]\r\n"
    "PathArqDestino = C:\\kavor\\lst   \r\n"
    "Empresa=\r\n"
    "  IncluirSeparadores\t=\t1\r\n"
    "Aspas=\"  com espacos  \"\r\n"
    "Simples='x'\r\n"
    "SoUmaAspa=\"abc\r\n"
    "Misturadas=\"abc'\r\n"
    "Igual=a=b\r\n"
    "Duplicada=primeira\r\n"
    "Duplicada=segunda\r\n"
    ";Comentada=1\r\n"
    "Taxa de Servi\xe7o=3\r\n"
    "\r\n"
    "[ Outra ]\r\n"
    "Chave=outra\r\n";

TEST_F(ArquivoIniTeste, LeValoresAparadosSemCaixaComPadroes) {
  Grava(kConfiguracao);
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  struct Caso {
    const char* secao;
    const char* chave;
    const char* esperado;
  };
  // Trimming comes before the quotes are taken off, so spaces inside quotes survive. Only a
  // matching pair is removed: "abc with one quote, or with two different ones, keeps them. The
  // first "=" splits the line, so Igual=a=b gives "a=b". Accented names are looked up with the
  // same \xe7 byte, since only the ASCII letters change case in these cases.
  const Caso casos[] = {
      {"Configuracao", "PathArqDestino", "C:\\kavor\\lst"},
      {"CONFIGURACAO", "patharqdestino", "C:\\kavor\\lst"},
      {"Configuracao", "Empresa", ""},
      {"Configuracao", "IncluirSeparadores", "1"},
      {"Configuracao", "Aspas", "  com espacos  "},
      {"Configuracao", "Simples", "x"},
      {"Configuracao", "SoUmaAspa", "\"abc"},
      {"Configuracao", "Misturadas", "\"abc'"},
      {"Configuracao", "Igual", "a=b"},
      {"Configuracao", "Duplicada", "primeira"},
      {"Configuracao", "Comentada", "padrao"},
      {"Configuracao", ";Comentada", "padrao"},
      {"Configuracao", "TAXA DE SERVI\xe7O", "3"},
      {"Configuracao", "Chave", "padrao"},  // é de outra seção
      {"Outra", "Chave", "outra"},
      {"Nenhuma", "Chave", "padrao"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(ini.LeTexto(caso.secao, caso.chave, "padrao"), caso.esperado)
        << caso.secao << "/" << caso.chave;
  }
  // Le tells a missing key (no value) from a key that is present but empty, a difference LeTexto
  // can only show through its default.
  EXPECT_FALSE(ini.Le("Configuracao", "Nada"));
  EXPECT_EQ(ini.Le("Configuracao", "Empresa"), "");
  EXPECT_TRUE(ini.TemSecao("outra"));
  EXPECT_FALSE(ini.TemSecao("Nenhuma"));
  EXPECT_EQ(LeTextoIni(inst.Caminho("CONFIG/configuracao.INI"), "Outra", "Chave", ""), "outra");
}

TEST_F(ArquivoIniTeste, LeInteiroAceitaSoSinalEDigitos) {
  // The number must take up the whole value after trimming and unquoting: " -42 " and "5" in
  // quotes are read, while 12abc and 1.5 give the default instead of 12 or 1. Values just outside
  // the int range give the default too, so 2147483648 is -1 here, neither wrapped nor clamped.
  Grava(
      "[ConfNomeProd]\n"
      "Um=1\nNegativo= -42 \nPositivo=+7\nZeros=007\nLetras=12abc\nVazio=\nSoSinal=-\n"
      "Decimal=1.5\nMaximo=2147483647\nMinimo=-2147483648\nGrande=2147483648\n"
      "Enorme=99999999999999999999\nAspas=\"5\"\n");
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  struct Caso {
    const char* chave;
    int esperado;
  };
  // No key holds a real -1, so an expected -1 can only be the default. The minimum is written as
  // -2147483647 - 1 because the literal 2147483648 does not fit an int before the minus sign is
  // applied.
  const Caso casos[] = {
      {"Um", 1},
      {"Negativo", -42},
      {"Positivo", 7},
      {"Zeros", 7},
      {"Letras", -1},
      {"Vazio", -1},
      {"SoSinal", -1},
      {"Decimal", -1},
      {"Maximo", 2147483647},
      {"Minimo", -2147483647 - 1},
      {"Grande", -1},
      {"Enorme", -1},
      {"Aspas", 5},
      {"Falta", -1},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(ini.LeInteiro("ConfNomeProd", caso.chave, -1), caso.esperado) << caso.chave;
  }
  EXPECT_EQ(LeInteiroIni(Caminho(), "confnomeprod", "NEGATIVO", 0), -42);
}

// Um CR sozinho também termina a linha: no fim do arquivo ele ficava dentro do valor, e "5\r"
// não era número nem "1\r" ligava a chave.
TEST_F(ArquivoIniTeste, FinsDeLinhaCrLfLfCrESemFinalLeemIgual) {
  // The last variant mixes the ends on purpose: CR then CRLF after [A], and LF then CR after x=1,
  // each leave an empty line between two full ones. Empty lines must not end the section or show
  // up in LinhasSecao. The third one has no end at all on its last line.
  const char* variantes[] = {
      "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "[A]\nx=1\n[B]\ny=2\n",       "[A]\nx=1\r\n[B]\ny=2",
      "[A]\rx=1\r[B]\ry=2\r",         "[A]\r\nx=1\r\n[B]\r\ny=2\r", "[A]\r\r\nx=1\n\r[B]\ry=2  \r",
  };
  for (const char* texto : variantes) {
    Grava(texto);
    const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
    EXPECT_EQ(ini.LeTexto("A", "x", ""), "1") << texto;
    EXPECT_EQ(ini.LeTexto("B", "y", ""), "2") << texto;
    EXPECT_EQ(ini.LeInteiro("B", "y", -1), 2) << texto;
    EXPECT_EQ(ini.Secoes(), (std::vector<std::string>{"A", "B"})) << texto;
    EXPECT_EQ(ini.LinhasSecao("B"), (std::vector<std::string>{"y=2"})) << texto;
  }
}

// Gravar uma chave num arquivo de fins CR não junta linhas nem troca os fins que já estavam.
TEST_F(ArquivoIniTeste, GravarNumArquivoComCrMantemOsFinsDasOutrasLinhas) {
  Grava("[A]\rx=1\r[B]\ry=2\r");
  ASSERT_TRUE(GravaTextoIni(Caminho(), "A", "x", "3"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "B", "z", "4"));
  // The replaced line keeps its own CR, but the added one ends in CRLF.
  EXPECT_EQ(Conteudo(), "[A]\rx=3\r[B]\ry=2\rz=4\r\n");
  EXPECT_EQ(LeTextoIni(Caminho(), "B", "y", ""), "2");
}

TEST_F(ArquivoIniTeste, SecoesNaOrdemDoArquivoELinhasDeUmaSecao) {
  // Covers the lines that belong to no result: the key before the first header, the comment, the
  // blank lines, and everything under the second [geral], which counts as a repeat of [Geral]
  // because names ignore case.
  Grava(
      "solta=antes de qualquer secao\r\n"
      "[Geral]\r\nVersao=1\r\n"
      "[5]\r\nTipo_001=C\r\n"
      "[DadosAdicionais]\r\n"
      "  Taxa de Embarque = 9  \r\n"
      "; comentario\r\n"
      "\r\n"
      "   \t\r\n"
      "Doc Cancel=1\r\n"
      "linha sem igual\r\n"
      "[geral]\r\nOutra=2\r\n"
      "[125]\r\n");
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  EXPECT_EQ(ini.Secoes(), (std::vector<std::string>{"Geral", "5", "DadosAdicionais", "125"}));
  // Lines are trimmed only at the ends, so the spaces around "=" stay, unlike in a value read by
  // key. A line without "=" is still returned.
  EXPECT_EQ(ini.LinhasSecao("dadosadicionais"),
            (std::vector<std::string>{"Taxa de Embarque = 9", "Doc Cancel=1", "linha sem igual"}));
  EXPECT_TRUE(ini.LinhasSecao("125").empty());
  EXPECT_TRUE(ini.LinhasSecao("Nenhuma").empty());
  // Uma seção repetida: vale a primeira, como nas funções de perfil.
  EXPECT_EQ(ini.LinhasSecao("Geral"), (std::vector<std::string>{"Versao=1"}));
  EXPECT_EQ(ini.LeTexto("Geral", "Outra", "-"), "-");
}

TEST_F(ArquivoIniTeste, GravarTrocaOValorNoLugarEMantemOResto) {
  Grava(kConfiguracao);
  ASSERT_TRUE(GravaTextoIni(Caminho(), "CONFIGURACAO", "patharqdestino", "D:\\saida"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "Configuracao", "Duplicada", "nova"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "Configuracao", "Taxa de Servi\xe7o", "4"));
  std::string esperado = kConfiguracao;
  auto troca = [&](const std::string& de, const std::string& para) {
    // If the text to be replaced is not in the sample, find returns npos and replace throws
    // std::out_of_range, so a sample that has drifted apart from this test fails loudly.
    esperado.replace(esperado.find(de), de.size(), para);
  };
  // O nome da chave fica como estava no arquivo; só a linha trocada muda.
  troca("PathArqDestino = C:\\kavor\\lst   \r\n", "PathArqDestino=D:\\saida\r\n");
  troca("Duplicada=primeira\r\n", "Duplicada=nova\r\n");
  troca("Taxa de Servi\xe7o=3\r\n", "Taxa de Servi\xe7o=4\r\n");
  EXPECT_EQ(Conteudo(), esperado);
}

TEST_F(ArquivoIniTeste, ChaveNovaEntraDepoisDaUltimaLinhaDaSecao) {
  Grava(
      "[Configuracao]\r\n"
      "Empresa=1\r\n"
      "\r\n"
      "[Outra]\r\n"
      "x=1\r\n");
  ASSERT_TRUE(GravaTextoIni(Caminho(), "configuracao", "Rede_Especifica", "265"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "Outra", "y", "2"));
  // Rede_Especifica goes in before the blank line, not after it, so the gap between the two
  // sections stays where it was.
  EXPECT_EQ(Conteudo(),
            "[Configuracao]\r\n"
            "Empresa=1\r\n"
            "Rede_Especifica=265\r\n"
            "\r\n"
            "[Outra]\r\n"
            "x=1\r\n"
            "y=2\r\n");
}

TEST_F(ArquivoIniTeste, SecaoNovaVaiParaOFimComCrLf) {
  // The missing line end has to be added before the new header, or the file would hold "Doc
  // Cancel=1[ConfNomeProd]" as a single line.
  Grava("[DadosAdicionais]\r\nDoc Cancel=1");  // sem fim de linha na última
  ASSERT_TRUE(GravaTextoIni(Caminho(), "ConfNomeProd", "AumentaTamNomeProduto", "1"));
  EXPECT_EQ(Conteudo(),
            "[DadosAdicionais]\r\nDoc Cancel=1\r\n"
            "[ConfNomeProd]\r\nAumentaTamNomeProduto=1\r\n");
}

TEST_F(ArquivoIniTeste, ArquivoSoComLfGanhaLinhasNovasComLf) {
  Grava("[A]\nx=1\n");
  ASSERT_TRUE(GravaTextoIni(Caminho(), "A", "y", "2"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "B", "z", "3"));
  EXPECT_EQ(Conteudo(), "[A]\nx=1\ny=2\n[B]\nz=3\n");
}

TEST_F(ArquivoIniTeste, RemoveChaveESecaoSemTocarNoResto) {
  Grava(
      "; topo\r\n"
      "[Configuracao]\r\n"
      "GerarAutomaticamente=1\r\n"
      "HorarioAutomatico=10:00:00\r\n"
      "; fica\r\n"
      "gerarautomaticamente=repetida\r\n"
      "[DadosAdicionais]\r\n"
      "Doc Cancel=1\r\n"
      "\r\n"
      "[ConfNomeProd]\r\n"
      "AumentaTamNomeProduto=1\r\n");
  // Removes every copy of the key in the section, whatever its case. If only the first went, the
  // later "repetida" line would become the value, and the read below would return it instead of
  // "-".
  ASSERT_TRUE(RemoveChaveIni(Caminho(), "CONFIGURACAO", "GerarAutomaticamente"));
  ASSERT_TRUE(RemoveSecaoIni(Caminho(), "dadosadicionais"));
  EXPECT_EQ(Conteudo(),
            "; topo\r\n"
            "[Configuracao]\r\n"
            "HorarioAutomatico=10:00:00\r\n"
            "; fica\r\n"
            "[ConfNomeProd]\r\n"
            "AumentaTamNomeProduto=1\r\n");
  EXPECT_EQ(LeTextoIni(Caminho(), "Configuracao", "GerarAutomaticamente", "-"), "-");

  // Remover o que não existe não é erro e não regrava.
  ASSERT_TRUE(RemoveChaveIni(Caminho(), "Configuracao", "Nada"));
  ASSERT_TRUE(RemoveSecaoIni(Caminho(), "Nada"));
  // Removing from a file that does not exist also succeeds, and must not create it.
  EXPECT_TRUE(RemoveChaveIni(inst.Caminho("config/Converte.ini"), "DadosAdicionais", "x"));
  EXPECT_FALSE(inst.Existe("config/Converte.ini"));
}

TEST_F(ArquivoIniTeste, ReconstruirUmaSecaoComoODialogoFaz) {
  inst.GravaIni("config/Converte.ini",
                "[DadosAdicionais]\nValor Saque=1\n\n[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  ArquivoIni ini = ArquivoIni::Carrega(inst.Caminho("config/Converte.ini"));
  // The section is emptied first so that fields no longer in use, such as Valor Saque, do not
  // linger. GravaTexto then creates it again at the end of the file, after [ConfNomeProd], and
  // keeps the fields in the order of the calls.
  ini.RemoveSecao("DadosAdicionais");
  const char* campos[] = {"Doc Cancel", "Taxa de Servi\xe7o"};
  for (int i = 0; i < 2; ++i) ini.GravaTexto("DadosAdicionais", campos[i], std::to_string(i + 1));
  ASSERT_TRUE(ini.Salva());
  // A linha vazia que separava as seções era da seção removida e saiu com ela.
  EXPECT_EQ(inst.Le("config/Converte.ini"),
            "[ConfNomeProd]\r\nAumentaTamNomeProduto=1\r\n"
            "[DadosAdicionais]\r\nDoc Cancel=1\r\nTaxa de Servi\xe7o=2\r\n");
  EXPECT_EQ(ArquivoIni::Carrega(inst.Caminho("config/Converte.ini")).LinhasSecao("DadosAdicionais"),
            (std::vector<std::string>{"Doc Cancel=1", "Taxa de Servi\xe7o=2"}));
}

TEST_F(ArquivoIniTeste, ArquivoQueNaoExisteLeVazioENasceNaPrimeiraGravacao) {
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  EXPECT_TRUE(ini.Secoes().empty());
  EXPECT_EQ(ini.LeTexto("Configuracao", "Empresa", "padrao"), "padrao");
  EXPECT_EQ(LeInteiroIni(Caminho(), "Configuracao", "Empresa", 3), 3);

  ASSERT_TRUE(GravaTextoIni(Caminho(), "Configuracao", "PathArqDestino", "C:\\lst"));
  ASSERT_TRUE(GravaTextoIni(Caminho(), "Configuracao", "IncluirSeparadores", "1"));
  EXPECT_EQ(Conteudo(), "[Configuracao]\r\nPathArqDestino=C:\\lst\r\nIncluirSeparadores=1\r\n");

  // The file is created when needed, but not the folder that should hold it.
  EXPECT_FALSE(GravaTextoIni(inst.Caminho("nao_existe/x.ini"), "A", "b", "c"));
}

TEST_F(ArquivoIniTeste, GravaNoArquivoQueJaExisteEmOutraCaixa) {
  // The check that Converte.ini does not exist only makes sense where names differing in case are
  // different files.
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaIni("config/CONVERTE.INI", "[DadosAdicionais]\nDoc Cancel=1\n");
  ASSERT_TRUE(
      GravaTextoIni(inst.Caminho("config/Converte.ini"), "DadosAdicionais", "Valor Saque", "2"));
  EXPECT_FALSE(inst.Existe("config/Converte.ini"));
  EXPECT_EQ(inst.Le("config/CONVERTE.INI"),
            "[DadosAdicionais]\r\nDoc Cancel=1\r\nValor Saque=2\r\n");
}

std::vector<std::string> NomesNaPasta(const std::string& pasta) {
  std::vector<std::string> nomes;
  DIR* dir = ::opendir(pasta.c_str());
  // A folder that cannot be opened gives an empty list. readdir promises no order, so compare the
  // result directly only when a single name is expected, as below.
  while (const dirent* e = dir ? ::readdir(dir) : nullptr) {
    const std::string nome = e->d_name;
    if (nome != "." && nome != "..") nomes.push_back(nome);
  }
  if (dir) ::closedir(dir);
  return nomes;
}

TEST_F(ArquivoIniTeste, SalvarMantemAsPermissoesENaoDeixaTemporarios) {
  QUIRAMO_SO_POSIX(teste::kPermissoes);
  Grava("[Configuracao]\r\nEmpresa=1\r\n");
  ASSERT_EQ(::chmod(Caminho().c_str(), 0640), 0);
  ASSERT_TRUE(GravaTextoIni(Caminho(), "Configuracao", "Empresa", "2"));
  struct stat info {};
  ASSERT_EQ(::stat(Caminho().c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode also carries, and leaves the permissions to
  // compare with 0640.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(NomesNaPasta(inst.Caminho("config")), (std::vector<std::string>{"Configuracao.ini"}));
}

TEST_F(ArquivoIniTeste, ArquivoQueExisteMasNaoPodeSerLidoNaoESobrescrito) {
  // Uma pasta no lugar do arquivo: existe, mas a leitura falha.
  inst.CriaPasta("config/Configuracao.ini");
  // The file inside the folder lets the end of the test show that the refused writes left the
  // folder and its content alone.
  inst.GravaArquivo("config/Configuracao.ini/dentro", "x");
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  EXPECT_FALSE(ini.Legivel());
  EXPECT_EQ(ini.LeTexto("Configuracao", "Empresa", "padrao"), "padrao");
  EXPECT_FALSE(ini.Salva());
  EXPECT_FALSE(GravaTextoIni(Caminho(), "Configuracao", "Empresa", "1"));
  EXPECT_FALSE(RemoveSecaoIni(Caminho(), "Configuracao"));
  EXPECT_EQ(inst.Le("config/Configuracao.ini/dentro"), "x");
}

// O que os editores gravam. A marca de UTF-8 à frente não é parte do nome da seção, e o texto
// UTF-8 depois dela é lido em Windows-1252 e volta a UTF-8, com a marca, quando o arquivo é salvo.
TEST_F(ArquivoIniTeste, MarcaDeUtf8EPuladaEVoltaAoSalvar) {
  Grava("\xef\xbb\xbf[Configuracao]\r\nPathArqDestino=C:\\relat\xc3\xb3rios\r\nEmpresa=1\r\n");
  ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  EXPECT_TRUE(ini.Legivel());
  // The two UTF-8 bytes C3 B3 are read as the single Windows-1252 byte F3. Saving makes the
  // opposite trip, so the E7 and E3 set below reach the disk as C3 A7 and C3 A3.
  EXPECT_EQ(ini.Le("Configuracao", "PathArqDestino"), "C:\\relat\xf3rios");
  EXPECT_EQ(ini.Secoes(), std::vector<std::string>{"Configuracao"});
  ini.GravaTexto("Configuracao", "Empresa", "a\xe7\xe3o");
  ASSERT_TRUE(ini.Salva());
  EXPECT_EQ(Conteudo(),
            "\xef\xbb\xbf[Configuracao]\r\nPathArqDestino=C:\\relat\xc3\xb3rios\r\n"
            "Empresa=a\xc3\xa7\xc3\xa3o\r\n");

  // Depois da marca, bytes que não são UTF-8 ficam como estão (e a marca continua).
  Grava("\xef\xbb\xbf[Configuracao]\r\nEmpresa=a\xe7\r\n");
  ini = ArquivoIni::Carrega(Caminho());
  EXPECT_EQ(ini.Le("Configuracao", "Empresa"), "a\xe7");
  ini.GravaTexto("Configuracao", "Nova", "1");
  ASSERT_TRUE(ini.Salva());
  EXPECT_EQ(Conteudo(), "\xef\xbb\xbf[Configuracao]\r\nEmpresa=a\xe7\r\nNova=1\r\n");
}

// Em UTF-16 (o "Unicode" do Bloco de Notas), com ou sem a marca, nenhuma chave seria achada:
// o arquivo é recusado, e nunca trocado por um salvo em cima.
TEST_F(ArquivoIniTeste, ArquivoEmUtf16ERecusadoENaoESobrescrito) {
  // Widens ASCII text by pairing each character with a zero byte: "[" becomes 5B 00 in
  // little-endian order and 00 5B in big-endian.
  const auto Utf16 = [](std::string_view marca, std::string_view texto, bool grande) {
    std::string bytes(marca);
    for (const char c : texto) {
      bytes += grande ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
  };
  const std::string texto = "[Configuracao]\r\nPathArqDestino=C:\\lst\r\n";
  // The last two inputs carry no mark, so the encoding has to be recognised from the bytes of the
  // text itself.
  for (const std::string& bytes : {Utf16("\xff\xfe", texto, false), Utf16("\xfe\xff", texto, true),
                                   Utf16("", texto, false), Utf16("", texto, true)}) {
    Grava(bytes);
    const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
    EXPECT_TRUE(ini.Utf16());
    EXPECT_FALSE(ini.Legivel());
    EXPECT_EQ(ini.Le("Configuracao", "PathArqDestino"), std::nullopt);
    EXPECT_FALSE(GravaTextoIni(Caminho(), "Configuracao", "Empresa", "1"));
    EXPECT_EQ(Conteudo(), bytes);
  }
  Grava(texto);
  EXPECT_FALSE(ArquivoIni::Carrega(Caminho()).Utf16());
}

// Como nas funções de perfil, um NUL termina o valor: o que vem depois dele não liga nada, nem
// aparece numa mensagem.
TEST_F(ArquivoIniTeste, NulTerminaOValor) {
  // The literals are split after \0 because an octal escape takes up to three digits: "\0265"
  // would be the byte \026 followed by "5". The length 78 counts the embedded NULs; without it the
  // string would stop at the first one, after 32 bytes.
  Grava(
      std::string("[Configuracao]\r\nRede_Especifica=\0"
                  "265\r\nEmpresa=12\0"
                  "34\r\n"
                  "[ConsultaCartao]\r\n23=1\0\r\n",
                  78));
  const ArquivoIni ini = ArquivoIni::Carrega(Caminho());
  EXPECT_EQ(ini.Le("Configuracao", "Rede_Especifica"), "");
  EXPECT_EQ(ini.Le("Configuracao", "Empresa"), "12");
  EXPECT_EQ(ini.Le("ConsultaCartao", "23"), "1");
  // The cut applies to whole lines as well: "34" is gone from Empresa, yet the lines after each
  // NUL are still read.
  EXPECT_EQ(ini.LinhasSecao("Configuracao"),
            (std::vector<std::string>{"Rede_Especifica=", "Empresa=12"}));
}

}  // namespace
}  // namespace quiramo
