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
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/datas.h"
#include "platform/relogio.h"
#include "support/gerador.h"
#include "support/registros.h"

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

// As transações da tabela de nomes Stone: débito, crédito à vista e parcelado, cancelamentos.
struct TransacaoStone {
  std::uint16_t codigo;
  bool parcelada;
  std::uint8_t ind_parcelado;
};
const std::vector<TransacaoStone> kTransacoesStone = {
    {32, false, 0}, {32, false, 0}, {35, false, 0}, {48, false, 0}, {48, true, 1},
    {50, false, 0}, {50, true, 0},  {54, false, 0}, {56, true, 1},  {57, true, 0},
};
const std::vector<std::string> kProdutosStone = {"MASTERCARD", "VISA", "ELO", "MAESTRO",
                                                 "VISA ELECTRON"};

class GeradorStone {
 public:
  explicit GeradorStone(std::uint32_t semente) : aleatorio_(semente) {}

  quiramo::RegistroLogStone Proximo(const std::string& empresa, const std::string& mmdd) {
    ++sequencia_;
    const TransacaoStone& trn = kTransacoesStone[Indice(kTransacoesStone.size())];
    const bool negada = Sorteia(1, 20) == 1;
    char nsu[16], hora[16], terminal[16];
    std::snprintf(nsu, sizeof nsu, "%06d", 500000 + sequencia_ % 500000);
    std::snprintf(hora, sizeof hora, "%02d%02d%02d", Sorteia(8, 21), Sorteia(0, 59),
                  Sorteia(0, 59));
    std::snprintf(terminal, sizeof terminal, "PDV%05d", Sorteia(1, 40));
    quiramo::teste::RegistroStone reg;
    reg.st_empresa(empresa)
        .st_documento(std::to_string(sequencia_))
        .st_nsu_tef(nsu)
        .st_nsu_host(Digitos(12))
        .st_terminal(terminal)
        .st_cod_trn(trn.codigo)
        .st_cod_status(negada ? 5 : 4)
        .st_resposta(negada ? "51" : "00")
        .st_data(mmdd)
        .st_hora(hora)
        .cartao((Sorteia(0, 1) == 0 ? "5" : "4") + Digitos(15))
        .st_valor(std::to_string(Sorteia(100, 250000)))
        .st_parcelas(trn.parcelada ? "0" + std::to_string(Sorteia(2, 9)) : "")
        .st_ind_parcelado(trn.ind_parcelado)
        .st_autorizacao(Digitos(6))
        .st_nome_produto(kProdutosStone[Indice(kProdutosStone.size())]);
    return reg.registro();
  }

 private:
  int Sorteia(int minimo, int maximo) {
    return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio_);
  }
  std::size_t Indice(std::size_t tamanho) {
    return static_cast<std::size_t>(Sorteia(0, static_cast<int>(tamanho) - 1));
  }
  std::string Digitos(int quantidade) {
    std::string texto;
    for (int i = 0; i < quantidade; ++i) texto += static_cast<char>('0' + Sorteia(0, 9));
    return texto;
  }

  std::mt19937 aleatorio_;
  int sequencia_ = 0;
};

void GravaLogStone(const std::string& caminho, const quiramo::teste::OpcoesInstalacaoExemplo& o) {
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  const auto grava = [&saida](const quiramo::RegistroLogStone& reg) {
    saida.write(reinterpret_cast<const char*>(reg.bytes.data()),
                static_cast<std::streamsize>(reg.bytes.size()));
  };
  grava(quiramo::teste::CabecalhoStone());
  GeradorStone gerador(o.semente + 265);
  for (int i = 0; i < o.registros_por_log; ++i) {
    grava(gerador.Proximo(o.empresas[static_cast<std::size_t>(i) % o.empresas.size()], o.mmdd));
  }
  saida.close();
  if (!saida) throw std::runtime_error("n\xc3\xa3o gravou " + caminho);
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
    GravaLogStone((std::filesystem::path(raiz) / "log" / ("log_" + base.mmdd + ".265")).string(),
                  base);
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
