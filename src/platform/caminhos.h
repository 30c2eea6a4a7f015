#pragma once

#include <string>
#include <string_view>

namespace quiramo {

// Separador de pastas do sistema operacional, e as pastas que os exemplos das mensagens mostram,
// na forma que quem lê digitaria neste sistema.
#ifdef _WIN32
inline constexpr char kSeparador = '\\';
inline constexpr const char* kExemploPastaConv = "C:\\kavor\\conv";
inline constexpr const char* kExemploPastaSaida = "C:\\conciliacao";
#else
inline constexpr char kSeparador = '/';
inline constexpr const char* kExemploPastaConv = "/kavor/conv";
inline constexpr const char* kExemploPastaSaida = "/srv/conciliacao";
#endif

// Troca cada "\" pelo separador nativo, para que os caminhos do servidor TEF
// ("config\Configuracao.ini", "Log\empresas\") possam ser escritos como a instalação os nomeia.
std::string CaminhoNativo(std::string_view caminho);

// Em sistemas de arquivos que distinguem maiúsculas, devolve o caminho existente que casa com
// `caminho` sem levar em conta a caixa das letras, componente por componente. Quando nada casa,
// devolve o caminho com os componentes que puderam ser resolvidos e o resto como veio.
std::string ResolveSemCaixa(const std::string& caminho);

// O caminho absoluto do arquivo que `caminho` de fato nomeia: relativo à pasta atual, com a
// caixa das letras achada no disco (ResolveSemCaixa), "." e ".." resolvidos e os atalhos
// seguidos até o alvo. A parte que ainda não existe fica como veio, só com "." e ".." resolvidos.
// Serve para saber se dois caminhos escritos de formas diferentes são o mesmo arquivo.
std::string CaminhoCanonico(const std::string& caminho);

// O caminho absoluto como foi escrito: relativo à pasta atual (no Windows, à da unidade, em
// "C:log"), "." e ".." resolvidos pelas letras, sem seguir atalhos nem trocar nomes curtos.
std::string CaminhoAbsoluto(const std::string& caminho);

// `pasta` + separador + `nome`; o separador fica de fora quando a pasta já termina nele.
std::string JuntaCaminho(const std::string& pasta, const std::string& nome);

// A pasta de `caminho` (sem o separador final) e o nome depois do último separador.
std::string PastaDe(const std::string& caminho);
std::string NomeDe(const std::string& caminho);

}  // namespace quiramo
