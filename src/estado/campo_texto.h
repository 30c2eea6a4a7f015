#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiramo {

// Texto com capacidade fixa: quem atribui mais do que cabe guarda só os primeiros caracteres.
// As capacidades moldam a saída, por isso fazem parte do tipo.
template <std::size_t Capacidade>
class CampoTexto {
 public:
  static constexpr std::size_t kCapacidade = Capacidade;

  CampoTexto() = default;
  CampoTexto(std::string_view texto) { *this = texto; }  // NOLINT: conversão intencional

  CampoTexto& operator=(std::string_view texto) {
    valor_.assign(texto.substr(0, Capacidade));
    return *this;
  }
  CampoTexto& operator=(const std::string& texto) { return *this = std::string_view(texto); }
  CampoTexto& operator=(const char* texto) { return *this = std::string_view(texto); }

  const std::string& str() const { return valor_; }
  operator const std::string&() const { return valor_; }  // NOLINT
  operator std::string_view() const { return valor_; }    // NOLINT
  bool empty() const { return valor_.empty(); }
  std::size_t size() const { return valor_.size(); }
  void clear() { valor_.clear(); }

  friend bool operator==(const CampoTexto& a, std::string_view b) { return a.valor_ == b; }

 private:
  std::string valor_;
};

}  // namespace quiramo
