#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "estado/log_do_pedido.h"

namespace quiramo {

// O CNPJ de cada empresa já lido, pelo código da empresa.
using CnpjsPorEmpresa = std::map<std::string, std::string, std::less<>>;

// Um log que diminuiu enquanto era lido: o servidor TEF nunca corta o log do dia, e os registros
// que estavam nele e não puderam ser lidos faltam no arquivo convertido.
struct LogEncolhido {
  std::string caminho;
  std::uint64_t no_comeco = 0;  // bytes quando a leitura começou
  std::uint64_t lidos = 0;      // bytes que a leitura achou, o cabeçalho incluído
  std::uint64_t no_fim = 0;     // bytes quando a leitura acabou
};

// O que um pedido acha e grava enquanto roda, lido também depois do fim dele (a caixa do fim, o
// histórico, a linha do fim da linha de comando). O condutor o esvazia no começo de cada pedido.
struct AndamentoPedido {
  std::string ArqConvertido;  // o nome final, como o pedido o escreveu
  int LinhasGravadas = 0;     // no arquivo convertido
  // Algum log do pedido foi achado, na pasta principal ou numa pasta de empresa.
  bool LogAchado = false;
  // A parte do nome que a busca procurou no último dia ("log_0914.*"), para dizer onde nada foi
  // achado.
  std::string UltimaBusca;
  // Cada log lido, na ordem, com os registros lidos e as linhas gravadas dele.
  std::vector<LogDoPedido> LogsLidos;
  // Os logs numerados deixados de fora porque o tamanho não dá registros inteiros (o servidor
  // pode estar no meio de um), com o tamanho em bytes: o pedido os diz no fim.
  std::vector<std::pair<std::string, std::uint64_t>> LogsNumeradosPulados;
  // Os arquivos do dia com extensão só de dígitos, mas não três ("log_0914.1", ".0001"), que
  // ficaram de fora: parecem logs numerados e não são.
  std::vector<std::string> NumeradosForaDoPadrao;
  // Os logs que diminuíram enquanto eram lidos: o pedido os diz no fim, e a linha de comando sai
  // com um código próprio.
  std::vector<LogEncolhido> LogsEncolhidos;
  // O CNPJ de cada empresa já lido neste pedido (o arquivo da empresa não muda durante ele),
  // procurado pela vista do campo, sem montar um texto a cada registro.
  CnpjsPorEmpresa CnpjPorEmpresa;
};

}  // namespace quiramo
