#include "platform/busca_arquivos.h"

#include <algorithm>
#include <optional>

#include "platform/arquivos.h"
#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

namespace {

// Códigos de retorno do primeiro/próximo do Windows, que os chamadores só comparam com 0.
constexpr int kEncontrou = 0;
constexpr int kNenhumArquivo = 2;   // ERROR_FILE_NOT_FOUND
constexpr int kPastaNaoExiste = 3;  // ERROR_PATH_NOT_FOUND
constexpr int kAcabou = 18;         // ERROR_NO_MORE_FILES

const std::string kSemNome;

bool CasaCaractere(char nome, char padrao) {
  return padrao == '?' || MinusculaCp1252(static_cast<unsigned char>(nome)) ==
                              MinusculaCp1252(static_cast<unsigned char>(padrao));
}

// Casamento de curingas com retrocesso só até o último "*", linear na prática.
bool CasaCuringas(std::string_view nome, std::string_view padrao) {
  std::size_t n = 0, p = 0;
  std::size_t estrela = std::string_view::npos, retorno = 0;
  while (n < nome.size()) {
    if (p < padrao.size() && padrao[p] == '*') {
      estrela = p++;
      retorno = n;
    } else if (p < padrao.size() && CasaCaractere(nome[n], padrao[p])) {
      ++n;
      ++p;
    } else if (estrela != std::string_view::npos) {
      p = estrela + 1;
      n = ++retorno;
    } else {
      return false;
    }
  }
  while (p < padrao.size() && padrao[p] == '*') ++p;
  return p == padrao.size();
}

bool EhPontoOuPontoPonto(const std::string& nome) {
  return nome == "." || nome == "..";
}

bool AntesNaListagem(const std::string& a, const std::string& b) {
  // "." e ".." vêm primeiro, como na listagem do Windows; há chamadores que pulam a primeira
  // entrada contando com isso.
  const bool a_ponto = EhPontoOuPontoPonto(a), b_ponto = EhPontoOuPontoPonto(b);
  if (a_ponto || b_ponto) return a_ponto && (!b_ponto || a.size() < b.size());
  return ComparaSemCaixa(a, b) < 0;
}

}  // namespace

bool CasaPadrao(const std::string& nome, const std::string& padrao) {
  if (CasaCuringas(nome, padrao)) return true;
  // No Windows um ".*" final também casa com o nome sem extensão: "log_0914.*" acha
  // "log_0914", e "*.*" acha qualquer nome.
  const std::string_view sem_extensao =
      std::string_view(padrao).substr(0, padrao.size() >= 2 ? padrao.size() - 2 : 0);
  return padrao.size() >= 2 && padrao.compare(padrao.size() - 2, 2, ".*") == 0 &&
         nome.find('.') == std::string::npos && CasaCuringas(nome, sem_extensao);
}

int BuscaArquivos::Inicia(const std::string& mascara) {
  Encerra();
  const std::size_t separador = mascara.find_last_of(kSeparador);
  std::string pasta = separador == std::string::npos ? std::string(".")
                      : separador == 0               ? std::string(1, kSeparador)
                                                     : mascara.substr(0, separador);
  const std::string padrao =
      separador == std::string::npos ? mascara : mascara.substr(separador + 1);
  pasta = ResolveSemCaixa(pasta);

  std::optional<std::vector<sistema::EntradaPasta>> lista = sistema::ListaPasta(pasta);
  if (!lista) return kPastaNaoExiste;
  // Os nomes sem forma em Windows-1252 já ficaram de fora: o motor não teria como abri-los.
  for (sistema::EntradaPasta& entrada : *lista) {
    if (CasaPadrao(entrada.nome, padrao))
      entradas_.push_back({std::move(entrada.nome), entrada.pasta});
  }

  std::sort(entradas_.begin(), entradas_.end(),
            [](const Entrada& a, const Entrada& b) { return AntesNaListagem(a.nome, b.nome); });
  return entradas_.empty() ? kNenhumArquivo : kEncontrou;
}

int BuscaArquivos::Proximo() {
  if (atual_ < entradas_.size()) ++atual_;
  return atual_ < entradas_.size() ? kEncontrou : kAcabou;
}

void BuscaArquivos::Encerra() {
  entradas_.clear();
  atual_ = 0;
}

const std::string& BuscaArquivos::Nome() const {
  return atual_ < entradas_.size() ? entradas_[atual_].nome : kSemNome;
}

bool BuscaArquivos::EhPasta() const {
  return atual_ < entradas_.size() && entradas_[atual_].pasta;
}

std::vector<std::string> Subpastas(const std::string& pasta) {
  std::vector<std::string> subpastas;
  BuscaArquivos lista;
  for (int status = lista.Inicia(JuntaCaminho(pasta, "*.*")); status == 0;
       status = lista.Proximo()) {
    const std::string& nome = lista.Nome();
    if (!EhPontoOuPontoPonto(nome) && PastaExiste(JuntaCaminho(pasta, nome))) {
      subpastas.push_back(nome);
    }
  }
  return subpastas;
}

}  // namespace quiramo
