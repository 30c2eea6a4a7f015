#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/registro_log.h"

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

// Registros padrão variados (redes, transações, status, valores, parcelas, cartões), sempre
// os mesmos para a mesma semente.
class GeradorRegistros {
 public:
  // Com `so_redes_sem_extensao` os registros evitam as redes que têm arquivo de extensão, para
  // medir a conversão sem a leitura desses arquivos.
  explicit GeradorRegistros(std::uint32_t semente, bool so_redes_sem_extensao = false);

  RegistroLog Proximo(std::string_view empresa, std::string_view mmdd);

 private:
  Sorteio sorteio_;
  bool so_redes_sem_extensao_;
  int sequencia_ = 0;
};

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
  bool so_redes_sem_extensao = false;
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
//   lst/                           a pasta de saída da configuração
void CriaInstalacaoExemplo(const std::string& raiz, const OpcoesInstalacaoExemplo& opcoes);

// O total de registros que CriaInstalacaoExemplo grava com estas opções.
long long TotalRegistros(const OpcoesInstalacaoExemplo& opcoes);

}  // namespace quiramo::teste
