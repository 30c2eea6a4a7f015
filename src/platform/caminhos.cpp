#include "platform/caminhos.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/caixa.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

namespace {

// O Windows aceita também "/" entre pastas ("saida\sub/dia.txt" é um caminho de lá): a pasta e
// o nome se cortam no último dos dois, ou o nome levaria junto um pedaço da pasta.
#ifdef _WIN32
constexpr const char* kSeparadores = "\\/";
#else
constexpr const char* kSeparadores = "/";
#endif

// O nome da pasta que casa com `componente` sem caixa. Com mais de um candidato ("Log" e "LOG"
// lado a lado), vence o menor em bytes, para que a escolha não dependa da ordem do diretório.
// Os nomes sem representação em Windows-1252 não casam com nenhum caminho do motor.
std::optional<std::string> ProcuraSemCaixa(const std::string& pasta,
                                           const std::string& componente) {
  const std::optional<std::vector<sistema::EntradaPasta>> lista = sistema::ListaPasta(pasta);
  if (!lista) return std::nullopt;
  std::optional<std::string> achado;
  for (const sistema::EntradaPasta& entrada : *lista) {
    if (!IguaisSemCaixa(entrada.nome, componente)) continue;
    if (!achado || entrada.nome < *achado) achado = entrada.nome;
  }
  return achado;
}

// Divide nos separadores mantendo os componentes vazios (raiz, separadores repetidos ou final),
// para que o caminho resolvido tenha a mesma forma do que veio.
std::vector<std::string> Componentes(const std::string& caminho) {
  std::vector<std::string> partes;
  std::string atual;
  for (char c : caminho) {
    if (c == kSeparador) {
      partes.push_back(atual);
      atual.clear();
    } else {
      atual.push_back(c);
    }
  }
  partes.push_back(atual);
  return partes;
}

}  // namespace

std::string CaminhoNativo(std::string_view caminho) {
  std::string nativo(caminho);
  std::replace(nativo.begin(), nativo.end(), '\\', kSeparador);
  return nativo;
}

std::string ResolveSemCaixa(const std::string& caminho) {
  // O caso comum (o caminho existe como escrito) custa uma consulta só; onde o sistema de
  // arquivos já ignora a caixa, nenhuma.
  if (caminho.empty() || !sistema::NomesDistinguemCaixa() || sistema::EntradaExiste(caminho)) {
    return caminho;
  }
  const std::vector<std::string> partes = Componentes(caminho);
  std::string resolvido;
  bool resolvendo = true;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    const std::string& parte = partes[i];
    // A pasta onde `parte` é procurada: o que já foi montado (vazio quer dizer a pasta atual;
    // "/" quando o caminho é absoluto e estamos logo abaixo da raiz).
    const std::string pasta =
        (i == 1 && resolvido.empty()) ? std::string(1, kSeparador) : resolvido;
    if (i > 0) resolvido.push_back(kSeparador);
    if (!resolvendo || parte.empty() || parte == "." || parte == ".." ||
        sistema::EntradaExiste(resolvido + parte)) {
      resolvido += parte;
      continue;
    }
    const std::optional<std::string> achado = ProcuraSemCaixa(pasta, parte);
    if (achado) {
      resolvido += *achado;
    } else {
      resolvido += parte;
      resolvendo = false;  // nada abaixo de uma pasta que não existe pode ser resolvido
    }
  }
  return resolvido;
}

std::string CaminhoCanonico(const std::string& caminho) {
  if (caminho.empty()) return caminho;
  const std::string resolvido = ResolveSemCaixa(caminho);
  // Um nome sem forma em Windows-1252 não volta ao motor: o caminho resolvido, que é o que
  // o motor abriria, serve para a comparação.
  return sistema::CaminhoCanonico(resolvido).value_or(resolvido);
}

std::string CaminhoAbsoluto(const std::string& caminho) {
  if (caminho.empty()) return caminho;
  return sistema::CaminhoAbsoluto(caminho).value_or(caminho);
}

std::string JuntaCaminho(const std::string& pasta, const std::string& nome) {
  if (!pasta.empty() && pasta.back() == kSeparador) return pasta + nome;
  return pasta + kSeparador + nome;
}

std::string PastaDe(const std::string& caminho) {
  const std::size_t ultimo = caminho.find_last_of(kSeparadores);
  if (ultimo == std::string::npos) return std::string();
  const std::size_t raiz = sistema::TamanhoDaRaiz(caminho);
  if (ultimo < raiz) return caminho.substr(0, raiz);
  return caminho.substr(0, ultimo);
}

std::string NomeDe(const std::string& caminho) {
  const std::size_t ultimo = caminho.find_last_of(kSeparadores);
  return ultimo == std::string::npos ? caminho : caminho.substr(ultimo + 1);
}

}  // namespace quiramo
