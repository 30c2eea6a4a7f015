#include "app/busca_logs.h"

#include "platform/caminhos.h"

namespace quiramo {

BuscaLogsDoDia::BuscaLogsDoDia(const std::string& pasta, const std::string& parte_nome)
    : mascara_(JuntaCaminho(pasta, parte_nome)) {
  status_ = busca_.Inicia(mascara_);
}

ProximoLog BuscaLogsDoDia::Proximo() {
  ProximoLog proximo;
  if (encerrada_) {
    proximo.motivo = ProximoLog::Motivo::PastaEncerrada;
    return proximo;
  }
  if (comecou_ && status_ == 0) status_ = busca_.Proximo();
  comecou_ = true;
  if (status_ != 0) return proximo;
  proximo.motivo = ProximoLog::Motivo::Achado;
  proximo.nome = busca_.Nome();
  proximo.caminho = JuntaCaminho(PastaDe(mascara_), proximo.nome);
  proximo.indice = busca_.Indice();
  proximo.quantidade = busca_.Quantidade();
  return proximo;
}

}  // namespace quiramo
