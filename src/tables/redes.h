#pragma once

#include <string>
#include <string_view>
#include "settings/tabela_bins.h"

namespace quiramo {

struct ContextoRegistro;
class RastroConversao;
struct Referencias;
struct RegistroCorrente;

// Nomes de rede e de produto.

// rede_autorizadora e nome_produto do registro corrente. Depois do passo do cartão da linha
// (ExtraiCartao): a procura de BIN compara a coluna do cartão que ele montou.
void TrataRede(const Referencias& ref, const ContextoRegistro& contexto, RegistroCorrente& atual);
// rede_autorizadora pelas listas base.
void NomeRedeBase(RastroConversao* rastro, RegistroCorrente& atual);
// O nome das listas base: o de cod_rede, senão o de cod_rede_ext, senão "OUTROS".
std::string_view NomeRedeBaseDe(int cod_rede, int cod_rede_ext);
// true quando uma entrada de BIN da rede casou com cartao_linha; nome_produto recebe o nome dela.
bool BuscaProdutoBin(const Referencias& ref, RastroConversao* rastro, RegistroCorrente& atual);
// O texto do cartão está na faixa (prefixo ou lo-hi).
bool CartaoNaFaixa(const std::string& cartao, const std::string& faixa);
// A letra de tipo da entrada combina com a classe de cod_trn.
bool TipoBinCompativel(const RegistroCorrente& atual, const EntradaBin& entrada);
// Todo produto que começa por "VISA" e, sem os brancos, por "VISAELE" vira "VISA ELECTRON";
// os outros ficam como estão.
std::string AjustaVisaElectron(std::string_view produto);

}  // namespace quiramo
