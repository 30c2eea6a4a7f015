#pragma once

#include <optional>
#include <string>

namespace quiramo {

struct Programa;
class RastroConversao;
struct Servicos;

// O começo comum do inspetor de registros e do resumo do dia: o estado de uma conversão pela
// linha de comando do dia `mmdd`, sem criar arquivo nenhum.
struct PedidoLeitura {
  std::string mmdd;
  std::string empresa;            // o -e, como na conversão; vazio para todas
  bool sem_configuracao = false;  // o modo explícito com todas as chaves desligadas
};

// Prepara ctx como `quiramo -dMMDD -CONFIG [-e<empresa>]` o prepararia (ou, sem configuração,
// `quiramo -dMMDD -d<pasta> [-e<empresa>]`), da pasta atual do processo. Devolve o código de
// saída quando a conversão equivalente também pararia (sem Configuracao.ini, por exemplo); a
// mensagem já foi mostrada.
std::optional<int> PreparaLeitura(Programa& ctx, const PedidoLeitura& pedido);

// As opções comuns ao inspetor, ao resumo e à procura: "-e" + empresa e "-n". Guarda a opção de
// `parametro` e devolve true quando ele é uma delas.
bool LeOpcaoDeLeitura(const std::string& parametro, std::string& empresa, bool& sem_configuracao);

// Parâmetros que não formam um pedido: a mensagem e o código de saída da linha de comando inválida.
int RecusaParametros(const Servicos& servicos, const std::string& motivo);

// Converte o dia `mmdd` (ctx preparado por PreparaLeitura) com `rastro`, sem gravar nada, e avisa
// dos logs numerados que ficaram de fora (`fora_de`: de onde). Devolve o código de saída quando a
// leitura não chega a um dia lido: um erro da instalação (a mensagem começa por `interrompido`)
// ou nenhum log do dia.
std::optional<int> LeDiaComRastro(Programa& ctx, const std::string& mmdd, RastroConversao& rastro,
                                  const char* interrompido, const char* fora_de);

// O que o resumo e a procura dizem de um dia que não existe.
std::string TextoDiaInvalido(const std::string& dia);

}  // namespace quiramo
