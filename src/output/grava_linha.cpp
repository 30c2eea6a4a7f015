#include "output/grava_linha.h"

#include "estado/estado_execucao.h"

namespace quiramo {

bool GravaLinhaConvertida(EstadoExecucao& exec, std::string_view linha) {
  // Quem passa um rastro só lê: a linha é dele, e nenhum arquivo é tocado.
  if (exec.rastro != nullptr) {
    exec.rastro->Linha(linha);
    return true;
  }
  // Depois de uma falha o arquivo já foi abandonado: os logs que ainda vierem só terminam.
  if (exec.GravacaoFalhou || exec.Saida == nullptr) return false;
  if (exec.Saida->Grava(linha)) {
    ++exec.LinhasGravadas;
    return true;
  }
  exec.GravacaoFalhou = true;
  return false;
}

}  // namespace quiramo
