#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiramo {

// O motor guarda caminhos em Windows-1252, mas os nomes no disco seguem a codificação do sistema
// (UTF-8 no Linux): o sistema de arquivos é uma borda, como as janelas e o terminal. Só esta
// camada fala com o sistema, e os nomes ASCII passam iguais nos dois sentidos.

// O caminho do motor como o sistema operacional o espera.
std::string CaminhoDoSistema(const std::string& caminho);

// Um nome vindo do sistema (entrada de pasta, pasta atual) em Windows-1252; vazio quando ele não
// tem representação exata (UTF-8 inválido ou caractere fora de Windows-1252): um nome aproximado
// apontaria para outro arquivo, ou para nenhum.
std::optional<std::string> NomeDoSistema(std::string_view nome);

// Os argumentos do processo, que chegam na codificação do sistema, em Windows-1252. Um caractere
// sem equivalente vira "?", como em qualquer texto que entra no motor.
std::vector<std::string> ArgumentosDoSistema(int argc, const char* const* argv);

}  // namespace quiramo
