#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

struct Contexto;

// Abertura e tamanho dos logs.

// Abre ctx.exec.ArqLogAtual como log padrão (três tentativas) e lê o cabeçalho.
bool AbreArqDeLog(Contexto& ctx);
// Abre ctx.exec.ArqLogAtual como log Stone e lê o cabeçalho.
bool AbreArqDeLogStone(Contexto& ctx);
// O log numerado de ArqLogAtual tem tamanho múltiplo de 214.
bool VerificaTamLogPadrao(Contexto& ctx, int numero);
// Tamanho abrindo exclusivo; vazio quando não abre.
std::optional<std::uint64_t> TamArquivo(const std::string& caminho);
// true quando o arquivo não abre exclusivo (está aberto ou não existe).
bool VerificarSeArqAberto(const std::string& caminho);

}  // namespace quiramo
