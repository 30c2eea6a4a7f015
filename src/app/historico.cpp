/*
 * Keeps the history of finished conversions as tab-separated text, one line per execution, and
 * reads it back. The table kColunas drives both directions: it gives the header, the text of each
 * field and the function that parses it. In memory texts are Windows-1252; they become UTF-8 when
 * a line is written and are converted back before a field is parsed. Reading locates columns by
 * the latest header seen, so column sets may differ within one text. HistoricoEmArquivo appends
 * the lines and turns any failure into a single warning, without reporting it to its caller.
 */
#include "app/historico.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>

#include "app/codigos_saida.h"
#include "logs/arquivos_instalacao.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "platform/historico_arquivo.h"
#include "platform/texto_cp1252.h"

namespace quiramo {

namespace {

// Shared by TextoLogs and LeLogs: changing it makes lists of several logs already written
// unreadable.
constexpr std::string_view kSeparadorLogs = " | ";
constexpr const char* kTodas = "todas";

struct NomeOrigem {
  OrigemConversao origem;
  const char* nome;
};
// Used in both directions, so each name must stay unique. The names are Windows-1252, and
// OrigemDoNome compares them byte by byte.
constexpr NomeOrigem kNomesOrigem[] = {
    {OrigemConversao::LinhaComando, "linha de comando"},
    {OrigemConversao::Janela, "janela"},
    {OrigemConversao::Relogio, "rel\xf3gio"},
};

std::string NomeDaOrigem(OrigemConversao origem) {
  for (const NomeOrigem& linha : kNomesOrigem) {
    if (linha.origem == origem) return linha.nome;
  }
  return {};
}

std::optional<OrigemConversao> OrigemDoNome(std::string_view nome) {
  for (const NomeOrigem& linha : kNomesOrigem) {
    if (nome == linha.nome) return linha.origem;
  }
  return std::nullopt;
}

template <typename Numero>
std::optional<Numero> LeNumero(std::string_view texto) {
  // std::from_chars skips no blanks and accepts no plus sign. The whole text must be consumed:
  // "12" is read, while "", "12x" and a number too large for the type give nullopt.
  Numero valor{};
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

// "2026-09-14 06:00:00".
std::string TextoInstante(const Instante& instante) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", instante.data.ano,
                instante.data.mes, instante.data.dia, instante.hora.hora, instante.hora.minuto,
                instante.hora.segundo);
  return texto;
}

std::optional<Instante> LeInstante(std::string_view texto) {
  // The length goes first because it makes the fixed indexes and the substr calls below valid:
  // 4+2+2+2+2+2 digits plus five separators are 19 characters.
  if (texto.size() != 19 || texto[4] != '-' || texto[7] != '-' || texto[10] != ' ' ||
      texto[13] != ':' || texto[16] != ':') {
    return std::nullopt;
  }
  const auto parte = [&](std::size_t inicio, std::size_t tamanho) {
    return LeNumero<int>(texto.substr(inicio, tamanho));
  };
  const auto ano = parte(0, 4), mes = parte(5, 2), dia = parte(8, 2);
  const auto hora = parte(11, 2), minuto = parte(14, 2), segundo = parte(17, 2);
  if (!ano || !mes || !dia || !hora || !minuto || !segundo) return std::nullopt;
  return Instante{Data{*ano, *mes, *dia}, HoraDoDia{*hora, *minuto, *segundo}};
}

// "caminho (200 lidos, 198 gravados, 2 descartados)" ou, para o que ficou de fora,
// "caminho (fora: 637 bytes)". Os descartados vão escritos para quem lê o arquivo; a leitura de
// volta os tira dos outros dois.
std::string TextoLog(const LogDoPedido& log) {
  // The presence of bytes_fora chooses the form. The counts are not written in this one, so they
  // come back with their initial values.
  if (log.bytes_fora) return log.caminho + " (fora: " + std::to_string(*log.bytes_fora) + " bytes)";
  return log.caminho + " (" + std::to_string(log.lidos) + " lidos, " +
         std::to_string(log.gravados) + " gravados, " + std::to_string(log.lidos - log.gravados) +
         " descartados)";
}

std::optional<LogDoPedido> LeLog(std::string_view texto) {
  // The last " (" is taken, so a path that has parentheses of its own, such as "Logs (1)", stays
  // whole.
  const std::size_t abre = texto.rfind(" (");
  if (abre == std::string_view::npos || !texto.ends_with(")")) return std::nullopt;
  LogDoPedido log;
  log.caminho = std::string(texto.substr(0, abre));
  // Drops the two characters of " (" and the final ")". From "a.001 (fora: 637 bytes)", with abre
  // = 5 and 23 characters, it takes 15 from position 7: "fora: 637 bytes".
  const std::string_view dentro = texto.substr(abre + 2, texto.size() - abre - 3);
  if (dentro.starts_with("fora: ") && dentro.ends_with(" bytes")) {
    // The 12 are the six characters of "fora: " and the six of " bytes": of 15, three remain,
    // "637".
    log.bytes_fora = LeNumero<std::uint64_t>(dentro.substr(6, dentro.size() - 12));
    return log.bytes_fora ? std::optional(log) : std::nullopt;
  }
  const std::size_t fim_lidos = dentro.find(" lidos, ");
  const std::size_t fim_gravados = dentro.find(" gravados");
  if (fim_lidos == std::string_view::npos || fim_gravados == std::string_view::npos ||
      fim_gravados < fim_lidos) {
    return std::nullopt;
  }
  const auto lidos = LeNumero<long long>(dentro.substr(0, fim_lidos));
  // The 8 is the length of " lidos, ". In "200 lidos, 198 gravados, 2 descartados" fim_lidos is 3
  // and fim_gravados 14, so the number takes the three characters from 11, "198".
  const std::size_t inicio_gravados = fim_lidos + 8;
  const auto gravados =
      LeNumero<long long>(dentro.substr(inicio_gravados, fim_gravados - inicio_gravados));
  if (!lidos || !gravados) return std::nullopt;
  log.lidos = *lidos;
  log.gravados = *gravados;
  return log;
}

std::string TextoLogs(const std::vector<LogDoPedido>& logs) {
  std::string texto;
  for (const LogDoPedido& log : logs) {
    if (!texto.empty()) texto += kSeparadorLogs;
    texto += TextoLog(log);
  }
  return texto;
}

// Empty text is a valid, empty list, which is how an execution without logs was written. One entry
// that cannot be read rejects the whole list, and with it the history line.
std::optional<std::vector<LogDoPedido>> LeLogs(std::string_view texto) {
  std::vector<LogDoPedido> logs;
  while (!texto.empty()) {
    const std::size_t fim = texto.find(kSeparadorLogs);
    const std::optional<LogDoPedido> log = LeLog(texto.substr(0, fim));
    if (!log) return std::nullopt;
    logs.push_back(*log);
    texto = fim == std::string_view::npos ? std::string_view()
                                          : texto.substr(fim + kSeparadorLogs.size());
  }
  return logs;
}

// Cada coluna: o nome no cabeçalho, o texto do campo (Windows-1252) e a leitura de volta.
struct Coluna {
  // Written in the header and searched for when reading: after a rename, this field is no longer
  // found under headers that carry the old name.
  const char* nome;
  // Plain function pointers, which lambdas without captures convert to; this is what allows the
  // table to be constexpr.
  std::string (*texto)(const ExecucaoConcluida&);
  bool (*le)(std::string_view, ExecucaoConcluida&);
};

// The order here sets only the order of writing, since reading goes by name. A `le` that returns
// false discards the whole line, so the free-text columns accept anything.
constexpr Coluna kColunas[] = {
    {"inicio", [](const ExecucaoConcluida& e) { return TextoInstante(e.inicio); },
     [](std::string_view t, ExecucaoConcluida& e) {
       const auto lido = LeInstante(t);
       if (lido) e.inicio = *lido;
       return lido.has_value();
     }},
    {"fim", [](const ExecucaoConcluida& e) { return TextoInstante(e.fim); },
     [](std::string_view t, ExecucaoConcluida& e) {
       const auto lido = LeInstante(t);
       if (lido) e.fim = *lido;
       return lido.has_value();
     }},
    {"origem", [](const ExecucaoConcluida& e) { return NomeDaOrigem(e.origem); },
     [](std::string_view t, ExecucaoConcluida& e) {
       const auto lida = OrigemDoNome(t);
       if (lida) e.origem = *lida;
       return lida.has_value();
     }},
    {"atraso", [](const ExecucaoConcluida& e) { return e.atraso; },
     [](std::string_view t, ExecucaoConcluida& e) {
       e.atraso = t;
       return true;
     }},
    {"dias", [](const ExecucaoConcluida& e) { return e.dias; },
     [](std::string_view t, ExecucaoConcluida& e) {
       e.dias = t;
       return true;
     }},
    {"modo", [](const ExecucaoConcluida& e) { return e.modo; },
     [](std::string_view t, ExecucaoConcluida& e) {
       e.modo = t;
       return true;
     }},
    {"empresa",
     [](const ExecucaoConcluida& e) { return e.empresa.empty() ? std::string(kTodas) : e.empresa; },
     [](std::string_view t, ExecucaoConcluida& e) {
       // "todas" stands for an empty company in the file and turns back into empty here, so the
       // word never reaches the rest of the program as a company.
       e.empresa = t == kTodas ? std::string() : std::string(t);
       return true;
     }},
    {"arquivo", [](const ExecucaoConcluida& e) { return e.arquivo; },
     [](std::string_view t, ExecucaoConcluida& e) {
       e.arquivo = t;
       return true;
     }},
    {"linhas", [](const ExecucaoConcluida& e) { return std::to_string(e.linhas); },
     [](std::string_view t, ExecucaoConcluida& e) {
       const auto lido = LeNumero<long long>(t);
       if (lido) e.linhas = *lido;
       return lido.has_value();
     }},
    {"codigo", [](const ExecucaoConcluida& e) { return std::to_string(e.codigo); },
     [](std::string_view t, ExecucaoConcluida& e) {
       const auto lido = LeNumero<int>(t);
       if (lido) e.codigo = *lido;
       return lido.has_value();
     }},
    {"logs", [](const ExecucaoConcluida& e) { return TextoLogs(e.logs); },
     [](std::string_view t, ExecucaoConcluida& e) {
       auto lidos = LeLogs(t);
       if (lidos) e.logs = std::move(*lidos);
       return lidos.has_value();
     }},
    {"mensagem", [](const ExecucaoConcluida& e) { return e.mensagem; },
     [](std::string_view t, ExecucaoConcluida& e) {
       e.mensagem = t;
       return true;
     }},
};

// Uma tabulação ou um fim de linha dentro de um campo partiria a linha ou as colunas.
std::string SoUmaLinha(std::string texto) {
  for (char& c : texto) {
    // Without the cast, where char is signed, accented Windows-1252 bytes such as \xe3 would be
    // negative and would be replaced by blanks too.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return texto;
}

std::vector<std::string_view> Campos(std::string_view linha) {
  // There is one field more than there are tabs, so empty fields keep their place and an empty
  // line gives one empty field. The views point into the text passed in, which must outlive them.
  std::vector<std::string_view> campos;
  while (true) {
    const std::size_t tab = linha.find('\t');
    campos.push_back(linha.substr(0, tab));
    if (tab == std::string_view::npos) return campos;
    linha.remove_prefix(tab + 1);
  }
}

// Onde cada coluna está numa linha, pelo cabeçalho: as que ele não tem ficam sem posição.
using PosicoesColunas = std::map<std::string, std::size_t, std::less<>>;

PosicoesColunas LeCabecalho(const std::vector<std::string_view>& campos) {
  PosicoesColunas posicoes;
  // emplace does not replace: if a name is repeated in the header, its first position counts.
  for (std::size_t i = 0; i < campos.size(); ++i) posicoes.emplace(std::string(campos[i]), i);
  return posicoes;
}

// Uma linha de pedido nunca tem um campo que seja só o nome de uma coluna, como "inicio" ou
// "origem": a data e a origem dela têm outra forma.
bool EhCabecalho(const std::vector<std::string_view>& campos) {
  const auto tem = [&](std::string_view nome) {
    return std::find(campos.begin(), campos.end(), nome) != campos.end();
  };
  // Only these two names are required, so a header with other columns added or removed is still
  // recognised.
  return tem("inicio") && tem("origem");
}

std::optional<ExecucaoConcluida> LeLinha(const std::vector<std::string_view>& campos,
                                         const PosicoesColunas& posicoes) {
  ExecucaoConcluida execucao;
  // The loop goes over the known columns, not over the fields of the line: unknown columns in the
  // file are ignored.
  for (const Coluna& coluna : kColunas) {
    const auto posicao = posicoes.find(coluna.nome);
    // A column missing from the header, or a line shorter than it, leaves the member with its
    // initial value instead of rejecting the line.
    if (posicao == posicoes.end() || posicao->second >= campos.size()) continue;
    // Converted before `le` because the texts it compares with are Windows-1252: the accented
    // origin name would not match in UTF-8.
    const std::string texto = Utf8ParaCp1252(campos[posicao->second]);
    if (!coluna.le(texto, execucao)) return std::nullopt;
  }
  return execucao;
}

const char* SignificadoDoCodigo(int codigo) {
  for (const DescricaoCodigoSaida& linha : DescricoesCodigosSaida()) {
    if (static_cast<int>(linha.codigo) == codigo) return linha.significado;
  }
  // A code without a description gives empty text, and TextoExecucao then shows empty parentheses
  // after the number.
  return "";
}

}  // namespace

std::string CabecalhoHistorico() {
  std::string linha;
  for (const Coluna& coluna : kColunas) {
    if (!linha.empty()) linha += '\t';
    linha += coluna.nome;
  }
  return linha + kFimDeLinhaHistorico;
}

std::string LinhaHistorico(const ExecucaoConcluida& execucao) {
  std::string linha;
  for (const Coluna& coluna : kColunas) {
    // The tab depends on the position of the column, not on whether there is text already: every
    // field after the first has its tab even when empty, or the later ones would shift.
    if (&coluna != std::begin(kColunas)) linha += '\t';
    // Control characters are removed first, so that the tabs and line end added here are the only
    // ones in the line.
    linha += Cp1252ParaUtf8(SoUmaLinha(coluna.texto(execucao)));
  }
  return linha + kFimDeLinhaHistorico;
}

std::vector<ExecucaoConcluida> LeExecucoes(std::string_view texto) {
  std::vector<ExecucaoConcluida> execucoes;
  // Empty until the first header appears; lines before it are skipped, as there is no way to tell
  // their columns.
  std::optional<PosicoesColunas> posicoes;
  while (!texto.empty()) {
    const std::size_t fim = texto.find('\n');
    std::string_view linha = texto.substr(0, fim);
    texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
    // Otherwise the carriage return of a CRLF line end would stick to the last column, in the
    // header name as well as in the value.
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    const std::vector<std::string_view> campos = Campos(linha);
    if (EhCabecalho(campos)) {
      // A later header replaces the positions for the lines that follow it, so blocks written with
      // different columns can share one text.
      posicoes = LeCabecalho(campos);
    } else if (posicoes) {
      // A line with an unreadable field is dropped without a message and the reading goes on.
      if (auto execucao = LeLinha(campos, *posicoes)) execucoes.push_back(std::move(*execucao));
    }
  }
  return execucoes;
}

std::vector<ExecucaoConcluida> UltimasExecucoes(const std::string& pasta, std::size_t quantos) {
  std::vector<ExecucaoConcluida> todas = LeExecucoes(LeHistorico(pasta));
  if (todas.size() > quantos) {
    // Erases from the front, keeping the last ones in file order: with 10 read and `quantos` 3,
    // the first 7 go.
    todas.erase(todas.begin(), todas.end() - static_cast<std::ptrdiff_t>(quantos));
  }
  return todas;
}

std::string TextoExecucao(const ExecucaoConcluida& e) {
  std::string texto = FormataData(e.inicio.data) + " " + FormataHora(e.inicio.hora) + " a " +
                      (e.fim.data == e.inicio.data ? "" : FormataData(e.fim.data) + " ") +
                      FormataHora(e.fim.hora) + ", " + NomeDaOrigem(e.origem);
  if (!e.atraso.empty()) texto += " (atrasada: " + e.atraso + ")";
  texto += ": " + (e.dias.empty() ? std::string("(sem dia)") : e.dias) + ", " + e.modo + ", " +
           (e.empresa.empty() ? std::string("todas as empresas") : "empresa " + e.empresa) + "\n";
  texto +=
      "  c\xf3"
      "digo " +
      std::to_string(e.codigo) + " (" + SignificadoDoCodigo(e.codigo) + ")";
  // The number of lines is shown only along with an output file; without one, neither appears.
  if (!e.arquivo.empty()) {
    texto += ": [" + e.arquivo + "], " + std::to_string(e.linhas) +
             (e.linhas == 1 ? " linha" : " linhas");
  }
  texto += "\n";
  for (const LogDoPedido& log : e.logs) {
    texto += "  log [" + log.caminho + "]: ";
    if (log.bytes_fora) {
      texto += "fora, " + std::to_string(*log.bytes_fora) +
               " bytes que n\xe3o s\xe3o registros inteiros\n";
    } else {
      texto += std::to_string(log.lidos) + " lidos, " + std::to_string(log.gravados) +
               " gravados, " + std::to_string(log.lidos - log.gravados) + " descartados\n";
    }
  }
  if (!e.mensagem.empty()) texto += "  " + e.mensagem + "\n";
  return texto;
}

std::string AvisoSemPastaDoHistorico() {
  return std::string(
             "O ambiente n\xe3o diz a pasta de estado do usu\xe1rio, onde fica o hist\xf3rico; "
             "defina ") +
         kVariavelHistorico + " com a pasta dele.";
}

std::string AvisoHistoricoVazio(const std::string& arquivo) {
  return "Nenhuma convers\xe3o registrada no hist\xf3rico [" + arquivo + "].";
}

HistoricoEmArquivo::HistoricoEmArquivo(SaidaMensagens& avisos, std::optional<std::string> pasta)
    : avisos_(avisos), pasta_(std::move(pasta)) {}

void HistoricoEmArquivo::Registra(const ExecucaoConcluida& execucao,
                                  const CaminhosInstalacao& instalacao) {
  // The checks run from no folder, to a folder inside the installation, to the write itself, and
  // the first two return before anything is written. The function returns nothing, so a failure
  // reaches the user only through Avisa.
  if (!pasta_) {
    Avisa(std::string("O hist\xf3rico das convers\xf5"
                      "es n\xe3o foi gravado: o ambiente n\xe3o "
                      "diz a pasta de estado do usu\xe1rio; defina ") +
          kVariavelHistorico + " com a pasta dele. A convers\xe3o n\xe3o muda por isso.");
    return;
  }
  // A instalação só é lida numa conversão: nem um QUIRAMO_HISTORICO apontado para ela a muda.
  if (const std::optional<std::string> raiz = RaizQueContem(instalacao, *pasta_)) {
    Avisa(
        "O hist\xf3rico das convers\xf5"
        "es n\xe3o foi gravado: a pasta [" +
        *pasta_ + "] fica dentro da instala\xe7\xe3o [" + *raiz +
        "], que a convers\xe3o s\xf3 l\xea; defina " + kVariavelHistorico +
        " com uma pasta fora dela. A convers\xe3o n\xe3o muda por isso.");
    return;
  }
  // The current header is handed over with each line. As reading accepts a header at any point,
  // lines under older columns remain readable.
  if (AcrescentaAoHistorico(*pasta_, CabecalhoHistorico(), LinhaHistorico(execucao))) return;
  Avisa(
      "O hist\xf3rico das convers\xf5"
      "es n\xe3o p\xf4"
      "de ser gravado em [" +
      JuntaCaminho(*pasta_, kNomeHistorico) + "]. A convers\xe3o n\xe3o muda por isso.");
}

void HistoricoEmArquivo::Avisa(const std::string& texto) {
  // One warning per object: after the first, later ones are dropped even if their reason is
  // different, so a series of conversions does not repeat the message.
  if (avisou_) return;
  avisou_ = true;
  avisos_.Mostra(IconeMensagem::Informacao, texto);
}

}  // namespace quiramo
