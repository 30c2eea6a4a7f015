#pragma once

#include <map>
#include <string>

namespace quiramo::teste {

// Entradas de pasta que não são arquivos comuns, com o nome de um arquivo da instalação ou do
// arquivo convertido: o que um engano ou uma brincadeira deixam numa pasta de log. Só existem nos
// sistemas POSIX; no Windows as funções respondem false.

// Uma fila (mkfifo) em `caminho`.
bool CriaFila(const std::string& caminho);
// Um soquete local em `caminho` (ninguém escuta nele: abri-lo falha na hora).
bool CriaSoquete(const std::string& caminho);
// Um atalho em `caminho` para `alvo` (por exemplo "/dev/zero").
bool CriaAtalho(const std::string& alvo, const std::string& caminho);

// Cada entrada sob `raiz` (recursivo, sem seguir atalhos) com o seu tipo: 'f' arquivo comum,
// 'd' pasta, 'l' atalho (com o alvo), 'p' fila, 's' soquete, 'c' e 'b' dispositivos. Duas fotos
// iguais dizem que nenhuma entrada foi criada, apagada ou trocada por outra de outro tipo.
std::map<std::string, std::string> TiposDasEntradas(const std::string& raiz);

}  // namespace quiramo::teste
