/*
 * Turns each step of reading an extension record into readable notes on a RastroConversao. The
 * Anota... functions format what the caller passes in: they open no file and choose no size, so
 * the notes are only as right as their arguments. Most of them hand Anota a lambda that builds the
 * text, while AnotaRegistroLido writes several notes directly and gets its byte dump from
 * LinhasDosBytes. Text taken from a record goes through MascaraNumerosDeCartao before it is noted,
 * both in the dump and in the text fields.
 */
#include "extensoes/rastro_extensao.h"

#include <algorithm>

#include "decoding/mascara_texto.h"
#include "estado/rastro_conversao.h"
#include "extensoes/extensao_comum.h"

namespace quiramo {

namespace {

constexpr std::size_t kBytesPorLinha = 64;

std::string NomeDoArquivo(const std::string& arquivo) {
  return "[" + arquivo + "]";
}

// "0315" becomes "15/03"; text of any other length is returned untouched, which also keeps substr
// within range.
std::string Dia(std::string_view mmdd) {
  if (mmdd.size() != 4) return std::string(mmdd);
  return std::string(mmdd.substr(2, 2)) + "/" + std::string(mmdd.substr(0, 2));
}

// Gives exactly one character per byte, so a position in the shown text is also the byte's offset.
char Mostrado(std::uint8_t byte) {
  return byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '.';
}

bool SoZeros(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::string Zeros(std::size_t de, std::size_t ate) {
  return "bytes " + std::to_string(de) + "-" + std::to_string(ate) + ": todos zero";
}

}  // namespace

void AnotaExtensaoAusente(RastroConversao* rastro, const std::string& arquivo) {
  Anota(rastro, [&] {
    // The literal is split after \xf5 because a hex escape takes every hex digit that follows:
    // joined, the "e" of "es" would become part of it. The other split literals here have the same
    // reason.
    return NomeDoArquivo(arquivo) +
           " n\xe3o existe (n\xe3o estava na pasta do log quando ele come\xe7ou): valem os "
           "padr\xf5"
           "es do leitor";
  });
}

void AnotaExtensaoNaoAbre(RastroConversao* rastro, const std::string& arquivo) {
  Anota(rastro, [&] {
    return NomeDoArquivo(arquivo) +
           " existe, mas n\xe3o abriu: valem os padr\xf5"
           "es do leitor";
  });
}

void AnotaRegistroJaLido(RastroConversao* rastro, const std::string& arquivo,
                         std::uint64_t numero) {
  Anota(rastro, [&] {
    return "registro " + std::to_string(numero) + " de " + NomeDoArquivo(arquivo) +
           ", j\xe1 lido para este registro do log";
  });
}

void AnotaSemCabecalho(RastroConversao* rastro, const std::string& arquivo,
                       const LayoutExtensao& layout) {
  Anota(rastro, [&] {
    return NomeDoArquivo(arquivo) +
           ": sem cabe\xe7"
           "alho, registros de " +
           std::to_string(layout.tam_padrao) + " bytes";
  });
}

void AnotaCabecalhoIlegivel(RastroConversao* rastro, const std::string& arquivo) {
  Anota(rastro, [&] {
    return NomeDoArquivo(arquivo) +
           ": o cabe\xe7"
           "alho n\xe3o p\xf4"
           "de ser lido: valem os padr\xf5"
           "es "
           "do leitor";
  });
}

void AnotaCabecalho(RastroConversao* rastro, const std::string& arquivo,
                    const LayoutExtensao& layout, const CabecalhoExtensao& cabecalho,
                    std::string_view mmdd, std::size_t tamanho) {
  Anota(rastro, [&] {
    std::string texto = NomeDoArquivo(arquivo) +
                        ": cabe\xe7"
                        "alho com ";
    // With SoTamanho only the size is reported, so neither the date and version nor the day check
    // appears.
    if (layout.regra != RegraCabecalho::SoTamanho) {
      texto += "data \"" + cabecalho.data + "\", vers\xe3o \"" + cabecalho.versao + "\" e ";
    }
    texto += "tamanho de registro " + std::to_string(cabecalho.tam_registro);
    if (layout.regra != RegraCabecalho::SoTamanho) {
      const bool vale = CabecalhoValeParaDia(cabecalho, mmdd);
      texto += vale ? ", que vale para o dia " : ", que n\xe3o vale para o dia ";
      texto += Dia(mmdd);
    }
    // The size in use comes from the caller and may differ from the one the header declares, so
    // both are shown.
    texto += ": registros de " + std::to_string(tamanho) + " bytes";
    if (tamanho == layout.tam_padrao) texto += ", o padr\xe3o do leitor";
    return texto;
  });
}

void AnotaRegistroLido(RastroConversao* rastro, const LayoutExtensao& layout, std::uint64_t numero,
                       std::size_t tamanho, std::span<const std::uint8_t> bytes,
                       std::size_t lidos) {
  // The code below uses the pointer directly, outside Anota, so null has to stop here.
  if (rastro == nullptr) return;
  const std::size_t pedidos = bytes.size();
  // The position counts records from zero with no header added: record 3 of 200 bytes starts at
  // byte 600.
  std::string texto = "registro " + std::to_string(numero) + " (o n\xfamero nos bytes " +
                      std::to_string(layout.desl_numero) + "-" +
                      std::to_string(layout.desl_numero + 1) + " do registro do log), no byte " +
                      std::to_string(numero * tamanho) + ": ";
  if (lidos == 0) {
    texto += "o arquivo acaba antes dele, nenhum byte lido";
  } else if (lidos < pedidos) {
    texto += std::to_string(lidos) + " de " + std::to_string(pedidos) +
             " bytes lidos (o arquivo acaba no meio dele; o resto conta como zero)";
  } else {
    texto += std::to_string(lidos) + " bytes lidos";
  }
  rastro->Nota(texto);
  if (lidos == 0) return;
  // Only the bytes really read are dumped; first() requires lidos to be no larger than
  // bytes.size().
  for (const std::string& linha : LinhasDosBytes(bytes.first(lidos))) rastro->Nota(linha);
}

void AnotaTextoExtensao(RastroConversao* rastro, const char* campo, std::size_t deslocamento,
                        std::size_t max_caracteres, std::string_view valor) {
  Anota(rastro, [&] {
    return std::string(campo) + " = \"" + MascaraNumerosDeCartao(valor) + "\" (desl. " +
           std::to_string(deslocamento) + ", at\xe9 " + std::to_string(max_caracteres) + ")";
  });
}

void AnotaNumeroExtensao(RastroConversao* rastro, const char* campo, std::size_t deslocamento,
                         std::size_t tamanho, unsigned valor) {
  Anota(rastro, [&] {
    // Both ends are inclusive: offset 10 with size 2 gives "bytes 10-11".
    const std::string onde = tamanho == 1 ? "byte " + std::to_string(deslocamento)
                                          : "bytes " + std::to_string(deslocamento) + "-" +
                                                std::to_string(deslocamento + tamanho - 1);
    return std::string(campo) + " = " + std::to_string(valor) + " (" + onde + ")";
  });
}

std::vector<std::string> LinhasDosBytes(std::span<const std::uint8_t> bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) texto.push_back(Mostrado(byte));
  // Um número de cartão que atravessasse a quebra de linha escaparia da máscara linha a linha.
  texto = MascaraNumerosDeCartao(texto);
  std::vector<std::string> linhas;
  // bytes.size() means no run of zeros is open; no block can start there, so it never clashes with
  // a real offset.
  std::size_t zeros_desde = bytes.size();
  for (std::size_t inicio = 0; inicio < bytes.size(); inicio += kBytesPorLinha) {
    // The last block may be shorter: 150 bytes give blocks of 64, 64 and 22.
    const std::size_t tamanho = std::min(kBytesPorLinha, bytes.size() - inicio);
    if (SoZeros(bytes.subspan(inicio, tamanho))) {
      if (zeros_desde == bytes.size()) zeros_desde = inicio;
      continue;
    }
    // A run is written only once a block with data ends it. In 200 bytes with zeros from 64 to
    // 191, the block at 192 first emits "bytes 64-191", then its own line.
    if (zeros_desde != bytes.size()) linhas.push_back(Zeros(zeros_desde, inicio - 1));
    zeros_desde = bytes.size();
    // The slice uses byte offsets on the masked text, so the mask must keep the text's length.
    linhas.push_back("bytes " + std::to_string(inicio) + "-" +
                     std::to_string(inicio + tamanho - 1) + ": |" + texto.substr(inicio, tamanho) +
                     "|");
  }
  // Closes a run that reaches the end; empty input skips both this and the loop and returns no
  // lines.
  if (zeros_desde != bytes.size()) linhas.push_back(Zeros(zeros_desde, bytes.size() - 1));
  return linhas;
}

}  // namespace quiramo
