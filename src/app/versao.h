#pragma once

namespace quiramo {

// A versão que a janela, a ajuda e os pacotes mostram; o CMakeLists.txt declara a mesma e um
// teste confere as duas.
inline constexpr const char* kVersaoPrograma = "1.1.0.2";

}  // namespace quiramo
