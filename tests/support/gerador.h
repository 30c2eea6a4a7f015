#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "estado/registro_log.h"

namespace quiramo::teste {

// O gerador de instalações de exemplo: logs de um dia com registros variados e plausíveis, como
// o servidor TEF os grava, para experimentar o programa e medir seu desempenho.

// Os sorteios dos geradores, sempre os mesmos para a mesma semente.
class Sorteio {
 public:
  explicit Sorteio(std::uint32_t semente) : aleatorio_(semente) {}

  int Sorteia(int minimo, int maximo);
  std::string Digitos(int quantidade);
  template <typename T>
  const T& Escolhe(const std::vector<T>& opcoes) {
    return opcoes[static_cast<std::size_t>(Sorteia(0, static_cast<int>(opcoes.size()) - 1))];
  }

 private:
  std::mt19937 aleatorio_;
};

// De que redes são os registros gerados.
enum class RedesSorteadas {
  Todas,        // algumas redes com arquivo de extensão (5 e 21), que a instalação não grava
  SemExtensao,  // só redes sem arquivo de extensão: a conversão sem a leitura desses arquivos
  // Um registro em dois de uma rede com arquivo de extensão, de todos os tipos, com números de
  // registro que caem dentro dos arquivos de GravaExtensoesDoDia.
  MetadeComExtensao,
};

// Registros padrão variados (redes, transações, status, valores, parcelas, cartões), sempre
// os mesmos para a mesma semente.
class GeradorRegistros {
 public:
  explicit GeradorRegistros(std::uint32_t semente, RedesSorteadas redes = RedesSorteadas::Todas);

  RegistroLog Proximo(std::string_view empresa, std::string_view mmdd);

 private:
  Sorteio sorteio_;
  RedesSorteadas redes_;
  int sequencia_ = 0;
};

// Quantos registros têm os arquivos de GravaExtensoesDoDia.
inline constexpr int kRegistrosPorExtensao = 200;

// Grava em `pasta_log` um arquivo de extensão do dia `mmdd` para cada final que o programa lê
// (ext_MMDD.005 a ext_MMDD.309), com kRegistrosPorExtensao registros de nomes de produto e, nos
// que têm versão, o cabeçalho do dia.
void GravaExtensoesDoDia(const std::string& pasta_log, std::string_view mmdd);

// Registros Stone variados: as transações da tabela de nomes Stone (débito, crédito à vista e
// parcelado, cancelamentos), produtos e status.
class GeradorRegistrosStone {
 public:
  explicit GeradorRegistrosStone(std::uint32_t semente) : sorteio_(semente) {}

  RegistroLogStone Proximo(std::string_view empresa, std::string_view mmdd);

 private:
  Sorteio sorteio_;
  int sequencia_ = 0;
};

// Grava em `caminho` (criando as pastas) um log padrão: cabeçalho e `quantidade` registros,
// escritos um a um, de modo que um log de milhões de registros não passa pela memória.
void GravaLogGerado(const std::string& caminho, GeradorRegistros& gerador, int quantidade,
                    const std::vector<std::string>& empresas, std::string_view mmdd);
// O mesmo para um log Stone.
void GravaLogGerado(const std::string& caminho, GeradorRegistrosStone& gerador, int quantidade,
                    const std::vector<std::string>& empresas, std::string_view mmdd);

struct OpcoesInstalacaoExemplo {
  std::string mmdd = "0914";
  // Registros de cada log: o da pasta principal e o de cada pasta de empresa.
  int registros_por_log = 200;
  // A empresa da pasta principal vem primeiro; as seguintes têm também uma pasta sua.
  std::vector<std::string> empresas = {"00000001", "00000002", "00000003"};
  RedesSorteadas redes = RedesSorteadas::Todas;
  // Grava os arquivos de extensão do dia em cada pasta de log.
  bool grava_extensoes = false;
  std::uint32_t semente = 20260914;
};

// Cria em `raiz` (o DirRaiz da instalação) uma instalação de exemplo:
//
//   conv/                          a pasta do programa
//   config/COMUNIC.cnf             com o código da instalação
//   config/<empresa>.cnf           com o CNPJ de cada empresa
//   config/Configuracao.ini        separadores, ano, rede autorizadora e CNPJ; saída em lst/
//   log/log_MMDD.dat               registros de todas as empresas
//   log/empresas/<empresa>/log_MMDD.dat   registros de cada empresa, menos a primeira
//   log/ext_MMDD.NNN, log/empresas/<empresa>/ext_MMDD.NNN   com `grava_extensoes`
//   lst/                           a pasta de saída da configuração
void CriaInstalacaoExemplo(const std::string& raiz, const OpcoesInstalacaoExemplo& opcoes);

// O total de registros que CriaInstalacaoExemplo grava com estas opções.
long long TotalRegistros(const OpcoesInstalacaoExemplo& opcoes);

}  // namespace quiramo::teste
