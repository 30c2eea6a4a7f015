/*
 * Reads one day's logs through the conversion with a RastroResumo attached and prints what it
 * counted, as aligned text or CSV. ExecutaResumo parses the parameters, prepares the reading,
 * reads, and only then formats; a failure at any of these steps returns its exit code at once.
 * Both formats walk the same Grupos() map and add each group into a total of their own, so the
 * trace holds no total. The helpers only return strings, and the report is written in one go at
 * the end.
 */
#include "app/resumo.h"

#include <cstdio>
#include <string>
#include <variant>

#include "app/codigos_saida.h"
#include "app/driver_interno.h"
#include "app/driver_nomes.h"
#include "app/leitura_instalacao.h"
#include "app/programa.h"
#include "app/resumo_parametros.h"
#include "app/resumo_rastro.h"
#include "decoding/formatacao.h"
#include "platform/terminal.h"

namespace quiramo {

namespace {

// Os motivos na ordem de MotivoDescarte: o título da coluna do texto e o item do CSV.
struct ColunaMotivo {
  const char* titulo;
  const char* item;
};
// A row is matched to descartados[i] by position alone; a missing entry would still compile and
// leave null pointers. The first item is split after \xf3 because the "d" that follows is a hex
// digit and would be swallowed by the escape.
constexpr ColunaMotivo kColunasMotivos[kQuantidadeMotivos] = {
    {"1 ou 2",
     "descartados: c\xf3"
     "digo 1 ou 2"},
    {"Sem term.", "descartados: terminal vazio"},
    {"TRN NOVA", "descartados: TRN NOVA"},
    {"Inv\xe1lido", "descartados: inv\xe1lido"},
    {"Outra emp.", "descartados: outra empresa"},
};

constexpr const char* kTotal = "Total";

// Pads to `largura` but never cuts: a longer name pushes the following columns to the right
// instead of losing characters.
std::string Alinha(std::string texto, std::size_t largura, bool a_direita) {
  if (texto.size() >= largura) return texto;
  const std::string brancos(largura - texto.size(), ' ');
  return a_direita ? brancos + texto : texto + brancos;
}

std::string ValorTexto(long long centavos) {
  return FormataValor(std::to_string(centavos));
}

// Sem separador de milhar: é o número que uma planilha em português lê.
std::string ValorCsv(long long centavos) {
  std::string digitos = std::to_string(centavos);
  // Three digits leave at least one before the comma: 5 becomes "005" and then "0,05", while
  // 123456 gives "1234,56".
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  return digitos.substr(0, digitos.size() - 2) + "," + digitos.substr(digitos.size() - 2);
}

std::string LinhaContagem(const std::string& rede, const ContagemResumo& c) {
  std::string linha = "  " + Alinha(rede, 20, false) + Alinha(std::to_string(c.lidos), 8, true) +
                      Alinha(std::to_string(c.gravados), 10, true);
  for (const long long n : c.descartados) linha += Alinha(std::to_string(n), 11, true);
  return linha + "\n";
}

std::string LinhasStatus(const ContagemResumo& c) {
  std::string texto;
  for (const auto& [status, soma] : c.por_status) {
    texto += "      " + Alinha(status.empty() ? "(sem status)" : status, 16, false) +
             Alinha(std::to_string(soma.linhas), 8, true) +
             (soma.linhas == 1 ? " linha " : " linhas") +
             Alinha(ValorTexto(soma.centavos), 20, true) + "\n";
  }
  if (c.valores_ilegiveis > 0) {
    texto += "      " + std::to_string(c.valores_ilegiveis) +
             " linha(s) com valor que n\xe3o \xe9 n\xfamero, fora das somas\n";
  }
  return texto;
}

// The widths 20, 8, 10 and 11 must stay equal to those in LinhaContagem, or the titles drift off
// their numbers.
std::string Cabecalho() {
  std::string linha =
      "  " + Alinha("Rede", 20, false) + Alinha("Lidos", 8, true) + Alinha("Gravados", 10, true);
  for (const ColunaMotivo& coluna : kColunasMotivos) linha += Alinha(coluna.titulo, 11, true);
  return linha + "\n";
}

std::string Texto(const RastroResumo& rastro, const std::string& mmdd) {
  std::string texto = "Resumo do dia " + DiaMesDe(mmdd) +
                      ": registros lidos, gravados e descartados (por motivo), e valores "
                      "gravados por status\n";
  ContagemResumo total;
  std::string empresa_atual;
  bool primeira = true;
  for (const auto& [chave, contagem] : rastro.Grupos()) {
    // The map is ordered by company and then by network, so a change of company opens exactly one
    // block for it. `primeira` covers an empty company code in the first group, which equals the
    // initial empresa_atual and would otherwise get no heading.
    if (primeira || chave.first != empresa_atual) {
      texto += "\nEmpresa " + (chave.first.empty() ? std::string("(vazia)") : chave.first) + "\n" +
               Cabecalho();
      empresa_atual = chave.first;
      primeira = false;
    }
    texto += LinhaContagem(chave.second, contagem) + LinhasStatus(contagem);
    total.Soma(contagem);
  }
  texto += "\n" + std::string(kTotal) + "\n" + Cabecalho() + LinhaContagem("todas", total) +
           LinhasStatus(total);
  return texto;
}

std::string LinhasCsv(const std::string& empresa, const std::string& rede,
                      const ContagemResumo& c) {
  const std::string inicio = empresa + ";" + rede + ";";
  // Counts without an amount end in ";", which keeps the fifth field present but empty; only the
  // status rows fill it.
  std::string texto = inicio + "lidos;" + std::to_string(c.lidos) + ";\n" + inicio + "gravados;" +
                      std::to_string(c.gravados) + ";\n";
  for (std::size_t i = 0; i < kQuantidadeMotivos; ++i) {
    texto += inicio + kColunasMotivos[i].item + ";" + std::to_string(c.descartados[i]) + ";\n";
  }
  for (const auto& [status, soma] : c.por_status) {
    texto += inicio + "status: " + status + ";" + std::to_string(soma.linhas) + ";" +
             ValorCsv(soma.centavos) + "\n";
  }
  return texto;
}

// Formato longo (empresa, rede, item, quantidade, valor): uma tabela dinâmica da planilha monta
// dele qualquer cruzamento.
std::string Csv(const RastroResumo& rastro) {
  std::string texto = "empresa;rede;item;quantidade;valor\n";
  ContagemResumo total;
  for (const auto& [chave, contagem] : rastro.Grupos()) {
    texto += LinhasCsv(chave.first, chave.second, contagem);
    total.Soma(contagem);
  }
  // The total rows sit in the same table, with "Total" as company and an empty network; a pivot
  // over all rows counts everything twice unless they are filtered out.
  return texto + LinhasCsv(kTotal, "", total);
}

}  // namespace

int ExecutaResumo(Programa& ctx, std::FILE* saida) {
  const auto lidos = LeParametrosResumo(ctx.opcoes.linha.parametros);
  if (const auto* erro = std::get_if<std::string>(&lidos))
    return RecusaParametros(ctx.servicos, *erro);
  const ParametrosResumo& pedido = std::get<ParametrosResumo>(lidos);
  if (const auto erro =
          PreparaLeitura(ctx, {pedido.mmdd, pedido.empresa, pedido.sem_configuracao})) {
    return *erro;
  }

  RastroResumo rastro(ctx);
  // Os totais de um dia com um log numerado pela metade não são os do dia inteiro: o aviso diz.
  if (const auto erro = LeDiaComRastro(ctx, pedido.mmdd, rastro, "Resumo interrompido: ",
                                       "do resumo, como fica do arquivo convertido")) {
    return *erro;
  }
  // Built whole before anything is written, so an interrupted reading leaves no partial table in
  // `saida`.
  const std::string texto = pedido.csv ? Csv(rastro) : Texto(rastro, pedido.mmdd);
  if (!EscreveNoTerminal(saida, texto)) return kSaidaPedidoAbandonado;
  // Totais de um log cortado no meio da leitura não fecham com os extratos: o resumo sai, com o
  // aviso e o código que dizem que falta parte do dia.
  AvisaLogsEncolhidos(ctx.andamento, ctx.servicos);
  return ctx.andamento.LogsEncolhidos.empty() ? kSaidaSucesso : kSaidaLogEncolhido;
}

}  // namespace quiramo
