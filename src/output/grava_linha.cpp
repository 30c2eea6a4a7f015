#include "output/grava_linha.h"

#include "estado/contexto_pedido.h"

namespace quiramo {

bool GravaLinhaConvertida(const ContextoPedido& c, std::string_view linha) {
  // Quem passa um rastro só lê: a linha é dele, e nenhum arquivo é tocado.
  if (c.rastro != nullptr) {
    c.rastro->Linha(linha);
    return true;
  }
  // Depois de uma falha o arquivo já foi abandonado e não recebe mais nada.
  if (c.saida == nullptr || !c.saida->Grava(linha)) return false;
  ++c.andamento.LinhasGravadas;
  return true;
}

}  // namespace quiramo
