#include "tables/redes_cartao.h"

#include "decoding/redes_registro.h"

namespace quiramo {

namespace {

using enum ClasseTrn;

constexpr const char* kCartaoVazio = nullptr;

// A primeira regra que vale decide; a última de cada tabela pega o resto.
constexpr RegraCartao kRegrasTecBan[] = {
    {"530219", Credito, "Banestik"},
    {"603389", Qualquer, "TransCheck"},
    {"34", Credito, "Amex"},
    {"37", Credito, "Amex"},
    {"603316", Qualquer, "V.Refei\xe7\xe3o"},
    {"600818", Debito, "V.Refei\xe7\xe3o"},
    {"", Qualquer, "Bco24Horas"},
};

constexpr RegraCartao kRegrasCielo[] = {
    {kCartaoVazio, Qualquer, "Cielo"},
    {"499904", Debito, "Valetik"},
    {"402587", Debito, "Visa Vale"},
    {"402588", Debito, "Visa Vale"},
    {"", Debito, "Electron"},
    {"4", CreditoOu16a31, "Cielo"},
    {"9", CreditoOu16a31, "Fininvest"},
    {"37", CreditoOu16a31, "Amex"},
    {"35", CreditoOu16a31, "J.C.B."},
    {"6", CreditoOu16a31, "HiperCard"},
    {"38", CreditoOu16a31, "HiperCard"},
    {"", Qualquer, "Cielo"},
};

// Sem regra que valha (cartão presente numa transação que não é de crédito), o produto fica
// vazio: a rede 10 não copia o nome da rede para o produto.
constexpr RegraCartao kRegrasPaoDeAcucar[] = {
    {kCartaoVazio, Qualquer, kPaoAcucar},
    {"", Credito, "SpecialCard"},
};

// Caractere a caractere, parando no primeiro diferente: sem medir o prefixo antes.
bool CartaoCombina(const char* prefixo, std::string_view cartao) {
  if (prefixo == nullptr) return cartao.empty();
  for (std::size_t i = 0; prefixo[i] != '\0'; ++i) {
    if (i >= cartao.size() || cartao[i] != prefixo[i]) return false;
  }
  return true;
}

}  // namespace

bool ClasseCombina(ClasseTrn classe, int cod_trn) {
  switch (classe) {
    case Qualquer:
      return true;
    case Debito:
      return EhCodigoDebito(cod_trn);
    case Credito:
      return EhCodigoCredito(cod_trn);
    case CreditoOu16a31:
      return EhCodigoCredito(cod_trn) || (cod_trn >= 16 && cod_trn <= 31);
  }
  return false;
}

const RegraCartao* RegraPorCartao(std::span<const RegraCartao> regras, std::string_view cartao,
                                  int cod_trn) {
  for (const auto& regra : regras) {
    if (CartaoCombina(regra.prefixo, cartao) && ClasseCombina(regra.classe, cod_trn)) {
      return &regra;
    }
  }
  return nullptr;
}

const char* ProdutoPorCartao(std::span<const RegraCartao> regras, std::string_view cartao,
                             int cod_trn) {
  const RegraCartao* regra = RegraPorCartao(regras, cartao, cod_trn);
  return regra != nullptr ? regra->produto : nullptr;
}

std::span<const RegraCartao> RegrasCartaoTecBan() {
  return kRegrasTecBan;
}
std::span<const RegraCartao> RegrasCartaoCielo() {
  return kRegrasCielo;
}
std::span<const RegraCartao> RegrasCartaoPaoDeAcucar() {
  return kRegrasPaoDeAcucar;
}

}  // namespace quiramo
