#pragma once

#include <span>

namespace quiramo {

struct ContextoRegistro;
struct Referencias;
struct RegistroCorrente;

// O refinamento por rede (passo 3 de TrataRede): cada linha dá o nome da rede e, algumas, a
// regra do produto.

// Como a linha trata rede_autorizadora.
enum class NomeRefinado {
  Base,            // o nome da lista base do código da linha
  Texto,           // `texto`
  TextoSeCredito,  // `texto` numa transação de crédito; fora dela o nome já posto fica
  Inalterado,      // o nome já posto fica
  ClubCard,        // NomeCartaoClubCard, lido no início
};

// Grava nome_produto (e, algumas, também rede_autorizadora) para o registro corrente.
using RegraProduto = void (*)(const Referencias& ref, const ContextoRegistro& contexto,
                              RegistroCorrente& atual, const char* argumento);

struct LinhaRefinamento {
  int codigo;
  NomeRefinado nome = NomeRefinado::Base;
  const char* texto = nullptr;
  // nullptr: a linha não dá produto; o passo 5 copia o nome da rede ou deixa o produto vazio.
  RegraProduto produto = nullptr;
  const char* argumento = nullptr;  // o nome fixo ou o rótulo que a regra recebe
};

// As linhas por cod_rede e por cod_rede_ext, em ordem crescente de código.
std::span<const LinhaRefinamento> RefinamentoRedes();
std::span<const LinhaRefinamento> RefinamentoRedesEstendidas();

// A linha de cod_rede ou, quando ela não existe, a de cod_rede_ext; nullptr sem nenhuma.
const LinhaRefinamento* ProcuraRefinamento(int cod_rede, int cod_rede_ext);

// Aplica a linha de ProcuraRefinamento ao registro corrente; false quando não há linha.
bool AplicaRefinamento(const Referencias& ref, const ContextoRegistro& contexto,
                       RegistroCorrente& atual, int cod_rede, int cod_rede_ext);

// As redes que guardam o produto do refinamento (mesmo vazio) em vez de receber o nome da
// rede no passo 5, em ordem crescente.
std::span<const int> RedesQueMantemProduto();
std::span<const int> RedesEstendidasQueMantemProduto();
bool MantemProdutoDoRefinamento(int cod_rede, int cod_rede_ext);

}  // namespace quiramo
