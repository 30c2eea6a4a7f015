#pragma once

#include <span>
#include <string>
#include <variant>

#include "estado/configuracao.h"

namespace quiramo {

// As chaves de Configuracao.ini numa tabela só: cada linha diz a chave, o campo de Configuracao
// que ela guarda, como é lida e gravada, o valor de fábrica sem o arquivo e se o programa a começa
// desligada. A leitura, a gravação, o diálogo e a linha de comando andam pelas
// linhas; um campo novo é uma linha nova (e um teste confere que todo campo tem a sua).

// Como uma chave é lida e gravada.
enum class FormaChave {
  Texto,        // o texto inteiro: um caminho cortado apontaria para uma pasta que não existe
  TextoCurto,   // até 255 caracteres, como a configuração os guarda
  LigaDesliga,  // só o texto exato "1" liga ("true", "01" e o vazio desligam); gravada "1" ou "0"
  UmOuZero,     // um número: 1 com o texto exato "1", 0 com qualquer outro; gravado "1" ou "0"
  Agendamento,  // como LigaDesliga, mas desligada sai do arquivo, com o seu horário
  Horario,      // lido só com o agendamento da linha ligado; gravado e removido com ele
  // Um texto não vazio liga ModoStone e é o Rede_Especifica; vazio, ModoStone fica desligado e o
  // Rede_Especifica, como estava. Gravado como está ("265" ou vazio).
  RedeEspecifica,
  SemChave,  // um campo que o arquivo não guarda: ModoStone, que Rede_Especifica decide
};

// O valor de um campo quando Configuracao.ini não existe.
enum class SemArquivo {
  Fica,      // o que o campo já tinha
  Liga,      // ligado
  PastaLst,  // a pasta "lst" da raiz da instalação
};

using CampoConfiguracao =
    std::variant<std::string Configuracao::*, bool Configuracao::*, int Configuracao::*>;

struct ChaveConfiguracao {
  const char* chave;  // nullptr em SemChave
  CampoConfiguracao campo;
  FormaChave forma;
  SemArquivo sem_arquivo = SemArquivo::Fica;
  // O programa começa com a chave desligada (DesligaChaves): a linha de comando explícita (a
  // posição 2 é uma pasta), que não lê o arquivo, liga só o que as suas posições pedem.
  bool desligada_no_inicio = false;
  // Horario: a chave do agendamento que o lê.
  const char* agendamento = nullptr;
};

// As chaves de [Configuracao] na ordem em que são gravadas (a de um arquivo novo) e lidas; os
// campos sem chave no fim.
std::span<const ChaveConfiguracao> ChavesConfiguracao();

// As partes de Converte.ini, na mesma forma: a seção, a chave (nenhuma numa seção que é uma lista),
// o valor quando falta e o que ela guarda. Nenhuma conversão o grava; o diálogo dos campos
// adicionais regrava só a lista.
enum class FormaConverte {
  Lista,    // uma chave por linha da seção, na ordem do arquivo; os valores não são lidos
  Inteiro,  // um número; um texto que não é número vale o padrão
};
struct ChaveConverte {
  const char* secao;
  const char* chave;
  FormaConverte forma;
  int padrao;
};
// [DadosAdicionais]: as colunas adicionais escolhidas (Referencias::dados_adicionais), cada chave o
// nome de um campo (a posição no valor), a lista vazia quando falta.
inline constexpr ChaveConverte kColunasAdicionais{"DadosAdicionais", nullptr, FormaConverte::Lista,
                                                  0};
// [ConfNomeProd] AumentaTamNomeProduto: 1 alarga a coluna do produto da largura fixa de 11 para 20
// (LogCorrente::AumentaTamNomeProduto, lido no começo de cada execução); 0 quando falta.
inline constexpr ChaveConverte kAumentaTamNomeProduto{"ConfNomeProd", "AumentaTamNomeProduto",
                                                      FormaConverte::Inteiro, 0};

}  // namespace quiramo
