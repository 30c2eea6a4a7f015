#include "tables/redes.h"

#include <algorithm>

#include "app/contexto.h"
#include "decoding/registro_corrente.h"
#include "tables/redes_base.h"
#include "tables/redes_refinamento.h"

namespace quiramo {

void TrataRede(Contexto& ctx) {
  ctx.campos.nome_produto.clear();
  NomeRedeBase(ctx);
  // O BIN da instalação é a palavra final: nenhuma regra da rede o troca.
  if (BuscaProdutoBin(ctx)) return;

  const int cod_rede = CodRede(ctx);
  const int cod_rede_ext = CodRedeExt(ctx);
  AplicaRefinamento(ctx, cod_rede, cod_rede_ext);
  if (ctx.campos.rede_autorizadora.empty()) ctx.campos.rede_autorizadora = kRedeOutros;
  if (!MantemProdutoDoRefinamento(cod_rede, cod_rede_ext)) {
    ctx.campos.nome_produto = ctx.campos.rede_autorizadora.str();
  }
  ctx.campos.nome_produto = AjustaVisaElectron(ctx.campos.nome_produto);
}

void NomeRedeBase(Contexto& ctx) {
  const char* nome = ProcuraNomeRede(RedesBase(), CodRede(ctx));
  if (nome == nullptr) nome = ProcuraNomeRede(RedesEstendidasBase(), CodRedeExt(ctx));
  ctx.campos.rede_autorizadora = nome != nullptr ? nome : kRedeOutros;
}

// As redes escrevem o Visa Electron de muitos jeitos ("VISA ELECTRON DEBITO",
// "VISAELECTRON"); a conciliação espera um nome só. Só a grafia em maiúsculas é reconhecida.
std::string AjustaVisaElectron(const std::string& produto) {
  if (!produto.starts_with("VISA")) return produto;
  std::string sem_brancos = produto;
  std::erase(sem_brancos, ' ');
  if (sem_brancos.starts_with("VISA") && sem_brancos.substr(4, 3) == "ELE") return "VISA ELECTRON";
  return produto;
}

}  // namespace quiramo
