#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quiramo {

// Uma coluna da linha e como ela aparece nas duas formas: com separadores (entre aspas ou nua,
// seguida de "; "; os campos adicionais da linha padrão entre aspas seguidos só de ";") e de
// largura fixa (completada e cortada, sem separador nenhum).
enum class Envoltorio { Aspas, Nua, AspasPontoEVirgula };
enum class Preenchimento { Nenhum, ZerosEsquerda, BrancosDireita };

// O valor aponta para o campo de onde veio, que precisa viver até a linha ser montada: a linha
// é montada sem copiar os campos para outro lugar antes.
struct Coluna {
  std::string_view valor;
  Envoltorio envoltorio = Envoltorio::Aspas;
  std::size_t largura = 0;  // só na forma de largura fixa; 0 com Preenchimento::Nenhum
  Preenchimento preenchimento = Preenchimento::Nenhum;
};

// As colunas de uma linha, guardadas sem alocar: a linha mais larga tem 18 colunas fixas, e
// as adicionais que a lista de Converte.ini escolhe vêm depois (seis, na lista do diálogo).
class ColunasLinha {
 public:
  static constexpr std::size_t kMaximo = 32;

  ColunasLinha(std::initializer_list<Coluna> colunas) {
    for (const Coluna& coluna : colunas) Acrescenta(coluna);
  }
  // false quando não cabe mais nenhuma: quem acrescenta escreve o resto por AcrescentaColunas.
  bool Acrescenta(const Coluna& coluna) {
    if (quantidade_ == kMaximo) return false;
    colunas_[quantidade_++] = coluna;
    return true;
  }
  std::span<const Coluna> Todas() const { return {colunas_.data(), quantidade_}; }

 private:
  std::array<Coluna, kMaximo> colunas_{};
  std::size_t quantidade_ = 0;
};

// Troca o conteúdo de `linha` pelas colunas em ordem; os campos adicionais e o CRLF vêm
// depois, acrescentados por quem monta. A linha é o buffer que o montador reaproveita de um
// registro para o outro: depois do primeiro registro ela já tem a capacidade de uma linha e
// nada é alocado.
void JuntaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores);
// Acrescenta as colunas a `linha`, depois do que ela já tem.
void AcrescentaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores);

// Um CR ou um LF num campo (um arquivo de extensão estragado, um log de lixo) partiria o
// registro em duas linhas para todo importador que lê linha a linha, e os outros bytes de
// controle abaixo de 0x20 o confundem: cada um vira um branco, no mesmo lugar, de modo que a
// largura fixa guarda a contagem de bytes das colunas. Roda sobre a linha montada, antes do CRLF.
void TrocaControlesPorBrancos(std::string& linha);

// Acrescenta a `linha` um campo adicional: com separadores entre aspas seguido de
// `fim_separado` (";" na linha padrão, "; " na Stone); sem separadores o valor sozinho.
void AcrescentaTextoAdicional(std::string& linha, std::string_view valor, bool separadores,
                              std::string_view fim_separado);

}  // namespace quiramo
