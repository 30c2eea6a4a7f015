#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiramo {

// Uma coluna da linha e como ela aparece nas duas formas: com separadores (entre aspas ou nua,
// seguida de "; ") e de largura fixa (completada e cortada, sem separador nenhum).
enum class Envoltorio { Aspas, Nua };
enum class Preenchimento { Nenhum, ZerosEsquerda, BrancosDireita };

struct Coluna {
  std::string valor;
  Envoltorio envoltorio = Envoltorio::Aspas;
  std::size_t largura = 0;  // só na forma de largura fixa; 0 com Preenchimento::Nenhum
  Preenchimento preenchimento = Preenchimento::Nenhum;
};

// O texto de uma coluna na forma pedida.
std::string TextoColuna(const Coluna& coluna, bool separadores);

// As colunas em ordem, seguidas dos campos adicionais já prontos e do CRLF.
std::string JuntaLinha(const std::vector<Coluna>& colunas, bool separadores,
                       std::string_view adicionais);

// Um campo adicional: com separadores entre aspas seguido de `fim_separado` (";" na linha
// padrão, "; " na Stone); sem separadores o valor sozinho.
std::string TextoAdicional(std::string_view valor, bool separadores, std::string_view fim_separado);

}  // namespace quiramo
