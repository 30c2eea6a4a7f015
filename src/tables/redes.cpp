#include "tables/redes.h"

#include <algorithm>

#include "decoding/codigos_registro.h"
#include "estado/contexto_registro.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "tables/redes_base.h"
#include "tables/redes_refinamento.h"

namespace quiramo {

void TrataRede(const Referencias& ref, const ContextoRegistro& contexto, RegistroCorrente& atual) {
  atual.campos.nome_produto.clear();
  NomeRedeBase(contexto.rastro, atual);
  // O BIN da instalação é a palavra final: nenhuma regra da rede o troca.
  if (BuscaProdutoBin(ref, contexto.rastro, atual)) return;

  const int cod_rede = CodRede(atual);
  const int cod_rede_ext = CodRedeExt(atual);
  Anota(contexto.rastro, [&] {
    const LinhaRefinamento* linha = ProcuraRefinamento(cod_rede, cod_rede_ext);
    if (linha == nullptr) return std::string("nenhuma linha de refinamento para a rede");
    const bool da_rede = ProcuraRefinamento(cod_rede, -1) == linha;
    return std::string("linha de refinamento de ") + (da_rede ? "cod_rede " : "cod_rede_ext ") +
           std::to_string(linha->codigo) +
           (linha->produto != nullptr ? ", com regra de produto" : ", sem regra de produto");
  });
  AplicaRefinamento(ref, contexto, atual, cod_rede, cod_rede_ext);
  if (atual.campos.rede_autorizadora.empty()) atual.campos.rede_autorizadora = kRedeOutros;
  const bool mantem = MantemProdutoDoRefinamento(cod_rede, cod_rede_ext);
  Anota(contexto.rastro, [&] {
    return std::string(mantem ? "a rede guarda o produto do refinamento"
                              : "o produto \xe9 o nome da rede");
  });
  if (!mantem) atual.campos.nome_produto = atual.campos.rede_autorizadora.str();
  // Só um produto que começa com VISA pode mudar: os outros ficam sem cópia nenhuma.
  if (atual.campos.nome_produto.str().starts_with("VISA")) {
    atual.campos.nome_produto = AjustaVisaElectron(atual.campos.nome_produto);
  }
}

void NomeRedeBase(RastroConversao* rastro, RegistroCorrente& atual) {
  atual.campos.rede_autorizadora = NomeRedeBaseDe(CodRede(atual), CodRedeExt(atual));
  Anota(rastro, [&] {
    const bool da_rede = ProcuraNomeRede(RedesBase(), CodRede(atual)) != nullptr;
    const bool da_estendida = ProcuraNomeRede(RedesEstendidasBase(), CodRedeExt(atual)) != nullptr;
    const std::string origem =
        da_rede        ? "lista base de cod_rede " + std::to_string(CodRede(atual))
        : da_estendida ? "lista base de cod_rede_ext " + std::to_string(CodRedeExt(atual))
                       : std::string("nenhuma lista base conhece a rede");
    return origem + ": [" + std::string(atual.campos.rede_autorizadora.str()) + "]";
  });
}

std::string_view NomeRedeBaseDe(int cod_rede, int cod_rede_ext) {
  // A known cod_rede hides the extended code: (125, 271) gives "Cielo", while (8, 271) finds no
  // base name for 8 and gives "CardSE".
  if (const std::string_view nome = NomeDaListaBase(cod_rede); !nome.empty()) return nome;
  const char* nome = ProcuraNomeRede(RedesEstendidasBase(), cod_rede_ext);
  return nome != nullptr ? nome : kRedeOutros;
}

// As redes escrevem o Visa Electron de muitos jeitos ("VISA ELECTRON DEBITO",
// "VISAELECTRON"); a conciliação espera um nome só. Só a grafia em maiúsculas é reconhecida.
std::string AjustaVisaElectron(std::string_view produto) {
  if (!produto.starts_with("VISA")) return std::string(produto);
  std::string sem_brancos(produto);
  std::erase(sem_brancos, ' ');
  // "VISA ELECTRON DEBITO" becomes "VISAELECTRONDEBITO", whose characters 4 to 6 are "ELE". A bare
  // "VISA" yields an empty substr here, not an exception, because position 4 equals its size.
  if (sem_brancos.starts_with("VISA") && sem_brancos.substr(4, 3) == "ELE") return "VISA ELECTRON";
  // Returns the text as received, so "VISA CREDITO" keeps its blank.
  return std::string(produto);
}

}  // namespace quiramo
