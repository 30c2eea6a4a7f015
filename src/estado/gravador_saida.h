#pragma once

#include <memory>
#include <string_view>

namespace quiramo {

// Por onde as linhas de um pedido chegam ao arquivo convertido. O gravador do arquivo
// (output/gravador_arquivo) junta as linhas em blocos grandes; um teste o envolve num que falha
// depois de N bytes, ou num que guarda na memória uma cópia do que passou.
class GravadorSaida {
 public:
  virtual ~GravadorSaida() = default;
  // Acrescenta `dados` (linhas inteiras, com CRLF); false quando a gravação falhou, e então nada
  // do que este gravador recebeu é confiável.
  virtual bool Escreve(std::string_view dados) = 0;
  // Entrega o que ainda estiver guardado; false quando falhou.
  virtual bool Conclui() = 0;
};

// Quem escolhe o gravador de um pedido: recebe o do arquivo convertido e devolve o que o pedido
// usa (o mesmo, ou um que o envolve).
class EscolhaGravador {
 public:
  virtual ~EscolhaGravador() = default;
  virtual std::unique_ptr<GravadorSaida> Para(std::unique_ptr<GravadorSaida> do_arquivo) = 0;
};

}  // namespace quiramo
