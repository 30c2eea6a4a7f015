// Cria uma instalação de exemplo do servidor TEF para experimentar o Quiramo:
//
//   gera_instalacao PASTA [MMDD] [REGISTROS]
//
// PASTA vira o DirRaiz (com conv/, config/, log/ e log/empresas/); MMDD é o último dia dos logs
// (hoje quando falta) e REGISTROS o número de registros de cada log (200 quando falta).
//
// Há logs padrão de MMDD e dos dois dias anteriores, para que um período também ache o que
// converter, e um log Stone de MMDD na pasta principal (log_MMDD.265), para o modo Stone: sem
// eles os exemplos do README não teriam nada para mostrar.

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/datas.h"
#include "platform/relogio.h"
#include "support/gerador.h"

namespace {

constexpr int kDiasDeLog = 3;

bool SoDigitos(const std::string& texto) {
  for (unsigned char c : texto) {
    if (std::isdigit(c) == 0) return false;
  }
  return !texto.empty();
}

std::string Mmdd(const quiramo::Data& dia) {
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", dia.mes, dia.dia);
  return mmdd;
}

// O dia MMDD no ano de hoje; um 29/02 vai ao próximo ano bissexto, só para contar os dias
// anteriores (os nomes dos logs não têm ano).
std::optional<quiramo::Data> DiaDe(const std::string& mmdd) {
  quiramo::Data dia{quiramo::RelogioSistema().Hoje().ano, std::stoi(mmdd.substr(0, 2)),
                    std::stoi(mmdd.substr(2, 2))};
  if (dia.mes == 2 && dia.dia == 29) {
    while (!quiramo::AnoBissexto(dia.ano)) ++dia.ano;
  }
  if (!quiramo::DataValida(dia)) return std::nullopt;
  return dia;
}

int Uso() {
  std::fputs("uso: gera_instalacao PASTA [MMDD] [REGISTROS]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Uma pasta que começa com "-" é quase sempre uma opção pedida por engano (--help).
  if (argc < 2 || argc > 4 || argv[1][0] == '-') return Uso();
  quiramo::teste::OpcoesInstalacaoExemplo opcoes;
  opcoes.mmdd = argc > 2 ? argv[2] : Mmdd(quiramo::RelogioSistema().Hoje());
  if (opcoes.mmdd.size() != 4 || !SoDigitos(opcoes.mmdd)) return Uso();
  const std::optional<quiramo::Data> ultimo = DiaDe(opcoes.mmdd);
  if (!ultimo) return Uso();
  if (argc > 3) {
    const std::string registros = argv[3];
    if (!SoDigitos(registros) || registros.size() > 8) return Uso();
    opcoes.registros_por_log = std::stoi(registros);
  }
  const std::string raiz = std::filesystem::path(argv[1]).string();
  std::vector<std::string> dias;
  long long padrao = 0;
  try {
    // Do dia mais antigo ao último, cada dia com os seus registros (outra semente).
    const quiramo::teste::OpcoesInstalacaoExemplo base = opcoes;
    for (int atras = kDiasDeLog - 1; atras >= 0; --atras) {
      opcoes.mmdd = Mmdd(quiramo::SomaDias(*ultimo, -atras));
      opcoes.semente = base.semente + static_cast<std::uint32_t>(atras);
      quiramo::teste::CriaInstalacaoExemplo(raiz, opcoes);
      dias.push_back(opcoes.mmdd);
      padrao += quiramo::teste::TotalRegistros(opcoes);
    }
    quiramo::teste::GeradorRegistrosStone stone(base.semente + 265);
    quiramo::teste::GravaLogGerado(
        (std::filesystem::path(raiz) / "log" / ("log_" + base.mmdd + ".265")).string(), stone,
        base.registros_por_log, base.empresas, base.mmdd);
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "gera_instalacao: %s\n", erro.what());
    return 1;
  }
  std::printf(
      "Instala\xc3\xa7\xc3\xa3o de exemplo em %s: %lld registros padr\xc3\xa3o dos dias %s a %s "
      "(log_MMDD.dat) e %d registros Stone do dia %s (log_%s.265)\n",
      argv[1], padrao, dias.front().c_str(), dias.back().c_str(), opcoes.registros_por_log,
      dias.back().c_str(), dias.back().c_str());
  return 0;
}
