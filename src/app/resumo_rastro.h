#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "estado/rastro_conversao.h"

namespace quiramo {

struct Programa;

inline constexpr std::size_t kQuantidadeMotivos = 5;
static_assert(static_cast<std::size_t>(MotivoDescarte::OutraEmpresa) + 1 == kQuantidadeMotivos,
              "um motivo novo precisa de uma coluna no resumo");

// O que as linhas gravadas de um status somam.
struct SomaStatus {
  long long linhas = 0;
  long long centavos = 0;
};

struct ContagemResumo {
  long long lidos = 0;
  long long gravados = 0;
  std::array<long long, kQuantidadeMotivos> descartados{};  // na ordem de MotivoDescarte
  std::map<std::string, SomaStatus> por_status;
  long long valores_ilegiveis = 0;  // linhas gravadas cujo valor não é um número

  void Soma(const ContagemResumo& outra);
};

// Por empresa (o código do registro) e rede (o nome das listas base pelo código da rede; "Stone"
// num log Stone).
using ChaveResumo = std::pair<std::string, std::string>;

// O rastro do resumo: conta cada registro que a conversão lê e o destino dele.
class RastroResumo : public RastroConversao {
 public:
  explicit RastroResumo(const Programa& ctx) : ctx_(ctx) {}

  void Registro() override;
  void Descarte(MotivoDescarte motivo) override;
  void Linha(std::string_view linha) override;

  const std::map<ChaveResumo, ContagemResumo>& Grupos() const { return grupos_; }

 private:
  const Programa& ctx_;
  std::map<ChaveResumo, ContagemResumo> grupos_;
  ContagemResumo* corrente_ = nullptr;
};

}  // namespace quiramo
