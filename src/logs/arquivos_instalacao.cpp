#include "logs/arquivos_instalacao.h"

#include <string_view>

#include "platform/arquivos.h"
#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

bool ComecaSemCaixa(std::string_view nome, std::string_view prefixo) {
  return nome.size() >= prefixo.size() && IguaisSemCaixa(nome.substr(0, prefixo.size()), prefixo);
}

std::string_view ExtensaoDe(std::string_view nome) {
  const std::size_t ponto = nome.rfind('.');
  return ponto == std::string_view::npos ? std::string_view() : nome.substr(ponto + 1);
}

// A busca dos logs lê "log_MMDD.DAT" e as extensões numéricas (numerados, Stone); um
// "log_MMDD.txt" é o nome padrão do próprio arquivo convertido e nunca é lido como log.
std::optional<std::string> ArquivoDePastaDeLog(std::string_view nome) {
  const std::string_view extensao = ExtensaoDe(nome);
  if (ComecaSemCaixa(nome, "log_") &&
      (IguaisSemCaixa(extensao, "DAT") || (!extensao.empty() && SoDigitos(extensao)))) {
    return "um log do servidor TEF";
  }
  if (ComecaSemCaixa(nome, "ext_")) return "um arquivo de extens\xe3o de rede";
  return std::nullopt;
}

std::optional<std::string> ArquivoDePastaConfig(std::string_view nome) {
  const std::string_view extensao = ExtensaoDe(nome);
  if (IguaisSemCaixa(extensao, "ini") || IguaisSemCaixa(extensao, "cnf")) {
    return "um arquivo de configura\xe7\xe3o da instala\xe7\xe3o";
  }
  return std::nullopt;
}

bool MesmaPasta(const std::string& pasta_canonica, const std::string& pasta_instalacao) {
  return !pasta_instalacao.empty() &&
         IguaisSemCaixa(pasta_canonica, CaminhoCanonico(pasta_instalacao));
}

// As pastas de empresa são as subpastas de PastaEmpresas (e das da verificação do ano).
bool PastaDeEmpresa(const std::string& pasta_canonica, const CaminhosInstalacao& caminhos) {
  const std::string mae = PastaDe(pasta_canonica);
  return MesmaPasta(mae, caminhos.PastaEmpresas) || MesmaPasta(mae, caminhos.PastaEmpresasAno);
}

bool PastaDeLog(const std::string& pasta_canonica, const CaminhosInstalacao& caminhos) {
  return MesmaPasta(pasta_canonica, caminhos.PastaLog) ||
         MesmaPasta(pasta_canonica, caminhos.PastaLogAno) ||
         PastaDeEmpresa(pasta_canonica, caminhos);
}

}  // namespace

std::optional<std::string> ArquivoDaInstalacao(const CaminhosInstalacao& caminhos,
                                               const std::string& caminho) {
  const std::string canonico = CaminhoCanonico(caminho);
  const std::string pasta = PastaDe(canonico);
  const std::string nome = NomeDe(canonico);
  if (PastaDeLog(pasta, caminhos)) {
    if (auto motivo = ArquivoDePastaDeLog(nome)) return motivo;
  }
  if (MesmaPasta(pasta, caminhos.DirConfig)) return ArquivoDePastaConfig(nome);
  return std::nullopt;
}

std::optional<std::string> RaizQueContem(const CaminhosInstalacao& caminhos,
                                         const std::string& caminho) {
  if (caminhos.DirRaiz.empty()) return std::nullopt;
  const bool instalacao = PastaExiste(ResolveSemCaixa(caminhos.DirRaiz + "log")) ||
                          PastaExiste(ResolveSemCaixa(caminhos.DirConfig));
  if (!instalacao) return std::nullopt;
  // Com o separador no fim dos dois, "/kavor" contém "/kavor/lst" e a si mesma, mas não
  // "/kavor2".
  const std::string raiz = JuntaCaminho(CaminhoCanonico(caminhos.DirRaiz), "");
  const std::string alvo = JuntaCaminho(CaminhoCanonico(caminho), "");
  if (alvo.size() < raiz.size() ||
      !IguaisSemCaixa(std::string_view(alvo).substr(0, raiz.size()), raiz))
    return std::nullopt;
  return CaminhoCanonico(caminhos.DirRaiz);
}

bool MesmoArquivo(const std::string& a, const std::string& b) {
  return IguaisSemCaixa(CaminhoCanonico(a), CaminhoCanonico(b));
}

}  // namespace quiramo
