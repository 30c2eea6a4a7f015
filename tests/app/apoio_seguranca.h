#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quiramo::teste {

// Apoio dos testes de segurança: onde um número de cartão poderia aparecer e o que uma conversão
// deixou no disco.

// Um número de cartão de teste e quantos dígitos do começo e do fim a regra da rede deixa ver.
struct CartaoVisivel {
  std::string digitos;
  std::size_t claros_inicio;
  std::size_t claros_fim;
};

// Os dígitos que a máscara deve esconder, em pedaços de 4: qualquer um deles num texto (ou o
// número inteiro) é um vazamento. Pedaços curtos demais dariam falsos alarmes com NSUs e datas.
bool VazaCartao(std::string_view texto, const CartaoVisivel& cartao);

// Os arquivos comuns sob `raiz` (recursivo), caminho -> conteúdo.
std::map<std::string, std::string> FotoDosArquivos(const std::string& raiz);
// O conteúdo dos arquivos que apareceram ou mudaram de uma foto para a outra.
std::vector<std::string> ConteudosNovos(const std::map<std::string, std::string>& antes,
                                        const std::map<std::string, std::string>& depois);

// Cria em `caminho` um dispositivo que recusa toda gravação por falta de espaço (o mesmo de
// /dev/full, mas só deste teste: nenhum outro processo o trava e apagá-lo não tira nada do
// sistema). false quando o sistema não deixa (sem privilégio).
bool CriaDispositivoCheio(const std::string& caminho);

}  // namespace quiramo::teste
