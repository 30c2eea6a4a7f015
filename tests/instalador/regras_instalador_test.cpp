// As regras do instalador do Windows que não dependem do Windows Installer: o horário da tarefa,
// a raiz da instalação do servidor TEF e a definição da tarefa diária.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "regras/escolhas.h"
#include "regras/horario_tarefa.h"
#include "regras/raiz_instalacao.h"
#include "regras/tarefa_diaria.h"
#include "support/pasta_temporaria.h"

namespace quiramo::instalador {
namespace {

// Only the failure messages use this narrow text; the comparisons themselves stay in wide strings.
std::string Estreito(const std::wstring& texto) {
  return std::filesystem::path(texto).string();
}

// A nullopt in the table means the text must be refused. The hour may have one or two digits and
// spaces around the text are ignored, but the minutes need exactly two digits: "6:00" passes,
// while "006:00" and "06:5" do not.
TEST(HorarioTarefa, SoHorasEMinutosDeUmDiaDeVerdade) {
  struct Caso {
    const wchar_t* texto;
    std::optional<Horario> esperado;
  } casos[] = {
      {L"06:00", Horario{6, 0}},   {L"6:00", Horario{6, 0}}, {L" 23:59 ", Horario{23, 59}},
      {L"0:00", Horario{0, 0}},    {L"24:00", std::nullopt}, {L"06:60", std::nullopt},
      {L"06:5", std::nullopt},     {L"0600", std::nullopt},  {L"6h", std::nullopt},
      {L"06:00:00", std::nullopt}, {L"", std::nullopt},      {L"-1:00", std::nullopt},
      {L"006:00", std::nullopt},   {L"06:0a", std::nullopt}, {L":30", std::nullopt},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(LeHorario(caso.texto), caso.esperado) << Estreito(caso.texto);
  }
  // Writing pads both parts to two digits, so a time typed as "6:00" comes back as "06:00".
  EXPECT_EQ(TextoHorario(Horario{6, 5}), L"06:05");
  EXPECT_EQ(TextoHorario(Horario{23, 0}), L"23:00");
}

// An accepted root starts with a drive and a backslash or with a server and a share. "C:kavor" is
// refused because Windows resolves it against the current folder of that drive, and "\kavor"
// because it names no drive. Outer spaces and quotes are dropped, slashes become backslashes, and
// "D:\" does not gain a second one.
TEST(RaizInstalacao, CaminhoCompletoDoWindowsComBarraNoFim) {
  struct Caso {
    const wchar_t* texto;
    std::optional<std::wstring> esperado;
  } casos[] = {
      {L"C:\\kavor", L"C:\\kavor\\"},
      {L"C:\\kavor\\", L"C:\\kavor\\"},
      {L"  \"D:\\Servidor TEF\"  ", L"D:\\Servidor TEF\\"},
      {L"c:/kavor", L"c:\\kavor\\"},
      {L"D:\\", L"D:\\"},
      {L"\\\\servidor\\kavor", L"\\\\servidor\\kavor\\"},
      {L"kavor", std::nullopt},
      {L"C:kavor", std::nullopt},
      {L"\\kavor", std::nullopt},
      {L"\\\\servidor", std::nullopt},
      {L"\\\\servidor\\", std::nullopt},
      {L"", std::nullopt},
      {L"\"\"", std::nullopt},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(NormalizaRaiz(caso.texto), caso.esperado) << Estreito(caso.texto);
  }
}

// O local registrado é a pasta do programa; a raiz é a de cima.
TEST(RaizInstalacao, RaizDaPastaDoProgramaRegistrada) {
  // The final backslash is optional on input and present in every result. A drive root or a bare
  // share has no folder above it that could be a root, hence the nullopt.
  struct Caso {
    const wchar_t* conv;
    std::optional<std::wstring> esperado;
  } casos[] = {
      {L"C:\\kavor\\conv\\", L"C:\\kavor\\"},
      {L"C:\\kavor\\conv", L"C:\\kavor\\"},
      {L"D:\\conv\\", L"D:\\"},
      {L"\\\\servidor\\kavor\\conv\\", L"\\\\servidor\\kavor\\"},
      {L"C:\\", std::nullopt},
      {L"\\\\servidor\\kavor\\", std::nullopt},
      {L"", std::nullopt},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(RaizDaPastaDoPrograma(caso.conv), caso.esperado) << Estreito(caso.conv);
  }
}

// The same folder is built up step by step, so each check differs from the previous one by a
// single change and the order of the steps matters.
TEST(RaizInstalacao, InstalacaoTemAsPastasLogEConfig) {
  teste::PastaTemporaria pasta;
  const std::filesystem::path raiz(pasta.Caminho());
  EXPECT_FALSE(PareceInstalacaoTef(raiz));
  std::filesystem::create_directory(raiz / "log");
  EXPECT_FALSE(PareceInstalacaoTef(raiz)) << "sem config";
  // Um arquivo com o nome da pasta não conta.
  std::ofstream(raiz / "config") << "x";
  EXPECT_FALSE(PareceInstalacaoTef(raiz)) << "config é arquivo";
  // The file has to go first, since a folder cannot be created under a name that a file already
  // holds.
  std::filesystem::remove(raiz / "config");
  std::filesystem::create_directory(raiz / "config");
  EXPECT_TRUE(PareceInstalacaoTef(raiz));
  EXPECT_FALSE(PareceInstalacaoTef(raiz / "log")) << "uma subpasta dela";
  EXPECT_FALSE(PareceInstalacaoTef(raiz / "nao-existe"));
}

// O que não depende das pastas existirem; a raiz de verdade é conferida pelo teste do Windows.
TEST(EscolhasInstalacao, RaizVaziaOuRelativaERecusadaComOMotivo) {
  for (const wchar_t* raiz : {L"", L"  ", L"\"\"", L"kavor", L"..\\kavor"}) {
    // The time is valid on purpose, so that the refusal can only come from the root.
    const auto conferidas = ConfereEscolhas(Pedido{raiz, L"06:00", false});
    // The wstring alternative carries the refusal message. The assertion stops the test here if it
    // is absent, because std::get would otherwise throw.
    ASSERT_TRUE(std::holds_alternative<std::wstring>(conferidas)) << Estreito(raiz);
    EXPECT_NE(std::get<std::wstring>(conferidas).find(L"C:\\kavor"), std::wstring::npos)
        << "a mensagem mostra como escrever";
  }
}

// There are three outcomes: a valid answer with a value, an empty text that is valid but holds no
// value, and an invalid text, also without a value. Callers need valido to tell the last two
// apart. Unlike the time, a leading space is not forgiven here.
TEST(EscolhasInstalacao, SimOuNaoDoAtalho) {
  EXPECT_EQ(LeSimNao(L"1").valor, true);
  EXPECT_EQ(LeSimNao(L"0").valor, false);
  EXPECT_TRUE(LeSimNao(L"").valido);
  EXPECT_FALSE(LeSimNao(L"").valor.has_value());
  for (const wchar_t* invalido : {L"sim", L"true", L"01", L" 1"}) {
    EXPECT_FALSE(LeSimNao(invalido).valido) << Estreito(invalido);
    EXPECT_FALSE(LeSimNao(invalido).valor.has_value()) << Estreito(invalido);
  }
}

TEST(TarefaDiaria, DefinicaoDiariaComoSystemComOScriptEOHorario) {
  // The folder name has an "&" so that the escaping is exercised in a real path, and the one-digit
  // month and day show the zero padding in 2026-09-05.
  const std::wstring xml = XmlTarefaDiaria(
      Horario{6, 30}, L"C:\\Lojas & Cia\\conv\\converte-dia-anterior.cmd", DataCivil{2026, 9, 5});
  // Only these fragments are required, so the rest of the XML may change freely. S-1-5-18 is the
  // fixed identifier of the Windows SYSTEM account, which does not vary with the system language
  // as account names can.
  for (const wchar_t* trecho : {
           L"<StartBoundary>2026-09-05T06:30:00</StartBoundary>",
           L"<DaysInterval>1</DaysInterval>",
           L"<UserId>S-1-5-18</UserId>",
           L"<Author>Instalador do Quiramo</Author>",
           L"<StartWhenAvailable>true</StartWhenAvailable>",
           L"<MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>",
           L"<Command>\"C:\\Lojas &amp; Cia\\conv\\converte-dia-anterior.cmd\"</Command>",
           L"C:\\Lojas &amp; Cia\\conv\\converte-dia-anterior.log",
           L"\u00e0s 06:30",
       }) {
    EXPECT_NE(xml.find(trecho), std::wstring::npos) << Estreito(trecho);
  }
  // Sem pasta inicial: o script vai sozinho para a dele, e o teste do script roda assim.
  EXPECT_EQ(xml.find(L"WorkingDirectory"), std::wstring::npos);
  // Todo "&" abre uma entidade.
  for (std::size_t i = xml.find(L'&'); i != std::wstring::npos; i = xml.find(L'&', i + 1)) {
    // Six characters are enough for the longest entities, "&quot;" and "&apos;"; near the end of
    // the text substr simply returns fewer.
    const std::wstring resto = xml.substr(i, 6);
    EXPECT_TRUE(resto.starts_with(L"&amp;") || resto.starts_with(L"&quot;") ||
                resto.starts_with(L"&lt;") || resto.starts_with(L"&gt;") ||
                resto.starts_with(L"&apos;"))
        << Estreito(resto);
  }
}

TEST(TarefaDiaria, EscapaOsCincoCaracteresDoXml) {
  // The "&" that starts an inserted entity must not be escaped again: "<" becomes "&lt;" and not
  // "&amp;lt;".
  EXPECT_EQ(EscapaXml(L"a&b<c>d\"e'f"), L"a&amp;b&lt;c&gt;d&quot;e&apos;f");
  // Backslashes and colons have no special meaning in XML, so an ordinary path passes through
  // unchanged.
  EXPECT_EQ(EscapaXml(L"C:\\kavor\\conv"), L"C:\\kavor\\conv");
}

}  // namespace
}  // namespace quiramo::instalador
