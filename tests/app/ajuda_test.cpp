// --help, --version e --ontem pelo executável, como um usuário de terminal os tenta: num servidor
// sem tela e de qualquer pasta.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/ajuda.h"
#include "app/codigos_saida.h"
#include "app/versao.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "platform/relogio.h"
#include "platform/texto_cp1252.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

TEST(Ajuda, SoUmParametroExatoPedeAjudaOuVersao) {
  struct Caso {
    std::vector<std::string> parametros;
    PedidoAjuda esperado;
  } casos[] = {
      {{"quiramo", "--help"}, PedidoAjuda::Ajuda},
      {{"quiramo", "-h"}, PedidoAjuda::Ajuda},
      {{"quiramo", "/?"}, PedidoAjuda::Ajuda},
      {{"quiramo", "--version"}, PedidoAjuda::Versao},
      {{"quiramo", "--ontem"}, PedidoAjuda::Ontem},
      // Outro parâmetro único abre a janela, e com dois a linha de comando converte.
      {{"quiramo", "-H"}, PedidoAjuda::Nenhum},
      {{"quiramo", "--HELP"}, PedidoAjuda::Nenhum},
      {{"quiramo", "-d0914"}, PedidoAjuda::Nenhum},
      {{"quiramo", "--help", "-d/tmp"}, PedidoAjuda::Nenhum},
      {{"quiramo", "-d0914", "--version"}, PedidoAjuda::Nenhum},
      {{"quiramo", "--ONTEM"}, PedidoAjuda::Nenhum},
      {{"quiramo", "--ontem", "-CONFIG"}, PedidoAjuda::Nenhum},
      {{"quiramo"}, PedidoAjuda::Nenhum},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(PedidoDeAjuda(caso.parametros), caso.esperado) << caso.parametros.back();
  }
}

TEST(Ajuda, VersaoDoProgramaEhADoProjeto) {
  EXPECT_STREQ(kVersaoPrograma, QUIRAMO_VERSAO_PROJETO);
}

// Rodado fora de uma instalação e sem tela: uma janela criada abortaria o processo.
TEST(Ajuda, ExecutavelRespondeSemTelaESaiComZero) {
  PastaTemporaria pasta;
  const std::string ajuda = Cp1252ParaUtf8(TextoAjuda());
  for (const char* parametro : {"--help", "-h", "/?"}) {
    const ExecucaoQuiramo r = ExecutaQuiramo(pasta.Caminho(), {parametro}, 60, true);
    ASSERT_TRUE(r.terminou) << parametro;
    EXPECT_EQ(r.codigo, kSaidaSucesso) << parametro << r.erro;
    EXPECT_EQ(r.saida, ajuda) << parametro;
    EXPECT_EQ(r.erro, "") << parametro;
  }
  const ExecucaoQuiramo versao = ExecutaQuiramo(pasta.Caminho(), {"--version"}, 60, true);
  EXPECT_EQ(versao.codigo, kSaidaSucesso) << versao.erro;
  EXPECT_EQ(versao.saida, "Quiramo 1.1.0.2\n");
}

// O dia que o script de agendamento converte: a virada do mês, do ano e o 29 de fevereiro.
TEST(Ajuda, OntemEhODiaAnteriorNaFormaDaPosicaoUm) {
  struct Caso {
    Data hoje;
    const char* esperado;
  } casos[] = {
      {{2026, 9, 15}, "0914\n"}, {{2026, 10, 1}, "0930\n"}, {{2027, 1, 1}, "1231\n"},
      {{2028, 3, 1}, "0229\n"},  {{2027, 3, 1}, "0228\n"},  {{2026, 12, 10}, "1209\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(TextoOntem(caso.hoje), caso.esperado) << FormataData(caso.hoje);
  }
}

TEST(Ajuda, ExecutavelDizOntemSemTelaEForaDaInstalacao) {
  PastaTemporaria pasta;
  const std::string antes = TextoOntem(RelogioSistema().Hoje());
  const ExecucaoQuiramo r = ExecutaQuiramo(pasta.Caminho(), {"--ontem"}, 60, true);
  const std::string depois = TextoOntem(RelogioSistema().Hoje());
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  // Um teste que roda à meia-noite vê um dos dois.
  EXPECT_TRUE(r.saida == antes || r.saida == depois) << r.saida;
  EXPECT_EQ(r.erro, "");
}

// Quem abre a construção sem janelas lê exemplos que pode digitar neste sistema: no Windows,
// nenhuma pasta com "/" (que o cmd leria como chave).
TEST(Ajuda, ExemplosDaConstrucaoSemJanelasComAsPastasDesteSistema) {
  const std::string texto = TextoConverteSemJanela();
  const char estrangeiro = kSeparador == '/' ? '\\' : '/';
  EXPECT_EQ(texto.find(estrangeiro), std::string::npos) << texto;
  EXPECT_NE(texto.find(std::string("-d") + kExemploPastaSaida + " "), std::string::npos) << texto;
  EXPECT_NE(texto.find(kExemploPastaConv), std::string::npos) << texto;
}

// O número que começa `linha` logo depois de `prefixo` e vem seguido de `depois` (o fim da linha
// quando `depois` é vazio); vazio quando a linha não tem essa forma.
std::optional<int> CodigoNaLinha(const std::string& linha, const std::string& prefixo,
                                 const std::string& depois) {
  if (!linha.starts_with(prefixo)) return std::nullopt;
  const std::size_t inicio = prefixo.size();
  std::size_t fim = inicio;
  while (fim < linha.size() && std::isdigit(static_cast<unsigned char>(linha[fim]))) ++fim;
  if (fim == inicio) return std::nullopt;
  const std::string resto = linha.substr(fim);
  if (depois.empty() ? !resto.empty() : !resto.starts_with(depois)) return std::nullopt;
  return std::stoi(linha.substr(inicio, fim - inicio));
}

// Os códigos de uma tabela de documentação: as linhas `prefixo` + número + `depois` que vêm depois
// da linha que começa por `inicio`, até a primeira que `fim` reconhece.
template <typename Fim>
std::set<int> CodigosDocumentados(const std::string& arquivo, const std::string& inicio,
                                  const std::string& prefixo, const std::string& depois, Fim fim) {
  std::ifstream entrada(std::string(QUIRAMO_FONTES) + "/" + arquivo);
  EXPECT_TRUE(entrada) << arquivo;
  std::set<int> codigos;
  bool na_tabela = false;
  for (std::string linha; std::getline(entrada, linha);) {
    if (!na_tabela) {
      na_tabela = linha.starts_with(inicio);
      continue;
    }
    if (fim(linha)) break;
    if (const auto codigo = CodigoNaLinha(linha, prefixo, depois)) codigos.insert(*codigo);
  }
  return codigos;
}

// A tabela de códigos da ajuda sai da mesma lista que o enum; o README, a página de manual, o
// guia do agendamento (o que o monitoramento faz com cada código), a página do Windows e o script
// da tarefa diária a repetem e têm de ter os mesmos códigos.
TEST(Ajuda, CodigosDeSaidaNaAjudaNoReadmeENoManual) {
  const std::string ajuda = TextoAjuda();
  std::set<int> do_codigo;
  for (const DescricaoCodigoSaida& linha : DescricoesCodigosSaida()) {
    do_codigo.insert(linha.codigo);
    EXPECT_NE(ajuda.find("  " + std::to_string(linha.codigo) + "  " + linha.significado + "\n"),
              std::string::npos)
        << linha.codigo;
  }
  EXPECT_EQ(
      CodigosDocumentados("README.md",
                          "| C\xc3\xb3"
                          "digo de sa\xc3\xad"
                          "da |",
                          "| ", " |", [](const std::string& l) { return !l.starts_with("|"); }),
      do_codigo);
  EXPECT_EQ(
      CodigosDocumentados("docs/quiramo.1",
                          ".SH C\xc3\x93"
                          "DIGOS DE SA\xc3\x8d"
                          "DA",
                          ".B ", "", [](const std::string& l) { return l.starts_with(".SH"); }),
      do_codigo);
  EXPECT_EQ(
      CodigosDocumentados("docs/agendamento.md",
                          "| C\xc3\xb3"
                          "digo |",
                          "| ", " |", [](const std::string& l) { return !l.starts_with("|"); }),
      do_codigo);
  EXPECT_EQ(CodigosDocumentados("docs/windows/quiramo-leia-me.html",
                                "<h2>C\xc3\xb3"
                                "digos de sa\xc3\xad"
                                "da",
                                "<tr><td>", "</td>",
                                [](const std::string& l) { return l.starts_with("</table>"); }),
            do_codigo);
  EXPECT_EQ(CodigosDocumentados("docs/windows/converte-dia-anterior.cmd",
                                "rem O codigo de saida do quiramo", "rem   ", "  ",
                                [](const std::string& l) { return !l.starts_with("rem"); }),
            do_codigo);
}

}  // namespace
}  // namespace quiramo::teste
