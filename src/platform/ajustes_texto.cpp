#include "platform/ajustes_texto.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define QUIRAMO_PROCURA_EM_BLOCOS 1
#endif

namespace quiramo {

namespace {

constexpr unsigned char kUltimoControle = 0x1f;

bool EhBrancoOuControle(char c) {
  // Without the cast, an accented byte would be negative where char is signed and would be trimmed
  // as a control.
  return static_cast<unsigned char>(c) <= ' ';
}

bool EhControle(char c) {
  return static_cast<unsigned char>(c) <= kUltimoControle;
}

}  // namespace

bool TemByteDeControle(std::string_view texto) {
#ifdef QUIRAMO_PROCURA_EM_BLOCOS
  constexpr std::size_t kBloco = 16;
  if (texto.size() >= kBloco) {
    const __m128i ultimo = _mm_set1_epi8(static_cast<char>(kUltimoControle));
    __m128i achados = _mm_setzero_si128();
    // Um byte até o último controle é igual ao menor entre ele e o último controle.
    const auto confere = [&](const char* bloco) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bloco));
      achados = _mm_or_si128(achados, _mm_cmpeq_epi8(_mm_min_epu8(bytes, ultimo), bytes));
    };
    const std::size_t ultimo_bloco = texto.size() - kBloco;
    for (std::size_t i = 0; i < ultimo_bloco; i += kBloco) confere(texto.data() + i);
    // O último termina no fim do texto, por cima do que o anterior já conferiu.
    confere(texto.data() + ultimo_bloco);
    return _mm_movemask_epi8(achados) != 0;
  }
#endif
  return std::any_of(texto.begin(), texto.end(), EhControle);
}

std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t quantidade) {
  // Position 0 would wrap in posicao - 1 and make substr throw.
  if (posicao == 0 || posicao > texto.size()) return std::string();
  return std::string(texto.substr(posicao - 1, quantidade));
}

std::string_view SemControlesNasPontas(std::string_view texto) {
  while (!texto.empty() && EhBrancoOuControle(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhBrancoOuControle(texto.back())) texto.remove_suffix(1);
  return texto;
}

std::string SemBrancosNasPontas(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  return std::string(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1));
}

std::string MaiusculasAscii(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return resultado;
}

}  // namespace quiramo
