#include "decoding/formatacao.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "decoding/codigos_registro.h"
#include "decoding/motivo_invalido.h"
#include "estado/registro_corrente.h"
#include "platform/le_campo.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

namespace p = padrao;

bool EhPontuacao(char c) {
  return c == '.' || c == ',';
}

// Escreve em `destino` sem passar do fim dele.
class EscritaValor {
 public:
  explicit EscritaValor(std::span<char> destino) : destino_(destino) {}
  void Poe(char c) {
    if (usados_ < destino_.size()) destino_[usados_++] = c;
  }
  std::string_view Escrito() const { return {destino_.data(), usados_}; }

 private:
  std::span<char> destino_;
  std::size_t usados_ = 0;
};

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
static_assert(decltype(CamposTransacao::cartao)::kCapacidade == kMaxCartao);

// O texto que o campo guarda, para mascarar ali mesmo.
template <std::size_t N>
std::span<char> TextoDoCampo(CampoTexto<N>& campo) {
  return campo.Espaco().first(campo.size());
}

// `cartao_linha`: o cartão alinhado à direita na coluna de 19; um mais longo sai inteiro.
void AlinhaNaColuna(CamposTransacao& campos) {
  const std::string_view cartao = campos.cartao.str();
  if (cartao.size() >= kLarguraCartao) {
    campos.cartao_linha = cartao;
    return;
  }
  const std::span<char> coluna = campos.cartao_linha.Espaco();
  const std::size_t brancos = kLarguraCartao - cartao.size();
  std::fill_n(coluna.begin(), brancos, ' ');
  std::copy(cartao.begin(), cartao.end(), coluna.begin() + static_cast<std::ptrdiff_t>(brancos));
  campos.cartao_linha.Ajusta(kLarguraCartao);
}

}  // namespace

std::string FormataValor(std::string_view centavos) {
  // Cabe sempre: um ponto a cada três algarismos, mais "0,0" num valor de um algarismo.
  std::string valor(centavos.size() + centavos.size() / 3 + 4, ' ');
  valor.resize(FormataValor(centavos, valor).size());
  return valor;
}

std::string_view FormataValor(std::string_view centavos, std::span<char> destino) {
  // Pontuação já escrita não conta, nem os zeros à esquerda: "0.012,34" vale 1234 centavos.
  std::size_t inicio = 0;
  while (inicio < centavos.size() && (centavos[inicio] == '0' || EhPontuacao(centavos[inicio])))
    ++inicio;
  const std::string_view algarismos = centavos.substr(inicio);
  const auto n = static_cast<std::size_t>(
      std::count_if(algarismos.begin(), algarismos.end(), [](char c) { return !EhPontuacao(c); }));
  EscritaValor escrita(destino);
  if (n == 0) return escrita.Escrito();
  if (n < 3) {
    escrita.Poe('0');
    escrita.Poe(',');
    if (n == 1) escrita.Poe('0');
  }
  // Os inteiros em grupos de três contados da direita: o primeiro grupo tem o que sobra da
  // divisão por três. A vírgula vem antes dos dois últimos algarismos.
  const std::size_t inteiros = n < 3 ? 0 : n - 2;
  std::size_t ate_ponto = inteiros % 3 == 0 ? 3 : inteiros % 3;
  std::size_t k = 0;
  for (const char c : algarismos) {
    if (EhPontuacao(c)) continue;
    if (k == inteiros && inteiros > 0) {
      escrita.Poe(',');
    } else if (k < inteiros && ate_ponto == 0) {
      escrita.Poe('.');
      ate_ponto = 3;
    }
    escrita.Poe(c);
    if (k < inteiros) --ate_ponto;
    ++k;
  }
  return escrita.Escrito();
}

std::string RetiraPontuacao(std::string_view texto) {
  std::string resultado;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado),
               [](char c) { return c != '.' && c != ','; });
  return resultado;
}

namespace {

// O número do cartão no registro; um "B" à frente marca a trilha lida da tarja, e o número começa
// no byte seguinte.
std::string_view CartaoLido(const RegistroCorrente& atual) {
  const auto bytes = atual.reg.Bytes();
  const std::size_t inicio = bytes[p::num_cartao] == 'B' ? p::num_cartao + 1 : p::num_cartao;
  return LeCampo(bytes, inicio, kMaxCartao);
}

}  // namespace

bool ExtraiCartao(RegistroCorrente& atual) {
  auto& campos = atual.campos;
  campos.cartao_lido.clear();
  campos.cartao_linha.clear();
  const auto bytes = atual.reg.Bytes();

  // As máscaras trabalham no próprio campo `cartao`, do tamanho máximo do texto: o registro só é
  // lido, e nada é alocado por registro.
  if (CodRedeExt(atual) == kRedeExtCartaoCurto) {
    campos.cartao = LeCampo(bytes, p::num_cartao, kMaxCartao);
    if (campos.cartao.empty()) return true;
    MascaraCartaoCurto(TextoDoCampo(campos.cartao));
    AlinhaNaColuna(campos);
    return true;
  }
  const std::string_view lido = CartaoLido(atual);
  campos.cartao_lido = lido;
  const bool valido = CartaoSemConferencia(atual) || SoDigitosOuAsterisco(lido);
  campos.cartao = valido ? lido : kMarcaInvalidoLonga;
  if (PedeSegundaMascara(atual, campos.cartao.str())) {
    const std::span<char> texto = TextoDoCampo(campos.cartao);
    std::fill(texto.begin() + 6, texto.end() - 4, '*');
  }
  AlinhaNaColuna(campos);
  return valido;
}

std::optional<std::string> MotivoDoCartaoInvalido(const RegistroCorrente& atual) {
  if (CodRedeExt(atual) == kRedeExtCartaoCurto || CartaoSemConferencia(atual)) return std::nullopt;
  return CaractereForaDaClasse(CartaoLido(atual), ClasseConferida::DigitosOuAsterisco, false);
}

}  // namespace quiramo
