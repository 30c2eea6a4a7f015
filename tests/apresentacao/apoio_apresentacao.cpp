/*
 * Builds a main window over a test installation and records a copy of its state at each paint
 * request, so that tests can check values shown midway through an action.
 */
#include "apoio_apresentacao.h"

namespace quiramo::teste {

void PinturasGravadas::Pinta(apresentacao::ControlePrincipal controle) {
  if (janela) pinturas.emplace_back(controle, janela->Estado());
}

std::vector<int> PinturasGravadas::PosicoesDoMedidor() const {
  std::vector<int> posicoes;
  for (const auto& [controle, estado] : pinturas) {
    if (controle == apresentacao::ControlePrincipal::Gauge)
      posicoes.push_back(estado.Gauge.posicao);
  }
  return posicoes;
}

JanelaTeste::JanelaTeste(const std::function<void(const InstalacaoTeste&)>& preparo,
                         std::vector<std::string> parametros)
    : pasta_atual(Preparada(instalacao, preparo).PastaPrograma()),
      janela(std::move(parametros), relogio, mensagens, pinturas) {
  // Set before FormCreate so that paints requested during creation are recorded; Pinta drops
  // requests while the pointer is null.
  pinturas.janela = &janela;
  criacao = janela.FormCreate();
}

int ContaLinhasCrlf(const std::string& texto) {
  int linhas = 0;
  for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] == '\r' && texto[i + 1] == '\n') ++linhas;
  }
  return linhas;
}

}  // namespace quiramo::teste
