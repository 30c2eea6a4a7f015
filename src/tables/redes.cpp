#include "tables/redes.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void TrataRede(Contexto& ctx) {}
void NomeRedeBase(Contexto& ctx) {}
bool BuscaProdutoBin(Contexto& ctx) {
  return false;
}
bool CartaoNaFaixa(const std::string& cartao, const std::string& faixa) {
  return false;
}
bool TipoBinCompativel(const Contexto& ctx, const EntradaBin& entrada) {
  return false;
}

}  // namespace quiramo
