#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/copia_curta.h"

namespace quiramo {

// Texto com capacidade fixa: quem atribui mais do que cabe guarda só os primeiros caracteres.
// As capacidades moldam a saída, por isso fazem parte do tipo. O texto fica dentro do próprio
// campo: atribuir nunca aloca, e um log hostil não passa da capacidade.
template <std::size_t Capacidade>
class CampoTexto {
 public:
  static constexpr std::size_t kCapacidade = Capacidade;

  CampoTexto() = default;
  CampoTexto(std::string_view texto) { *this = texto; }  // NOLINT: conversão intencional

  CampoTexto& operator=(std::string_view texto) {
    tamanho_ = std::min(texto.size(), Capacidade);
    // Como memmove: o texto atribuído pode ser um pedaço do próprio campo.
    MoveCurto<Capacidade>(dados_.data(), texto.data(), tamanho_);
    return *this;
  }
  CampoTexto& operator=(const std::string& texto) { return *this = std::string_view(texto); }
  CampoTexto& operator=(const char* texto) { return *this = std::string_view(texto); }

  // A vista aponta para dentro do campo e vê o que for atribuído a ele depois.
  std::string_view str() const { return {dados_.data(), tamanho_}; }
  operator std::string_view() const { return str(); }  // NOLINT
  bool empty() const { return tamanho_ == 0; }
  std::size_t size() const { return tamanho_; }
  void clear() { tamanho_ = 0; }

  // Para quem monta o texto direto no campo, sem um buffer no meio: escreve em Espaco() (a
  // capacidade inteira) e diz em Ajusta() quantos caracteres valem.
  std::span<char> Espaco() { return dados_; }
  void Ajusta(std::size_t tamanho) { tamanho_ = std::min(tamanho, Capacidade); }

  friend bool operator==(const CampoTexto& a, std::string_view b) { return a.str() == b; }

 private:
  std::array<char, Capacidade> dados_{};
  std::size_t tamanho_ = 0;
};

}  // namespace quiramo
