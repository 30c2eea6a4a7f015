#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/arquivos.h"

namespace quiramo {

// Os registros de tamanho fixo de um arquivo aberto, da posição atual em diante, lidos em blocos
// de muitos registros: uma chamada ao sistema serve a centenas deles e nenhum byte passa pelo
// buffer do Arquivo. Um registro incompleto no fim é o que o servidor ainda está gravando: não é
// entregue, e a leitura para nele.
class LeitorRegistros {
 public:
  static constexpr std::size_t kRegistrosPorBloco = 512;

  // Por que Proximo respondeu vazio.
  enum class Parada {
    Lendo,               // ainda não parou
    FimDoArquivo,        // o arquivo acabou entre dois registros
    RegistroIncompleto,  // o arquivo acabou no meio de um registro (Sobra diz quanto ficou)
    ErroDeLeitura,       // o sistema devolveu um erro, e não o fim do arquivo
  };

  LeitorRegistros(Arquivo& arquivo, std::size_t tamanho_registro,
                  std::size_t registros_por_bloco = kRegistrosPorBloco);

  // O próximo registro inteiro, válido até a chamada seguinte; vazio no fim do arquivo, num erro
  // de leitura ou depois de um registro incompleto (Parou diz qual).
  std::span<const std::uint8_t> Proximo();
  Parada Parou() const { return parada_; }
  // Os bytes de um registro incompleto que a leitura deixou de fora (o registro que o servidor
  // ainda está gravando); 0 quando ela não parou num.
  std::size_t Sobra() const { return sobra_; }
  // Quantos bytes vieram do arquivo até aqui, os de um registro incompleto inclusive: comparado
  // ao tamanho que o arquivo tinha no começo, diz se ele diminuiu no meio da leitura.
  std::uint64_t Lidos() const { return lidos_; }

 private:
  bool EncheBloco();

  Arquivo& arquivo_;
  std::size_t tamanho_;
  std::vector<std::uint8_t> bloco_;
  std::size_t posicao_ = 0;
  std::size_t fim_ = 0;  // onde acaba o último registro inteiro do bloco
  Parada parada_ = Parada::Lendo;
  std::size_t sobra_ = 0;
  std::uint64_t lidos_ = 0;
};

}  // namespace quiramo
