#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "estado/rastro_conversao.h"

namespace quiramo {

struct Programa;

// O rastro do inspetor: para cada passo da conversão, as notas e os campos que ele mudou.
class RastroExplica : public RastroConversao {
 public:
  explicit RastroExplica(const Programa& ctx) : ctx_(ctx) {}

  void Passo(std::string_view nome) override;
  void Nota(const std::string& texto) override;
  void Descarte(MotivoDescarte motivo) override;
  void Linha(std::string_view linha) override;

  // Os passos, numerados, em Windows-1252; fecha o passo corrente.
  std::string TextoPassos();
  const std::optional<MotivoDescarte>& Descartado() const { return descarte_; }
  const std::optional<std::string>& LinhaGravada() const { return linha_; }

 private:
  struct PassoAnotado {
    std::string nome;
    std::vector<std::string> notas;
    std::vector<std::string> mudancas;
  };
  void FechaPasso();

  const Programa& ctx_;
  std::vector<PassoAnotado> passos_;
  std::vector<std::string> antes_;  // os campos quando o passo corrente começou
  std::optional<MotivoDescarte> descarte_;
  std::optional<std::string> linha_;
};

// O motivo como o inspetor e o resumo o escrevem.
std::string TextoMotivo(MotivoDescarte motivo);

}  // namespace quiramo
