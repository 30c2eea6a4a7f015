#pragma once

#include <optional>
#include <string>

#include "platform/datas.h"

namespace quiramo::apresentacao {

// A geração automática do dia que passou do seu segundo sem rodar: quando devia ter rodado e por
// quê ("uma caixa estava aberta às 06:30:00").
struct GeracaoPendente {
  Instante quando;
  std::string motivo;
  bool operator==(const GeracaoPendente&) const = default;
};

// O que um toque do relógio da janela faz com a geração automática.
struct ToqueAutomatico {
  enum class Acao {
    Comum,     // o toque de sempre (Timer1Timer), que converte no segundo configurado
    Espera,    // uma caixa, um diálogo ou uma conversão está aberto: nada roda agora
    Atrasada,  // roda agora, com `motivo`, a geração de hoje que não rodou no seu segundo
    Repetida,  // o segundo de uma geração que já rodou (o relógio voltou): nada roda de novo
  };
  Acao acao = Acao::Comum;
  std::string motivo;
  // Uma geração pendente que não roda mais: o dia acabou, ou o horário mudou ou foi desligado.
  std::optional<GeracaoPendente> desistida;
};

// Decide, toque a toque, quando a geração automática roda. O relógio da janela toca a cada
// segundo, mas um toque pode não converter no seu segundo: uma caixa ou um diálogo está aberto
// (eles deixam o relógio tocar), ou o relógio não tocou nele (o computador suspenso, o programa
// ocupado). Nos dois casos a geração fica pendente e roda no primeiro toque livre do mesmo dia,
// com o porquê do atraso. Uma geração roda uma vez só por dia e horário, também quando o relógio
// do sistema volta para trás.
//
// Um segundo que passa entre dois toques conta só quando os dois são da mesma vigia: o primeiro
// toque depois da abertura (ou de Rearma) converte só no próprio segundo, como sempre; o programa
// aberto depois do horário não converte o dia.
class VigiaDoAutomatico {
 public:
  // O toque de `agora`. `horario` é o da geração automática ligada, nullopt quando ela está
  // desligada ou sem horário completo; `impedimento` diz o que não deixa converter agora ("uma
  // caixa estava aberta"), vazio quando nada impede.
  ToqueAutomatico Toque(const Instante& agora, const std::optional<HoraDoDia>& horario,
                        const std::string& impedimento);
  // A configuração mudou ("Confirma"): o intervalo até o próximo toque não conta, para que um
  // horário ligado agora não rode por um segundo que passou com ele desligado.
  void Rearma() { ultimo_toque_.reset(); }
  const std::optional<GeracaoPendente>& Pendente() const { return pendente_; }

 private:
  ToqueAutomatico Roda(const Instante& segundo, ToqueAutomatico toque);

  std::optional<Instante> ultimo_toque_;
  std::optional<GeracaoPendente> pendente_;
  std::optional<Instante> rodada_;  // o dia e o horário da última geração que rodou
};

}  // namespace quiramo::apresentacao
