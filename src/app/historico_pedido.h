#pragma once

#include <string>

#include "estado/historico_execucoes.h"
#include "platform/mensagens.h"

namespace quiramo {

struct OpcoesPedido;
struct Programa;

// O registro no histórico (ctx.servicos.historico) de um pedido de conversão, da janela, do relógio
// ou da linha de comando, com as opções `opcoes` do pedido (que têm de viver tanto quanto o
// objeto): o objeto nasce quando o pedido começa, ouve as mensagens de erro dele e, em Conclui,
// registra como ele terminou. Sem histórico, não faz nada.
class RegistroDoPedido {
 public:
  RegistroDoPedido(Programa& ctx, const OpcoesPedido& opcoes);
  ~RegistroDoPedido();
  RegistroDoPedido(const RegistroDoPedido&) = delete;
  RegistroDoPedido& operator=(const RegistroDoPedido&) = delete;

  // O pedido terminou com o código de saída `codigo` (codigos_saida.h; na janela, o que a linha
  // de comando daria): uma linha no histórico. Só a primeira chamada registra.
  void Conclui(int codigo);

 private:
  // Guarda as mensagens de erro e passa todas adiante, a quem já ouvia.
  class MensagensDeErro : public SaidaMensagens {
   public:
    explicit MensagensDeErro(SaidaMensagens* adiante) : adiante_(adiante) {}
    void Mostra(IconeMensagem icone, const std::string& texto) override;
    std::string texto;

   private:
    SaidaMensagens* adiante_;
  };
  void Solta();

  Programa& ctx_;
  const OpcoesPedido& opcoes_;
  Instante inicio_;
  SaidaMensagens* ouvinte_anterior_;
  MensagensDeErro erros_;
  bool ouvindo_ = true;
};

// O pedido que acabou de rodar em `ctx` com as opções `opcoes`, como o histórico o guarda.
ExecucaoConcluida DescrevePedido(const Programa& ctx, const OpcoesPedido& opcoes,
                                 const Instante& inicio, const Instante& fim, int codigo,
                                 const std::string& mensagem);

}  // namespace quiramo
