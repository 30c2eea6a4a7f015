#include "logs/arquivos_instalacao.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "estado/registro_log.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/leitura_posicionada.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

constexpr const char* kMotivoLog = "um log do servidor TEF";

bool ComecaSemCaixa(std::string_view nome, std::string_view prefixo) {
  return nome.size() >= prefixo.size() && IguaisSemCaixa(nome.substr(0, prefixo.size()), prefixo);
}

// The text after the last dot: "log_0914.DAT" gives "DAT"; a name with no dot, or ending in one,
// gives empty.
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
    return kMotivoLog;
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

// The first argument must already be canonical, since only the second is resolved here; an empty
// installation folder matches nothing.
bool MesmaPasta(const std::string& pasta_canonica, const std::string& pasta_instalacao) {
  return !pasta_instalacao.empty() &&
         IguaisSemCaixa(pasta_canonica, CaminhoCanonico(pasta_instalacao));
}

// As pastas de empresa são as subpastas de PastaEmpresas (e das da verificação do ano).
bool PastaDeEmpresa(const std::string& pasta_canonica, const CaminhosInstalacao& caminhos) {
  // Only the immediate parent counts, so folders nested deeper inside a company folder are not
  // covered.
  const std::string mae = PastaDe(pasta_canonica);
  return MesmaPasta(mae, caminhos.PastaEmpresas) || MesmaPasta(mae, caminhos.PastaEmpresasAno);
}

// As pastas da instalação achada pela pasta atual.
bool PastaDeLogDaInstalacao(const std::string& pasta_canonica, const CaminhosInstalacao& caminhos) {
  return MesmaPasta(pasta_canonica, caminhos.PastaLog) ||
         MesmaPasta(pasta_canonica, caminhos.PastaLogAno) ||
         PastaDeEmpresa(pasta_canonica, caminhos);
}

bool NomeDaPastaE(const std::string& pasta, std::string_view nome) {
  return IguaisSemCaixa(NomeDe(pasta), nome);
}

// `mae` tem uma subpasta chamada `nome`, sem olhar a caixa.
bool TemSubpasta(const std::string& mae, std::string_view nome) {
  for (const std::string& subpasta : Subpastas(mae)) {
    if (IguaisSemCaixa(subpasta, nome)) return true;
  }
  return false;
}

// Qualquer instalação do servidor TEF, não só a da pasta atual (uma tarefa agendada começa em
// outra pasta, e o servidor de uma máquina pode ter mais de uma instalação): ela é reconhecida
// como o programa reconhece a sua, por uma pasta "log" ao lado de uma pasta "config". As pastas
// de log são a própria "log" e as de empresa, "log/empresas/<empresa>".
bool PastaDeLogDeInstalacao(const std::string& pasta) {
  if (NomeDaPastaE(pasta, "log")) return TemSubpasta(PastaDe(pasta), "config");
  const std::string empresas = PastaDe(pasta);
  const std::string log = PastaDe(empresas);
  return NomeDaPastaE(empresas, "empresas") && NomeDaPastaE(log, "log") &&
         TemSubpasta(PastaDe(log), "config");
}

bool PastaConfigDeInstalacao(const std::string& pasta) {
  return NomeDaPastaE(pasta, "config") && TemSubpasta(PastaDe(pasta), "log");
}

std::optional<std::string> NomeDeArquivoDaInstalacao(const CaminhosInstalacao& caminhos,
                                                     const std::string& caminho) {
  const std::string pasta = PastaDe(caminho);
  const std::string nome = NomeDe(caminho);
  if (PastaDeLogDaInstalacao(pasta, caminhos) || PastaDeLogDeInstalacao(pasta)) {
    if (auto motivo = ArquivoDePastaDeLog(nome)) return motivo;
  }
  if (MesmaPasta(pasta, caminhos.DirConfig) || PastaConfigDeInstalacao(pasta)) {
    return ArquivoDePastaConfig(nome);
  }
  return std::nullopt;
}

// Um log padrão copiado para fora de uma instalação (uma cópia de segurança, uma pasta de
// trabalho) ainda é o registro das transações dele: reconhecido pelo cabeçalho, com a versão
// "020" nos bytes 9 a 11, e pelo tamanho, de registros inteiros. A leitura não trava nem espera:
// o servidor pode estar gravando nele.
bool LogPadraoPeloConteudo(const std::string& caminho) {
  if (!ArquivoExiste(caminho)) return false;
  const std::optional<std::uint64_t> tamanho = TamanhoDoArquivo(caminho);
  if (!tamanho || *tamanho < padrao::kTamRegistro || *tamanho % padrao::kTamRegistro != 0) {
    return false;
  }
  const PastaLeitura sem_pasta;
  const std::optional<LeitorPosicionado> log =
      LeitorPosicionado::Abre(sem_pasta, sem_pasta.Prepara(caminho));
  if (!log) return false;
  constexpr std::string_view kVersaoConhecida = "020";
  std::array<char, kVersaoConhecida.size()> versao{};
  return log->LeEm(padrao::versao_log, versao.data(), versao.size()) == versao.size() &&
         std::string_view(versao.data(), versao.size()) == kVersaoConhecida;
}

}  // namespace

std::optional<std::string> ArquivoDaInstalacao(const CaminhosInstalacao& caminhos,
                                               const std::string& caminho) {
  // O caminho final (atalhos seguidos, nomes longos) diz em que pasta o arquivo cai; o caminho
  // absoluto como foi escrito ainda passa por uma pasta de log que seja, ela mesma, um atalho
  // para outro disco.
  const std::string canonico = CaminhoCanonico(caminho);
  for (const std::string& forma : {canonico, CaminhoAbsoluto(caminho)}) {
    if (auto motivo = NomeDeArquivoDaInstalacao(caminhos, forma)) return motivo;
  }
  if (LogPadraoPeloConteudo(canonico)) return kMotivoLog;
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
  // Names differing only in case count as one file, even where the file system separates them.
  return IguaisSemCaixa(CaminhoCanonico(a), CaminhoCanonico(b));
}

}  // namespace quiramo
