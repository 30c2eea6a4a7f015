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
  Anota(ctx.rastro, [&] {
    const LinhaRefinamento* linha = ProcuraRefinamento(cod_rede, cod_rede_ext);
    if (linha == nullptr) return std::string("nenhuma linha de refinamento para a rede");
    const bool da_rede = ProcuraRefinamento(cod_rede, -1) == linha;
    return std::string("linha de refinamento de ") + (da_rede ? "cod_rede " : "cod_rede_ext ") +
           std::to_string(linha->codigo) +
           (linha->produto != nullptr ? ", com regra de produto" : ", sem regra de produto");
  });
  AplicaRefinamento(ctx, cod_rede, cod_rede_ext);
  if (ctx.campos.rede_autorizadora.empty()) ctx.campos.rede_autorizadora = kRedeOutros;
  const bool mantem = MantemProdutoDoRefinamento(cod_rede, cod_rede_ext);
  Anota(ctx.rastro, [&] {
    return std::string(mantem ? "a rede guarda o produto do refinamento"
                              : "o produto \xe9 o nome da rede");
  });
  if (!mantem) ctx.campos.nome_produto = ctx.campos.rede_autorizadora.str();
  ctx.campos.nome_produto = AjustaVisaElectron(ctx.campos.nome_produto);
}

void NomeRedeBase(Contexto& ctx) {
  ctx.campos.rede_autorizadora = NomeRedeBaseDe(CodRede(ctx), CodRedeExt(ctx));
  Anota(ctx.rastro, [&] {
    const bool da_rede = ProcuraNomeRede(RedesBase(), CodRede(ctx)) != nullptr;
    const bool da_estendida = ProcuraNomeRede(RedesEstendidasBase(), CodRedeExt(ctx)) != nullptr;
    const std::string origem = da_rede ? "lista base de cod_rede " + std::to_string(CodRede(ctx))
                               : da_estendida
                                   ? "lista base de cod_rede_ext " + std::to_string(CodRedeExt(ctx))
                                   : std::string("nenhuma lista base conhece a rede");
    return origem + ": [" + ctx.campos.rede_autorizadora.str() + "]";
  });
}

std::string NomeRedeBaseDe(int cod_rede, int cod_rede_ext) {
  const char* nome = ProcuraNomeRede(RedesBase(), cod_rede);
  if (nome == nullptr) nome = ProcuraNomeRede(RedesEstendidasBase(), cod_rede_ext);
  return nome != nullptr ? nome : kRedeOutros;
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
