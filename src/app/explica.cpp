#include "app/explica.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "app/codigos_saida.h"
#include "app/driver_interno.h"
#include "app/explica_campos.h"
#include "app/explica_parametros.h"
#include "app/explica_rastro.h"
#include "app/gera_txt.h"
#include "app/gera_txt_stone.h"
#include "app/leitura_instalacao.h"
#include "app/programa.h"
#include "logs/acesso_log.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/terminal.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

enum class Layout { Padrao, Stone };

// O registro pedido não pôde ser relido do log (o arquivo encolheu no meio).
struct ErroLeitura {};

// Serves both to recognise the Stone log and as the Rede_Especifica given to the run, so the two
// can't drift apart.
constexpr const char* kExtensaoStone = "265";

struct LogPedido {
  std::string mmdd;
  std::string extensao;  // em maiúsculas
};

// "log_" + MMDD + "." + extensão, sem olhar a caixa: é o nome que a busca da conversão acha.
std::optional<LogPedido> NomeDeLog(const std::string& caminho) {
  const std::string nome = NomeDe(caminho);
  // The length test comes first because it makes nome[8] and the later substr calls valid. The
  // shortest accepted name has ten characters, one of them for the extension: "log_0914.265" gives
  // mmdd "0914" and extension "265". The digits aren't checked as a date, so "9999" passes here.
  if (nome.size() < 10 || MaiusculasAscii(nome.substr(0, 4)) != "LOG_" || nome[8] != '.') {
    return std::nullopt;
  }
  const std::string mmdd = nome.substr(4, 4);
  if (!SoDigitos(mmdd)) return std::nullopt;
  return LogPedido{mmdd, MaiusculasAscii(nome.substr(9))};
}

// O log Stone é o da rede 265, a que a linha de comando escolhe com a posição 10.
std::optional<Layout> LayoutDoLog(const std::string& extensao) {
  if (extensao == kExtensaoStone) return Layout::Stone;
  if (LogPadraoConvertido(extensao)) return Layout::Padrao;
  return std::nullopt;
}

std::size_t TamanhoRegistro(Layout layout) {
  return layout == Layout::Stone ? stone::kTamRegistro : padrao::kTamRegistro;
}

const char* NomeLayout(Layout layout) {
  return layout == Layout::Stone ? "Stone" : "padr\xe3o";
}

// O log como a conversão o abriria (compartilhado: o servidor pode estar gravando) e conferido:
// registros inteiros do layout e o registro pedido dentro dele.
class LogAberto {
 public:
  // Vazio quando há um motivo para recusar, que fica em `motivo`.
  static std::optional<LogAberto> Abre(const std::string& caminho, Layout layout,
                                       std::uint64_t ultimo, std::string& motivo) {
    std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
    if (!arquivo) {
      motivo = "O log [" + caminho + "] n\xe3o existe ou n\xe3o abre.";
      return std::nullopt;
    }
    // An unknown size becomes 0 and is refused by the next test like an empty file.
    const std::uint64_t tamanho = arquivo->Tamanho().value_or(0);
    const std::size_t registro = TamanhoRegistro(layout);
    // Zero is a multiple of any record size, so the remainder alone would let an empty file
    // through and the unsigned subtraction below would wrap to a huge count.
    if (tamanho < registro || tamanho % registro != 0) {
      const Layout outro = layout == Layout::Stone ? Layout::Padrao : Layout::Stone;
      // Only enriches the message: the layout comes from the extension, and a size that fits the
      // other layout hints that the file was misnamed.
      const bool do_outro =
          tamanho >= TamanhoRegistro(outro) && tamanho % TamanhoRegistro(outro) == 0;
      motivo = "O arquivo [" + caminho + "] n\xe3o \xe9 um log " + NomeLayout(layout) + ": " +
               std::to_string(tamanho) + " bytes n\xe3o s\xe3o registros inteiros de " +
               std::to_string(registro) + " bytes" +
               (do_outro ? std::string(" (o tamanho \xe9 o de um log ") + NomeLayout(outro) + ")"
                         : std::string()) +
               ".";
      return std::nullopt;
    }
    // The first record-sized block is the header, so a file of five blocks has 4 records and a
    // request reaching record 5 is refused. The count is taken once, at opening; records appended
    // later are not seen.
    const std::uint64_t registros = tamanho / registro - 1;
    if (ultimo > registros) {
      motivo = "O log [" + caminho + "] tem " + std::to_string(registros) +
               " registros depois do cabe\xe7"
               "alho; n\xe3o h\xe1 o registro " +
               std::to_string(ultimo) + ".";
      return std::nullopt;
    }
    return LogAberto(std::move(*arquivo), registro, registros);
  }

  // Lê (e relê: a conversão reescreve o cartão no próprio registro) o registro `numero`.
  bool Le(std::uint64_t numero, std::span<std::uint8_t> destino) {
    // The header occupies block 0, so record 1 starts one record size into the file and no
    // adjustment is needed. A short read counts as failure.
    return arquivo_.Posiciona(numero * registro_) &&
           LeBlocoInteiro(arquivo_, destino) == destino.size();
  }
  std::uint64_t Registros() const { return registros_; }

 private:
  // Private, so an instance exists only after Abre has checked the size and the range.
  LogAberto(Arquivo arquivo, std::size_t registro, std::uint64_t registros)
      : arquivo_(std::move(arquivo)), registro_(registro), registros_(registros) {}

  Arquivo arquivo_;
  std::size_t registro_;
  std::uint64_t registros_;
};

// O log dado é o corrente, e as extensões do dia são as da pasta dele (a pasta atual, para um
// log dado sem pasta).
void PreparaExecucao(LogCorrente& log, const std::string& caminho) {
  log.ArqLogAtual = caminho;
  log.QtdeRegistros = 0;
}

struct Explicacao {
  std::string campos;
  std::string passos;
  // Holds a value only when the record was discarded; the reason then replaces the line in the
  // result.
  std::optional<MotivoDescarte> descarte;
  std::optional<std::string> linha;
};

Explicacao Converte(Programa& ctx, LogAberto& log, std::uint64_t numero, Layout layout,
                    RegrasCartao& regras) {
  RastroExplica rastro(ctx);
  const bool lido = layout == Layout::Stone ? log.Le(numero, ctx.atual.reg_stone.Bytes())
                                            : log.Le(numero, ctx.atual.reg.Bytes());
  if (!lido) throw ErroLeitura();
  // Com o rastro nada é gravado: a linha vai para ele.
  const ContextoPedido c = ContextoDe(ctx, ctx.opcoes, nullptr, &rastro);
  if (layout == Layout::Stone) {
    ConverteRegistroStone(c, ctx.atual);
  } else {
    ConverteRegistroPadrao(c, ctx.atual, regras);
  }
  Explicacao e;
  e.campos = layout == Layout::Stone ? TextoCamposStone(ctx.atual.reg_stone)
                                     : TextoCamposPadrao(ctx.atual.reg);
  e.passos = rastro.TextoPassos();
  e.descarte = rastro.Descartado();
  e.linha = rastro.LinhaGravada();
  return e;
}

std::string SemFimDeLinha(std::string linha) {
  // Removes a single CR LF pair, since the caller adds its own line break; a lone LF stays.
  if (linha.ends_with("\r\n")) linha.resize(linha.size() - 2);
  return linha;
}

std::string TituloLinha(bool separadores) {
  return separadores ? "Linha com separadores:\n" : "Linha de largura fixa:\n";
}

// Um registro, do título à linha; `ctx` fica com as chaves como estavam.
std::string ExplicaRegistro(Programa& ctx, LogAberto& log, std::uint64_t numero, Layout layout,
                            RegrasCartao& regras, const ParametrosExplica& pedido) {
  // Kept from before the conversion because it titles the first line and is the value restored
  // after the second form.
  const bool separadores = ctx.opcoes.config.IncluirSeparadores;
  const Explicacao e = Converte(ctx, log, numero, layout, regras);

  std::string texto = "Registro " + std::to_string(numero) + " de " +
                      std::to_string(log.Registros()) + " do log [" + pedido.log + "], layout " +
                      NomeLayout(layout) + ".\n";
  texto += pedido.sem_configuracao
               ? std::string("Configura\xe7\xe3o: nenhuma (-n), todas as chaves desligadas.\n")
               : "Configura\xe7\xe3o: [" + ctx.ref.caminhos.DirConfig +
                     CaminhoNativo("\\Configuracao.ini") + "].\n";
  texto += "\nCampos do registro\n" + e.campos;
  texto += "\nPassos da convers\xe3o, na ordem\n" + e.passos;
  texto += "\nResultado\n";
  if (e.descarte)
    return texto + "  A linha n\xe3o \xe9 gravada: " + TextoMotivo(*e.descarte) + ".\n";
  if (!e.linha) return texto;
  texto +=
      "  A linha \xe9 gravada.\n\n" + TituloLinha(separadores) + SemFimDeLinha(*e.linha) + "\n";
  if (pedido.ambas_formas) {
    // The second form needs a complete new conversion with the switch inverted, which rereads the
    // record. Only its line is used: the fields and steps shown belong to the configured form.
    ctx.opcoes.config.IncluirSeparadores = !separadores;
    const Explicacao outra = Converte(ctx, log, numero, layout, regras);
    ctx.opcoes.config.IncluirSeparadores = separadores;
    if (outra.linha) texto += "\n" + TituloLinha(!separadores) + SemFimDeLinha(*outra.linha) + "\n";
  }
  return texto;
}

}  // namespace

int ExecutaExplica(Programa& ctx, std::FILE* saida) {
  const auto lidos = LeParametrosExplica(ctx.opcoes.linha.parametros);
  if (const auto* erro = std::get_if<std::string>(&lidos))
    return RecusaParametros(ctx.servicos, *erro);
  const ParametrosExplica& pedido = std::get<ParametrosExplica>(lidos);

  const std::optional<LogPedido> nome = NomeDeLog(pedido.log);
  if (!nome) {
    return RecusaParametros(
        ctx.servicos, "O arquivo [" + pedido.log +
                          "] n\xe3o \xe9 um log: o nome de um log \xe9 log_MMDD.<extens\xe3o>.");
  }
  const std::optional<Layout> layout = LayoutDoLog(nome->extensao);
  if (!layout) {
    return RecusaParametros(
        ctx.servicos,
        "O arquivo [" + pedido.log +
            "] n\xe3o \xe9 um log que a convers\xe3o l\xea: a extens\xe3o \xe9 DAT, "
            "um n\xfamero at\xe9 800 (fora 114, 194, 206 e 295, de layout pr\xf3prio) "
            "ou 265 (Stone).");
  }
  std::string motivo;
  std::optional<LogAberto> log = LogAberto::Abre(pedido.log, *layout, pedido.ultimo, motivo);
  if (!log) return RecusaParametros(ctx.servicos, motivo);
  if (const auto erro =
          PreparaLeitura(ctx, {nome->mmdd, pedido.empresa, pedido.sem_configuracao})) {
    return *erro;
  }
  // Um log Stone só é lido no modo Stone, e os extratores comuns aos dois layouts leem o registro
  // Stone só nele: o registro é explicado como a conversão Stone (-ss) o leria.
  if (*layout == Layout::Stone) {
    ctx.opcoes.config.ModoStone = true;
    ctx.opcoes.config.Rede_Especifica = kExtensaoStone;
  }
  PreparaExecucao(ctx.log, pedido.log);

  std::string texto;
  try {
    RegrasCartao regras;
    if (*layout == Layout::Stone) {
      PreparaExecucaoStone(ctx.ref, ctx.log);
    } else if (const auto recusa = PreparaExecucaoPadrao(ctx.ref, ctx.log, regras)) {
      ctx.servicos.Mostra(IconeMensagem::Erro, "Explica\xe7\xe3o interrompida: " + *recusa);
      return kSaidaPedidoAbandonado;
    }
    for (std::uint64_t numero = pedido.primeiro; numero <= pedido.ultimo; ++numero) {
      if (numero != pedido.primeiro) texto += "\n";
      texto += ExplicaRegistro(ctx, *log, numero, *layout, regras, pedido);
    }
  } catch (const ErroLeitura&) {
    ctx.servicos.Mostra(IconeMensagem::Erro, "Problemas ao ler o arquivo [" + pedido.log + "].");
    return kSaidaPedidoAbandonado;
  } catch (const std::exception& erro) {
    ctx.servicos.Mostra(IconeMensagem::Erro,
                        std::string("Explica\xe7\xe3o interrompida: ") + erro.what());
    return kSaidaPedidoAbandonado;
  }
  return EscreveNoTerminal(saida, texto) ? kSaidaSucesso : kSaidaPedidoAbandonado;
}

}  // namespace quiramo
