#include "apoio_fuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "decoding/cartao_log.h"

namespace quiramo::fuzz {

std::uint8_t Entrada::Byte() {
  return posicao_ < dados_.size() ? dados_[posicao_++] : 0;
}

std::string Entrada::Bytes(std::size_t quantidade) {
  std::string bytes(quantidade, '\0');
  for (char& c : bytes) c = static_cast<char>(Byte());
  return bytes;
}

std::string Entrada::Resto() {
  std::string bytes(dados_.begin() + static_cast<std::ptrdiff_t>(std::min(posicao_, dados_.size())),
                    dados_.end());
  posicao_ = dados_.size();
  return bytes;
}

namespace {

// Os dígitos de `bytes`; com `ate_nul`, só os de antes do primeiro NUL, onde um cartão acaba.
std::string Digitos(std::span<const std::uint8_t> bytes, bool ate_nul) {
  std::string digitos;
  for (const std::uint8_t b : bytes) {
    if (b == 0 && ate_nul) break;
    if (b >= '0' && b <= '9') digitos.push_back(static_cast<char>(b));
  }
  return digitos;
}

}  // namespace

std::vector<std::string> CartoesDoCampo(std::span<const std::uint8_t> registro, std::size_t inicio,
                                        std::size_t tamanho, const ConfigEmbaralhamento& cfg) {
  const std::span<const std::uint8_t> campo = registro.subspan(inicio, tamanho);
  std::vector<std::uint8_t> desembaralhado(campo.begin(), campo.end());
  DesembaralhaCartao(desembaralhado, cfg);
  const std::string fora =
      Digitos(registro.first(inicio), false) + Digitos(registro.subspan(inicio + tamanho), false);
  std::vector<std::string> cartoes;
  for (const std::string& digitos : {Digitos(campo, true), Digitos(desembaralhado, true)}) {
    if (digitos.size() >= 13 && fora.find(digitos) == std::string::npos) {
      cartoes.push_back(digitos);
    }
  }
  return cartoes;
}

void ConfereCartoes(std::string_view convertido, const std::vector<std::string>& cartoes) {
  std::size_t inicio = 0;
  while (inicio < convertido.size()) {
    std::size_t fim = convertido.find_first_of(";\r\n", inicio);
    if (fim == std::string_view::npos) fim = convertido.size();
    // Os dígitos do campo, com o que a máscara esconde marcado: os seis primeiros e os quatro
    // últimos de um cartão mascarado não se juntam num número que o campo não mostra.
    std::string digitos;
    for (const char c : convertido.substr(inicio, fim - inicio)) {
      if ((c >= '0' && c <= '9') || c == '*') digitos.push_back(c);
    }
    for (const std::string& cartao : cartoes) {
      if (digitos.find(cartao) != std::string::npos) {
        const std::string campo(convertido.substr(inicio, fim - inicio));
        std::fprintf(stderr, "cart\xc3\xa3o em claro num campo: %s no campo [%s]\n", cartao.c_str(),
                     campo.c_str());
        std::abort();
      }
    }
    inicio = fim + 1;
  }
}

CampoDoCartao CampoClaro(std::span<const std::uint8_t> registro, std::size_t inicio,
                         std::size_t tamanho, const ConfigEmbaralhamento& cfg) {
  const std::span<const std::uint8_t> campo = registro.subspan(inicio, tamanho);
  std::vector<std::uint8_t> claro(campo.begin(), campo.end());
  DesembaralhaCartao(claro, cfg);
  const auto fim = std::find(claro.begin(), claro.end(), 0);
  CampoDoCartao resultado{std::string(claro.begin(), fim), 0};
  resultado.inicio_texto = !resultado.claro.empty() && resultado.claro.front() == 'B' ? 1 : 0;
  return resultado;
}

namespace {

constexpr std::size_t kClarosNoInicio = 6;
constexpr std::size_t kClarosNoFim = 4;

[[noreturn]] void FalhaMascara(std::string_view coluna, std::size_t posicao) {
  std::fprintf(stderr,
               "posi\xc3\xa7\xc3\xa3o %zu do cart\xc3\xa3o sem m\xc3\xa1scara na coluna [%.*s]\n",
               posicao, static_cast<int>(coluna.size()), coluna.data());
  std::abort();
}

}  // namespace

void ConfereCartaoDaLinhaPadrao(std::string_view convertido, const ColunaDoCartao& coluna,
                                const CampoDoCartao& campo,
                                const std::vector<std::string>& cartoes) {
  const std::string entre_aspas = "\"" + std::string(coluna.coluna) + "\"";
  // As colunas antes da do cartão são todas mais curtas que os 19 caracteres dela: a primeira
  // ocorrência do texto alinhado entre aspas é a própria coluna.
  const std::size_t achada = coluna.texto.size() <= coluna.coluna.size()
                                 ? convertido.find(entre_aspas)
                                 : std::string_view::npos;
  if (achada == std::string_view::npos) {
    ConfereCartoes(convertido, cartoes);
    return;
  }
  const std::size_t inicio_texto = achada + 1 + coluna.coluna.size() - coluna.texto.size();
  const std::string_view texto = convertido.substr(inicio_texto, coluna.texto.size());
  const std::size_t comprimento = campo.claro.size();
  // O texto da coluna pode ser a marca de inválido, que não mostra o número.
  const bool mostra_o_numero = !texto.empty() && texto.front() != '?';
  if (mostra_o_numero && comprimento > kClarosNoInicio + kClarosNoFim) {
    for (std::size_t p = kClarosNoInicio; p < comprimento - kClarosNoFim; ++p) {
      const std::size_t i = p - campo.inicio_texto;
      if (i < texto.size() && texto[i] != '*') FalhaMascara(coluna.coluna, p);
    }
  }
  // Cada pedaço por si: o resto da linha, o número na coluna e o que a coluna leu depois dele.
  const std::size_t do_numero = std::min(
      texto.size(), comprimento > campo.inicio_texto ? comprimento - campo.inicio_texto : 0);
  std::string pedacos(convertido.substr(0, inicio_texto));
  pedacos += ';';
  pedacos += texto.substr(0, do_numero);
  pedacos += ';';
  pedacos += convertido.substr(inicio_texto + do_numero);
  ConfereCartoes(pedacos, cartoes);
}

teste::InstalacaoTeste& Instalacao() {
  static teste::InstalacaoTeste instalacao;
  return instalacao;
}

}  // namespace quiramo::fuzz
