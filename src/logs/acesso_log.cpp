#include "logs/acesso_log.h"

#include <exception>

#include "estado/estado_execucao.h"
#include "estado/registro_corrente.h"
#include "estado/servicos.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/parada.h"

namespace quiramo {

namespace {

// O servidor TEF pode estar com o log preso por um instante: três tentativas, dois segundos
// entre elas.
constexpr int kTentativasAbertura = 3;
constexpr int kEsperaEntreTentativasMs = 2000;
constexpr std::size_t kTamNomeDiaLog = 8;  // "log_" + MMDD

std::string MensagemAcesso(const std::string& caminho) {
  return "Problemas ao acessar o arquivo [" + caminho + "].";
}

// Os logs são do servidor TEF, que pode estar gravando neles agora: só leitura, compartilhado.
std::optional<Arquivo> AbreLogCompartilhado(const std::string& caminho) {
  return Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
}

// A extensão com três dígitos e zeros à esquerda: 45 dá "045".
std::string CaminhoLogNumerado(const std::string& log_atual, int numero) {
  std::string digitos = std::to_string(numero);
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  return PastaDe(log_atual) + kSeparador + NomeDe(log_atual).substr(0, kTamNomeDiaLog) + "." +
         digitos;
}

}  // namespace

void FechaArqDeLog(EstadoExecucao& exec) {
  auto& handle = exec.HandleArqLog;
  if (handle) handle->Fecha();
  handle.reset();
}

std::optional<std::size_t> AbreArqDeLog(EstadoExecucao& exec, RegistroCorrente& atual,
                                        const Servicos& servicos) {
  exec.LogNaoAberto = false;
  for (int tentativa = 1; tentativa <= kTentativasAbertura && !ParadaPedida(); ++tentativa) {
    exec.TamRegistro = padrao::kTamRegistro;
    exec.HandleArqLog = AbreLogCompartilhado(exec.ArqLogAtual);
    if (!exec.HandleArqLog) {
      servicos.relogio.Espera(kEsperaEntreTentativasMs);
      continue;
    }
    // O cabeçalho fica no registro corrente. Um log de versão diferente de "020" é convertido
    // do mesmo jeito: a versão não decide nada.
    return LeBlocoInteiro(*exec.HandleArqLog, atual.reg.Bytes());
  }
  exec.LogNaoAberto = true;
  // Parado no meio das tentativas, o log não é culpado de nada: o aviso é o da interrupção.
  if (!ParadaPedida()) servicos.Mostra(IconeMensagem::Erro, MensagemAcesso(exec.ArqLogAtual));
  return std::nullopt;
}

std::optional<std::size_t> AbreArqDeLogStone(EstadoExecucao& exec, RegistroCorrente& atual,
                                             const Servicos& servicos) {
  exec.LogNaoAberto = false;
  try {
    exec.TamRegistro = stone::kTamRegistro;
    exec.TamArqLog = TamanhoDoArquivo(exec.ArqLogAtual).value_or(0);
    exec.HandleArqLog = AbreLogCompartilhado(exec.ArqLogAtual);
  } catch (const std::exception&) {
    exec.HandleArqLog.reset();
    exec.LogNaoAberto = true;
    servicos.Mostra(IconeMensagem::Nenhum, MensagemAcesso(exec.ArqLogAtual));
    return std::nullopt;
  }
  if (!exec.HandleArqLog) {
    exec.LogNaoAberto = true;
    return std::nullopt;
  }
  return LeBlocoInteiro(*exec.HandleArqLog, atual.reg_stone.Bytes());
}

bool ExameLogNumerado::RegistrosInteiros() const {
  return tamanho && *tamanho % padrao::kTamRegistro == 0;
}

ExameLogNumerado ExaminaLogNumerado(const EstadoExecucao& exec, const Servicos& servicos,
                                    int numero) {
  ExameLogNumerado exame{CaminhoLogNumerado(exec.ArqLogAtual, numero), std::nullopt};
  for (int tentativa = 1; tentativa <= kTentativasAbertura && !ParadaPedida(); ++tentativa) {
    auto log = AbreLogCompartilhado(exame.caminho);
    if (!log) {
      servicos.relogio.Espera(kEsperaEntreTentativasMs);
      continue;
    }
    exame.tamanho = log->Tamanho();
    log->Fecha();
    if (exame.tamanho) break;
  }
  return exame;
}

bool VerificaTamLogPadrao(const EstadoExecucao& exec, const Servicos& servicos, int numero) {
  return ExaminaLogNumerado(exec, servicos, numero).RegistrosInteiros();
}

std::optional<std::uint64_t> TamArquivo(const std::string& caminho) {
  auto arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo);
  if (!arquivo) return std::nullopt;
  const auto tamanho = arquivo->Tamanho();
  arquivo->Fecha();
  return tamanho;
}

bool VerificarSeArqAberto(const std::string& caminho) {
  auto arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo);
  if (!arquivo) return true;
  arquivo->Fecha();
  return false;
}

}  // namespace quiramo
