#include "app/saida_terminal.h"

#include <cstddef>
#include <string_view>

#include "platform/texto_cp1252.h"

namespace quiramo {

namespace {

// Quantos bytes tem a sequência UTF-8 válida que começa em `i`; 0 quando ali não começa uma
// (byte solto, continuação que falta, forma longa demais ou fora do Unicode).
std::size_t SequenciaUtf8(std::string_view texto, std::size_t i) {
  const auto byte = [&texto](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char inicio = byte(i);
  std::size_t tamanho = 0;
  unsigned char minimo = 0x80, maximo = 0xBF;  // faixa do primeiro byte de continuação
  if (inicio >= 0xC2 && inicio <= 0xDF) {
    tamanho = 2;
  } else if (inicio >= 0xE0 && inicio <= 0xEF) {
    tamanho = 3;
    if (inicio == 0xE0) minimo = 0xA0;
    if (inicio == 0xED) maximo = 0x9F;
  } else if (inicio >= 0xF0 && inicio <= 0xF4) {
    tamanho = 4;
    if (inicio == 0xF0) minimo = 0x90;
    if (inicio == 0xF4) maximo = 0x8F;
  } else {
    return 0;
  }
  if (i + tamanho > texto.size()) return 0;
  if (byte(i + 1) < minimo || byte(i + 1) > maximo) return 0;
  for (std::size_t k = i + 2; k < i + tamanho; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return tamanho;
}

// Os textos do motor são Windows-1252, mas um caminho digitado na linha de comando chega como o
// sistema o escreve (UTF-8) e vai à mensagem como veio: convertê-lo de novo o estragaria
// ("relatÃ³rios"). Uma sequência UTF-8 válida passa como está; os outros bytes acima de 0x7F
// são Windows-1252. Uma letra acentuada em Windows-1252 (0xC0 ou mais) seguida de outra letra
// nunca forma uma sequência válida, que pediria um byte de 0x80 a 0xBF (símbolos) depois dela.
std::string ParaTerminal(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 4);
  for (std::size_t i = 0; i < texto.size();) {
    if (static_cast<unsigned char>(texto[i]) < 0x80) {
      saida.push_back(texto[i++]);
    } else if (const std::size_t tamanho = SequenciaUtf8(texto, i)) {
      saida.append(texto.substr(i, tamanho));
      i += tamanho;
    } else {
      saida += Cp1252ParaUtf8(texto.substr(i++, 1));
    }
  }
  return saida;
}

}  // namespace

void SaidaTerminal::Mostra(IconeMensagem, const std::string& texto) {
  const std::string linha = std::string(kTituloMensagens) + ": " + ParaTerminal(texto) + "\n";
  std::fputs(linha.c_str(), destino_);
  std::fflush(destino_);
}

}  // namespace quiramo
