// Cria uma instalação de exemplo do servidor TEF para experimentar o Quiramo:
//
//   gera_instalacao PASTA [MMDD] [REGISTROS]
//
// PASTA vira o DirRaiz (com conv/, config/, log/ e log/empresas/); MMDD é o dia dos logs (hoje
// quando falta) e REGISTROS o número de registros de cada log (200 quando falta).

#include <cctype>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/relogio.h"
#include "support/gerador.h"

namespace {

bool SoDigitos(const std::string& texto) {
  for (unsigned char c : texto) {
    if (std::isdigit(c) == 0) return false;
  }
  return !texto.empty();
}

std::string Hoje() {
  const quiramo::Data hoje = quiramo::RelogioSistema().Hoje();
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", hoje.mes, hoje.dia);
  return mmdd;
}

int Uso() {
  std::fputs("uso: gera_instalacao PASTA [MMDD] [REGISTROS]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return Uso();
  quiramo::teste::OpcoesInstalacaoExemplo opcoes;
  opcoes.mmdd = argc > 2 ? argv[2] : Hoje();
  if (opcoes.mmdd.size() != 4 || !SoDigitos(opcoes.mmdd)) return Uso();
  if (argc > 3) {
    const std::string registros = argv[3];
    if (!SoDigitos(registros) || registros.size() > 8) return Uso();
    opcoes.registros_por_log = std::stoi(registros);
  }
  try {
    quiramo::teste::CriaInstalacaoExemplo(argv[1], opcoes);
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "gera_instalacao: %s\n", erro.what());
    return 1;
  }
  std::printf("Instala\xc3\xa7\xc3\xa3o de exemplo em %s: %lld registros do dia %s\n", argv[1],
              quiramo::teste::TotalRegistros(opcoes), opcoes.mmdd.c_str());
  return 0;
}
