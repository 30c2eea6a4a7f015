#include "decoding/cartao_log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quiramo {

namespace {

// O campo do cartão tem 20 bytes nos dois layouts.
constexpr std::size_t kTamCampoCartao = 20;

// Cada byte claro sai do guardado dele e do guardado anterior; o primeiro, da chave.
std::uint8_t ByteClaro(std::uint8_t guardado, std::uint8_t anterior, std::uint8_t deslocamento,
                       std::uint8_t fixo) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(guardado - deslocamento) ^ fixo ^
                                   anterior);
}

// Com os guardados numa cópia de tamanho conhecido na compilação, os bytes não dependem uns dos
// outros e o compilador os trata em bloco.
void DesfazCampoDoCartao(std::span<std::uint8_t> campo, std::uint8_t chave,
                         std::uint8_t deslocamento, std::uint8_t fixo) {
  std::array<std::uint8_t, kTamCampoCartao> guardado;
  std::copy_n(campo.begin(), kTamCampoCartao, guardado.begin());
  guardado[0] = chave;
  for (std::size_t p = 1; p < kTamCampoCartao; ++p) {
    campo[p] = ByteClaro(guardado[p], guardado[p - 1], deslocamento, fixo);
  }
}

// Outros tamanhos, de trás para a frente: o anterior ainda está guardado no campo quando é
// preciso.
void DesfazCampo(std::span<std::uint8_t> campo, std::uint8_t chave, std::uint8_t deslocamento,
                 std::uint8_t fixo) {
  for (std::size_t p = campo.size() - 1; p >= 2; --p) {
    campo[p] = ByteClaro(campo[p], campo[p - 1], deslocamento, fixo);
  }
  if (campo.size() > 1) campo[1] = ByteClaro(campo[1], chave, deslocamento, fixo);
}

}  // namespace

void DesembaralhaCartao(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg) {
  const std::size_t tamanho = campo.size();
  if (tamanho == 0) return;
  const int primeira = static_cast<unsigned char>(cfg.PrimeiraLetra);
  const int chave = campo[0] - primeira;
  if (chave < 0 || chave > 9) return;  // fora da série de letras: já está claro

  const auto deslocamento = static_cast<std::uint8_t>(cfg.Deslocamento);
  const auto fixo = static_cast<std::uint8_t>(cfg.Mascara ^ chave);
  const auto chave8 = static_cast<std::uint8_t>(chave);
  if (tamanho == kTamCampoCartao) {
    DesfazCampoDoCartao(campo, chave8, deslocamento, fixo);
  } else {
    DesfazCampo(campo, chave8, deslocamento, fixo);
  }
  campo[0] = static_cast<std::uint8_t>('0' + chave);

  const std::size_t meio = tamanho / 2;
  const std::size_t passo = 1 + campo[meio] % 3;
  for (std::size_t j = 1; j < meio; j += passo) {
    if (tamanho - j != meio) std::swap(campo[j], campo[tamanho - j]);
  }
}

static std::size_t ComprimentoAteNul(std::span<const std::uint8_t> campo) {
  return static_cast<std::size_t>(std::find(campo.begin(), campo.end(), 0) - campo.begin());
}

// Os 6 primeiros dígitos (o BIN) e os `finais` últimos ficam claros; o meio vira "*". Um número
// que não tem mais que isso fica como está.
static void MascaraMeio(std::span<std::uint8_t> campo, std::size_t finais) {
  constexpr std::size_t kBin = 6;
  const std::size_t comprimento = ComprimentoAteNul(campo);
  if (comprimento <= kBin + finais) return;
  std::fill(campo.begin() + kBin, campo.begin() + static_cast<std::ptrdiff_t>(comprimento - finais),
            '*');
}

void MascaraCartaoLog(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg) {
  DesembaralhaCartao(campo, cfg);
  MascaraMeio(campo, 4);
}

bool BlocoFinalValido(int bloco_final) {
  return bloco_final >= 4 && bloco_final <= 6;
}

void MascaraCartaoBlocoFinal(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg,
                             int bloco_final) {
  constexpr std::string_view kBinLiberado = "407800";
  DesembaralhaCartao(campo, cfg);
  const bool liberado = campo.size() >= kBinLiberado.size() &&
                        std::equal(kBinLiberado.begin(), kBinLiberado.end(), campo.begin());
  // O campo já está claro: só a máscara, sem desembaralhar uma segunda vez.
  const int finais = liberado && BlocoFinalValido(bloco_final) ? bloco_final : 4;
  MascaraMeio(campo, static_cast<std::size_t>(finais));
}

}  // namespace quiramo
