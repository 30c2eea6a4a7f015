#pragma once

#include <string>

namespace quiramo {

// Toda mensagem ao usuário tem o título "Quiramo"; o texto vem em Windows-1252.
inline constexpr const char* kTituloMensagens = "Quiramo";

enum class IconeMensagem { Erro, Informacao, Nenhum };

// Por onde o motor fala com o usuário. As janelas mostram uma caixa modal; a linha de
// comando escreve "Quiramo: " + texto na saída de erro e nunca espera uma tecla.
class SaidaMensagens {
 public:
  virtual ~SaidaMensagens() = default;
  virtual void Mostra(IconeMensagem icone, const std::string& texto) = 0;
};

}  // namespace quiramo
