#pragma once

#include "platform/datas.h"

namespace quiramo {

// A data, a hora e a espera bloqueante atrás de uma costura, para que os testes não durmam
// nem dependam da data real. A espera do sistema termina antes quando uma parada é pedida
// (platform/parada.h): quem espera confere ParadaPedida na volta.
class Relogio {
 public:
  virtual ~Relogio() = default;
  virtual Data Hoje() const = 0;
  virtual HoraDoDia Agora() const = 0;
  virtual Instante AgoraComData() const { return Instante{Hoje(), Agora()}; }
  virtual void Espera(int milissegundos) = 0;
};

// O relógio do sistema, na hora local.
class RelogioSistema : public Relogio {
 public:
  Data Hoje() const override;
  HoraDoDia Agora() const override;
  Instante AgoraComData() const override;
  void Espera(int milissegundos) override;
};

}  // namespace quiramo
