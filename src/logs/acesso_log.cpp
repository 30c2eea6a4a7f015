#include "logs/acesso_log.h"

#include <exception>

#include "estado/log_corrente.h"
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

// Os logs são do servidor TEF, que pode estar gravando neles agora: só leitura, compartilhado.
std::optional<Arquivo> AbreLogCompartilhado(const std::string& caminho) {
  return Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
}

// A extensão com três dígitos e zeros à esquerda: 45 dá "045".
std::string CaminhoLogNumerado(const std::string& log_atual, int numero) {
  std::string digitos = std::to_string(numero);
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  // Only the first eight characters of the name are kept, so "log_0512.001" with number 45 becomes
  // "log_0512.045" in the same folder. Numbers above 999 keep all their digits.
  return PastaDe(log_atual) + kSeparador + NomeDe(log_atual).substr(0, kTamNomeDiaLog) + "." +
         digitos;
}

}  // namespace

void FechaArqDeLog(LogCorrente& log) {
  auto& handle = log.HandleArqLog;
  if (handle) handle->Fecha();
  handle.reset();
}

AberturaLog AbreArqDeLog(LogCorrente& log, RegistroCorrente& atual, const Servicos& servicos) {
  for (int tentativa = 1; tentativa <= kTentativasAbertura && !ParadaPedida(); ++tentativa) {
    log.TamRegistro = padrao::kTamRegistro;
    log.HandleArqLog = AbreLogCompartilhado(log.ArqLogAtual);
    if (!log.HandleArqLog) {
      servicos.relogio.Espera(kEsperaEntreTentativasMs);
      continue;
    }
    // O cabeçalho fica no registro corrente. Um log de versão diferente de "020" é convertido
    // do mesmo jeito: a versão não decide nada.
    return {AberturaLog::Situacao::Aberto, LeBlocoInteiro(*log.HandleArqLog, atual.reg.Bytes())};
  }
  return {AberturaLog::Situacao::NaoAbriu, 0};
}

AberturaLog AbreArqDeLogStone(LogCorrente& log, RegistroCorrente& atual) {
  try {
    log.TamRegistro = stone::kTamRegistro;
    log.TamArqLog = TamanhoDoArquivo(log.ArqLogAtual).value_or(0);
    log.HandleArqLog = AbreLogCompartilhado(log.ArqLogAtual);
  } catch (const std::exception&) {
    log.HandleArqLog.reset();
    return {AberturaLog::Situacao::ErroNaAbertura, 0};
  }
  if (!log.HandleArqLog) return {AberturaLog::Situacao::NaoAbriu, 0};
  return {AberturaLog::Situacao::Aberto,
          LeBlocoInteiro(*log.HandleArqLog, atual.reg_stone.Bytes())};
}

bool ExameLogNumerado::RegistrosInteiros() const {
  // An empty log counts as whole, since 0 is a multiple of 214; 428 bytes pass and 430 don't. A
  // log that didn't open gives false.
  return tamanho && *tamanho % padrao::kTamRegistro == 0;
}

ExameLogNumerado ExaminaLogNumerado(const std::string& log_atual, const Servicos& servicos,
                                    int numero) {
  ExameLogNumerado exame{CaminhoLogNumerado(log_atual, numero), std::nullopt};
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

}  // namespace quiramo
