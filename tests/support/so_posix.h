#pragma once

#include <gtest/gtest.h>

// Os testes do que só existe nos sistemas POSIX (um sistema de arquivos que distingue
// maiúsculas, permissões, atalhos simbólicos, dispositivos, apagar um arquivo aberto, nomes em
// UTF-8 no disco e na linha de comando) pulam no Windows dizendo por quê. O que lá se comporta
// diferente tem testes próprios em tests/windows/.
#ifdef _WIN32
#define QUIRAMO_SO_POSIX(motivo) GTEST_SKIP() << "só nos sistemas POSIX: " << (motivo)
#else
#define QUIRAMO_SO_POSIX(motivo) static_cast<void>(motivo)
#endif

namespace quiramo::teste {

inline constexpr const char* kCaixa = "o sistema de arquivos distingue maiúsculas";
inline constexpr const char* kPermissoes = "permissões POSIX";
inline constexpr const char* kDispositivos = "dispositivos e atalhos simbólicos";
inline constexpr const char* kUtf8 = "nomes e parâmetros em UTF-8";
inline constexpr const char* kSeparadorBarra = "o separador de pastas é \"/\"";
inline constexpr const char* kApagaAberto = "um arquivo aberto pode ser apagado ou movido";

}  // namespace quiramo::teste
