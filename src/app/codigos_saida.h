#pragma once

namespace quiramo {

// Códigos de saída do processo numa execução pela linha de comando.
enum CodigoSaida : int {
  kSaidaSucesso = 0,              // um arquivo convertido não vazio foi gravado
  kSaidaNadaConvertido = 1,       // nenhum log achado ou nenhuma linha gravada
  kSaidaArquivoNaoCriado = 2,     // o arquivo convertido não pôde ser criado
  kSaidaPedidoAbandonado = 3,     // o pedido foi abandonado por um erro
  kSaidaLinhaComandoInvalida = 4  // parâmetros inválidos
};

}  // namespace quiramo
