#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../platform/pasta_atual_teste.h"
#include "apoio_instalacao.h"
#include "apresentacao/janela_principal.h"
#include "platform/mensagens.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// Guarda cada pintura pedida no meio de uma ação, com o estado da janela naquele momento.
class PinturasGravadas : public apresentacao::PinturaImediata {
 public:
  void Pinta(apresentacao::ControlePrincipal controle) override;
  // Os valores do medidor a cada pintura dele.
  std::vector<int> PosicoesDoMedidor() const;

  const apresentacao::JanelaPrincipal* janela = nullptr;
  std::vector<std::pair<apresentacao::ControlePrincipal, apresentacao::EstadoPrincipal>> pinturas;
};

// A janela principal sobre uma instalação de teste, criada como o programa a cria (FormCreate),
// com um relógio falso (14/09/2026 10:00:00) e as mensagens gravadas. A pasta atual é a do
// programa enquanto o objeto existe.
struct JanelaTeste {
  // `preparo` roda antes da criação, para gravar INIs e logs.
  explicit JanelaTeste(const std::function<void(const InstalacaoTeste&)>& preparo = {},
                       std::vector<std::string> parametros = {"quiramo"});

  const apresentacao::EstadoPrincipal& e() const { return janela.Estado(); }
  Programa& ctx() { return janela.Ctx(); }

  InstalacaoTeste instalacao;
  PastaAtualTrocada pasta_atual;
  RelogioFalso relogio;
  MensagensComAcao mensagens;
  PinturasGravadas pinturas;
  apresentacao::JanelaPrincipal janela;
  apresentacao::ReacaoPrincipal criacao;
};

int ContaLinhasCrlf(const std::string& texto);

}  // namespace quiramo::teste
