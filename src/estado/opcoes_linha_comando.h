#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiramo {

// A largura do NSU do autorizador na linha de largura fixa.
enum class FormaNsuPedida {
  DaConfiguracao,  // sem parâmetros, ou no modo configuração: Nsu_host_tam12 decide
  Inalterada,      // posição 13 ausente ou curta: o NSU sai como veio, sem zeros nem corte
  Nove,
  Doze,
};

// A linha de comando lida uma vez (LeParametros, em app/linha_comando.h): cada posição com o seu
// significado, para que nenhuma rotina precise saber em que posição está o que ela lê. Nada aqui
// foi conferido: os dias e a pasta, que podem recusar o pedido, são conferidos por
// LeLinhaComando, e os valores padrão são os de um programa aberto sem parâmetros.
struct OpcoesLinhaComando {
  // Como chegaram, com o programa na posição 0: só para citar um parâmetro numa mensagem.
  std::vector<std::string> parametros;

  // Nenhum parâmetro além do programa: só então a janela fala do resultado da conversão.
  bool sem_parametros = true;
  // Dois ou mais: converte uma vez, sem janela, e termina.
  bool converte_sem_janela = false;
  // Mais de dois: o ano de lançamento da data vem do dia achado nos logs (DataLancamento), e
  // não do dia do pedido (DataMovimento).
  bool alem_do_destino = false;
  // A posição 2 é "-CONFIG" (sem brancos, qualquer caixa): a configuração vem do arquivo e a
  // pasta de saída é PathArqDestino.
  bool modo_configuracao = false;

  // Posição 1 sem os dois caracteres livres: MMDD (um dia) ou MMDDMMDD (um período).
  std::string dias;
  // Posição 2 sem os dois caracteres livres: a pasta de saída do modo explícito.
  std::string pasta_destino;
  // Posição 9: true pede um período, false um dia; vazio (ausente ou vazia) deixa o pedido que
  // a janela já tem.
  std::optional<bool> periodo;
  // Posição 11 sem os dois caracteres livres: o nome do arquivo convertido; vazio, o padrão.
  std::string nome_arquivo;
  // O código do primeiro "-e" (posições 0 a 100, até o primeiro parâmetro vazio) quando tem os
  // 8 caracteres de um código de empresa; vazio: todas as empresas.
  std::string empresa;

  // As chaves do modo explícito; vazias quando a posição não decide e a configuração fica
  // como estava.
  std::optional<bool> IncluirSeparadores;    // posição 3
  std::optional<bool> IncluirAnoLancamento;  // 5
  std::optional<int> DataRedeLocal;          // 6: 0 data local, 1 data da rede
  std::optional<bool> DesprezaRegInvalido;   // 7
  std::optional<bool> IncluirRedeAutoriz;    // 8
  std::optional<bool> ModoStone;             // 10, com Rede_Especifica "265" ou vazia
  std::optional<bool> IncluirCNPJ;           // 12

  // O que as linhas leem da linha de comando em qualquer modo. A coluna da rede (posição 8) e
  // a do CNPJ (12) saem, quando a configuração as liga, sem a posição ou com ela em "s"; a de
  // cancelamento (4) só com a posição em "s".
  bool coluna_cancelamento = false;
  bool coluna_rede = true;
  bool coluna_cnpj = true;
  // Posição 13 no modo explícito.
  FormaNsuPedida forma_nsu = FormaNsuPedida::DaConfiguracao;
};

}  // namespace quiramo
