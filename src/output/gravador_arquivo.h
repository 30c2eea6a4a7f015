#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "estado/gravador_saida.h"
#include "platform/arquivos.h"

namespace quiramo {

// O gravador do arquivo convertido aberto. As linhas se juntam num bloco de kTamanhoBloco bytes
// antes de ir ao arquivo: um dia de milhões de linhas custa algumas centenas de gravações, e o
// Arquivo, que recebe um bloco maior que o buffer dele, o grava direto, sem copiá-lo de novo.
class GravadorArquivo : public GravadorSaida {
 public:
  static constexpr std::size_t kTamanhoBloco = 256 * 1024;

  // `arquivo` é o lugar do arquivo convertido no estado da execução, que vive mais que o
  // gravador; vazio ou fechado, toda gravação falha.
  explicit GravadorArquivo(std::optional<Arquivo>& arquivo);

  bool Escreve(std::string_view dados) override;
  bool Conclui() override;

 private:
  bool Entrega();

  std::optional<Arquivo>& arquivo_;
  std::string bloco_;
  bool falhou_ = false;
};

}  // namespace quiramo
