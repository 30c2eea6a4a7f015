#pragma once

#include <optional>
#include <string>

#include "logs/caminhos_instalacao.h"

namespace quiramo {

// Os arquivos que uma instalação do servidor TEF lê ou possui: os logs (padrão, numerados e Stone)
// e os arquivos de extensão das pastas de log e de empresa, e os INIs e arquivos de empresa da
// pasta config. Nenhum pedido de conversão pode gravar sobre eles, de qualquer instalação: a da
// pasta atual e qualquer outra, reconhecida por uma pasta "log" ao lado de uma pasta "config".

// Por que `caminho` não pode receber o arquivo convertido (por exemplo "um log do servidor
// TEF"); vazio quando pode. O caminho é comparado depois de resolvido (pasta atual, "." e "..",
// atalhos, caixa das letras, nomes curtos do Windows, unidade e rede), e um nome da instalação é
// recusado mesmo que o arquivo ainda não exista: o servidor o criaria por cima, ou a próxima
// conversão o leria como log. Fora das instalações, um arquivo que existe e é um log padrão pelo
// conteúdo (cabeçalho "020", registros inteiros de 214 bytes) também é recusado.
std::optional<std::string> ArquivoDaInstalacao(const CaminhosInstalacao& caminhos,
                                               const std::string& caminho);

// A raiz da instalação (resolvida) quando `caminho` é ela ou fica abaixo dela, e ela é de fato uma
// instalação (tem a pasta log ou a config); vazio fora. O que a conversão grava além do arquivo
// convertido (o histórico) nunca vai para dentro da instalação, que ela só lê.
std::optional<std::string> RaizQueContem(const CaminhosInstalacao& caminhos,
                                         const std::string& caminho);

// `a` e `b` são o mesmo arquivo, escritos talvez de formas diferentes.
bool MesmoArquivo(const std::string& a, const std::string& b);

}  // namespace quiramo
