#include "decoding/formatacao.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "decoding/codigos_registro.h"
#include "estado/registro_corrente.h"
#include "platform/le_campo.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

namespace p = padrao;

// Os grupos de milhar da parte inteira, contados da direita.
std::string ComMilhares(std::string_view inteiro) {
  std::string resultado;
  for (std::size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) resultado += '.';
    resultado += inteiro[i];
  }
  return resultado;
}

// Na rede estendida 275 o cartão vem só com o que a rede deixa ver; a coluna esconde o meio.
constexpr int kRedeExtCartaoCurto = 275;

void MascaraCartaoCurto(std::span<char> texto) {
  const std::size_t n = texto.size();
  if (n >= 6 && n <= 8) {
    std::fill(texto.begin() + 3, texto.end() - 2, '*');
  } else if (n > 8) {
    std::fill_n(texto.begin() + 3, n - 8, '*');
  }
}

// As redes 5 e 8 mandam o cartão aberto nas compras de crédito (códigos 48 a 63); a coluna o
// mascara de novo para que ele nunca saia claro.
bool PedeSegundaMascara(const RegistroCorrente& atual, std::string_view texto) {
  const int rede = CodRede(atual);
  const int trn = CodTrn(atual);
  return !texto.empty() && texto.front() != '-' && texto.size() > 10 && (rede == 8 || rede == 5) &&
         (trn >> 4) == 3;
}

// As redes 219 e 221 gravam no campo do cartão um texto que não é número.
bool CartaoSemConferencia(const RegistroCorrente& atual) {
  const int rede = CodRede(atual);
  return rede == 221 || rede == 219;
}

constexpr std::size_t kMaxCartao = 46;
constexpr std::size_t kLarguraCartao = 19;

}  // namespace

std::string FormataValor(std::string_view centavos) {
  if (centavos.empty()) return {};
  std::string digitos = RetiraPontuacao(centavos);
  digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
  switch (digitos.size()) {
    case 0:
      return {};
    case 1:
      return "0,0" + digitos;
    case 2:
      return "0," + digitos;
    default: {
      const std::size_t inteiros = digitos.size() - 2;
      return ComMilhares(std::string_view(digitos).substr(0, inteiros)) + "," +
             digitos.substr(inteiros);
    }
  }
}

std::string RetiraPontuacao(std::string_view texto) {
  std::string resultado;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado),
               [](char c) { return c != '.' && c != ','; });
  return resultado;
}

bool ExtraiCartao(RegistroCorrente& atual) {
  auto& campos = atual.campos;
  campos.cartao.clear();
  campos.cartao_lido.clear();
  campos.cartao_linha.clear();
  bool valido = true;
  const auto bytes = atual.reg.Bytes();

  // As máscaras trabalham numa cópia local do tamanho máximo do texto: o registro só é lido, e
  // nada é alocado por registro.
  std::array<char, kMaxCartao> copia{};
  const auto copia_de = [&copia](std::string_view lido) {
    const std::size_t n = std::min(lido.size(), copia.size());
    std::copy_n(lido.begin(), n, copia.begin());
    return std::span<char>(copia.data(), n);
  };
  std::span<char> texto;
  if (CodRedeExt(atual) == kRedeExtCartaoCurto) {
    texto = copia_de(LeCampo(bytes, p::num_cartao, kMaxCartao));
    if (texto.empty()) return true;
    MascaraCartaoCurto(texto);
  } else {
    // Um "B" à frente do número marca a trilha lida da tarja; o número começa no byte seguinte.
    const std::size_t inicio = bytes[p::num_cartao] == 'B' ? p::num_cartao + 1 : p::num_cartao;
    const std::string_view lido = LeCampo(bytes, inicio, kMaxCartao);
    campos.cartao_lido = lido;
    if (!CartaoSemConferencia(atual) && !SoDigitosOuAsterisco(lido)) {
      texto = copia_de(kMarcaInvalidoLonga);
      valido = false;
    } else {
      texto = copia_de(lido);
    }
    if (PedeSegundaMascara(atual, {texto.data(), texto.size()})) {
      std::fill(texto.begin() + 6, texto.end() - 4, '*');
    }
  }

  const std::string_view cartao(texto.data(), texto.size());
  campos.cartao = cartao;
  if (cartao.size() >= kLarguraCartao) {
    campos.cartao_linha = cartao;
    return valido;
  }
  // Alinhado à direita na coluna de 19.
  std::array<char, kLarguraCartao> coluna{};
  const std::size_t brancos = kLarguraCartao - cartao.size();
  std::fill_n(coluna.begin(), brancos, ' ');
  std::copy(cartao.begin(), cartao.end(), coluna.begin() + static_cast<std::ptrdiff_t>(brancos));
  campos.cartao_linha = std::string_view(coluna.data(), coluna.size());
  return valido;
}

}  // namespace quiramo
