#include "output/grava_linha.h"

#include "estado/contexto_pedido.h"

namespace quiramo {

bool GravaLinhaConvertida(const ContextoPedido& c, std::string_view linha) {
  // Quem passa um rastro só lê: a linha é dele, e nenhum arquivo é tocado.
  if (c.rastro != nullptr) {
    c.rastro->Linha(linha);
    return true;
  }
  // Depois de uma falha o arquivo já foi abandonado: os logs que ainda vierem só terminam.
  AndamentoPedido& andamento = c.andamento;
  if (andamento.GravacaoFalhou || c.saida == nullptr) return false;
  if (c.saida->Grava(linha)) {
    ++andamento.LinhasGravadas;
    return true;
  }
  andamento.GravacaoFalhou = true;
  return false;
}

}  // namespace quiramo
