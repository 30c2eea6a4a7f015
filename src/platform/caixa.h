#pragma once

#include <string_view>

namespace quiramo {

// Os nomes de arquivo e de seção vêm em Windows-1252: a comparação sem caixa precisa tratar
// também os pares acentuados (À/à, Ç/ç, Š/š...), como o sistema de arquivos do Windows faz.
unsigned char MinusculaCp1252(unsigned char c);
unsigned char MaiusculaCp1252(unsigned char c);
bool IguaisSemCaixa(std::string_view a, std::string_view b);
// A ordem das listagens do NTFS: os nomes em maiúsculas comparados pelos pontos de código
// Unicode (por isso "_" vem depois das letras); empates desfeitos pelos bytes, para que a
// ordem nunca dependa do diretório.
int ComparaSemCaixa(std::string_view a, std::string_view b);

// Só as letras ASCII, como as funções de perfil comparam seções e chaves.
bool IguaisSemCaixaAscii(std::string_view a, std::string_view b);

}  // namespace quiramo
