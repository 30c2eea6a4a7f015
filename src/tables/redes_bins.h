#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/tabela_bins.h"

namespace quiramo {

// A procura do produto na tabela de BINs, sem o registro: a rede, o código da transação e o
// texto do cartão vêm como argumentos.

// "C" crédito (e os códigos 29, 64 e 65), "D" débito, "P" pré-pago (160 a 175).
bool TipoBinCompativel(char tipo, int cod_trn);

// O nome (os 20 caracteres guardados) da última entrada de BIN de `cod_rede` cuja faixa contém
// o cartão e cujo tipo combina com `cod_trn`; nullopt quando nenhuma casa ou o cartão é vazio.
struct AcertoBin {
  int entrada;  // índice em TabelaBins::entradas
  int faixa;    // índice nas faixas da entrada
};
// A entrada e a faixa que dão o produto de ProcuraProdutoBin.
std::optional<AcertoBin> ProcuraAcertoBin(const TabelaBins& tabela, int cod_rede, int cod_trn,
                                          std::string_view cartao);

std::optional<std::string> ProcuraProdutoBin(const TabelaBins& tabela, int cod_rede, int cod_trn,
                                             std::string_view cartao);

}  // namespace quiramo
