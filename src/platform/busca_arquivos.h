#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quiramo {

// Busca numa pasta com um padrão de curingas ("*" e "?"), com a semântica de primeiro/próximo
// do Windows: Inicia e Proximo devolvem 0 enquanto há um arquivo corrente e um valor diferente
// de 0 quando não há mais nenhum. Os nomes casam sem levar em conta a caixa das letras e vêm em
// ordem alfabética (também sem caixa); "*.*" e "*" também devolvem "." e ".." primeiro, como a
// listagem do Windows.
class BuscaArquivos {
 public:
  // `mascara` é a pasta + separador + padrão, por exemplo ".../log/log_0914.*".
  int Inicia(const std::string& mascara);
  int Proximo();
  void Encerra();

  const std::string& Nome() const;
  // Quantos nomes a busca achou, e a posição (de 0) do corrente entre eles.
  std::size_t Quantidade() const { return entradas_.size(); }
  std::size_t Indice() const { return atual_; }
  bool EhPasta() const;

 private:
  struct Entrada {
    std::string nome;
    bool pasta = false;
  };
  std::vector<Entrada> entradas_;
  std::size_t atual_ = 0;
};

// Os nomes das subpastas de `pasta`, na ordem da listagem, sem "." e "..".
std::vector<std::string> Subpastas(const std::string& pasta);

// O padrão de curingas do Windows, sem caixa; "*.*" casa com qualquer nome.
bool CasaPadrao(const std::string& nome, const std::string& padrao);

}  // namespace quiramo
