#pragma once

#include <string>
#include <string_view>

namespace quiramo {

// Substitui o conteúdo de `caminho` de uma vez: grava um arquivo temporário na mesma pasta,
// força-o ao disco e o renomeia por cima do original, de modo que uma falha no meio nunca deixa
// o arquivo pela metade. Mantém as permissões (e, quando possível, o dono) do original e cria o
// arquivo quando ele não existe. false quando qualquer passo falhou; o original fica intacto.
bool GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo);

}  // namespace quiramo
