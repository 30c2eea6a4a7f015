#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiramo {

// O motor guarda caminhos em Windows-1252, mas os nomes no disco seguem a codificação do sistema
// (UTF-8 no Linux, UTF-16 no Windows): o sistema de arquivos é uma borda, como as janelas e o
// terminal. Só src/platform fala com o sistema, e os nomes ASCII passam iguais nos dois sentidos.

// O caminho do motor em UTF-8, a forma que o Linux espera.
std::string CaminhoDoSistema(const std::string& caminho);

// Um nome em UTF-8 (entrada de pasta, pasta atual) em Windows-1252; vazio quando ele não tem
// representação exata (UTF-8 inválido ou caractere fora de Windows-1252): um nome aproximado
// apontaria para outro arquivo, ou para nenhum.
std::optional<std::string> NomeDoSistema(std::string_view nome);

// Os argumentos do processo em Windows-1252 (no Windows lidos em UTF-16 da linha de comando do
// processo, não de argv, que já viria aproximado). Um caractere sem equivalente vira "?".
std::vector<std::string> ArgumentosDoSistema(int argc, const char* const* argv);
// O primeiro parâmetro (contado de 1) com um caractere sem forma em Windows-1252, ou 0: com
// ele a linha de comando é recusada, porque o "?" no lugar abriria outro arquivo, ou nenhum.
int ParametroSemForma(int argc, const char* const* argv);

}  // namespace quiramo
