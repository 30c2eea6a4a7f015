#include "support/gerador.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/registros.h"

namespace quiramo::teste {

namespace fs = std::filesystem;

namespace {

struct Transacao {
  std::uint8_t codigo;
  bool parcelada;
};

// Compras de débito e crédito à vista e parceladas, pré-datadas e cancelamentos.
const std::vector<Transacao> kTransacoes = {
    {32, false}, {32, false}, {32, false}, {33, false}, {34, false}, {36, true},
    {37, true},  {40, false}, {46, false}, {56, false}, {56, false}, {58, false},
};

// Redes da tabela de nomes; as primeiras não têm arquivo de extensão.
const std::vector<std::uint8_t> kRedesSemExtensao = {1, 2, 3, 6, 33, 51};
const std::vector<std::uint8_t> kRedesTodas = {1, 2, 3, 4, 5, 6, 21, 33, 51};

const std::vector<std::string> kModosEntrada = {"021", "051", "071", "011"};
const std::vector<std::string> kPrefixosCartao = {"4", "5", "36", "38", "606282", "6362"};

void GravaBytes(const std::string& caminho, const std::string& bytes) {
  fs::create_directories(fs::path(caminho).parent_path());
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!saida) throw std::runtime_error("não gravou " + caminho);
}

void GravaIni(const std::string& caminho, const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  GravaBytes(caminho, texto);
}

std::string ComBarra(std::string pasta) {
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  return pasta;
}

void GravaComunic(const std::string& raiz) {
  std::string bytes(2, '\0');
  std::string registro(130, '\0');
  registro[0] = 5;
  registro.replace(2, 4, "0123");
  GravaBytes(raiz + "config/COMUNIC.cnf", bytes + registro);
}

void GravaEmpresa(const std::string& raiz, const std::string& empresa, int indice) {
  char cnpj[32];
  std::snprintf(cnpj, sizeof cnpj, "%08lld0001%02d", 11111111LL * (indice + 1) % 100000000,
                (indice + 10) % 100);
  std::string bytes(700, ' ');
  bytes.replace(610, 14, cnpj);
  GravaBytes(raiz + "config/" + empresa + ".cnf", bytes);
}

void GravaConfiguracao(const std::string& raiz) {
  GravaIni(raiz + "config/Configuracao.ini",
           {"[Configuracao]", "PathArqDestino=" + raiz + "lst", "IncluirSeparadores=1",
            "Empresa=", "IncluirAnoLancamento=1", "DesprezaRegInvalido=1", "DataRedeLocal=0",
            "IncluirRedeAutoriz=1", "IncluirCNPJ=1", "Nsu_host_tam12=0", "Rede_Especifica="});
}

// As transações da tabela de nomes Stone, com o indicador de parcelado que muda seus nomes.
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

// Cabeçalho e registros escritos um a um, de modo que um log de milhões de registros não passa
// pela memória.
template <typename Gerador, typename Registro>
void GravaLog(const std::string& caminho, const Registro& cabecalho, Gerador& gerador,
              int quantidade, const std::vector<std::string>& empresas, std::string_view mmdd) {
  fs::create_directories(fs::path(caminho).parent_path());
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  const auto grava = [&saida](const Registro& reg) {
    saida.write(reinterpret_cast<const char*>(reg.bytes.data()),
                static_cast<std::streamsize>(reg.bytes.size()));
  };
  grava(cabecalho);
  for (int i = 0; i < quantidade; ++i) {
    grava(gerador.Proximo(empresas[static_cast<std::size_t>(i) % empresas.size()], mmdd));
  }
  saida.close();
  if (!saida) throw std::runtime_error("não gravou " + caminho);
}

}  // namespace

int Sorteio::Sorteia(int minimo, int maximo) {
  return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio_);
}

std::string Sorteio::Digitos(int quantidade) {
  std::string texto;
  for (int i = 0; i < quantidade; ++i) texto += static_cast<char>('0' + Sorteia(0, 9));
  return texto;
}

GeradorRegistros::GeradorRegistros(std::uint32_t semente, bool so_redes_sem_extensao)
    : sorteio_(semente), so_redes_sem_extensao_(so_redes_sem_extensao) {}

RegistroLog GeradorRegistros::Proximo(std::string_view empresa, std::string_view mmdd) {
  ++sequencia_;
  const Transacao& transacao = sorteio_.Escolhe(kTransacoes);
  const std::uint8_t rede =
      sorteio_.Escolhe(so_redes_sem_extensao_ ? kRedesSemExtensao : kRedesTodas);
  const bool negada = sorteio_.Sorteia(1, 20) == 1;
  char nsu[16], hora[16], terminal[16];
  std::snprintf(nsu, sizeof nsu, "%06d", sequencia_ % 1000000);
  std::snprintf(hora, sizeof hora, "%02d%02d%02d", sorteio_.Sorteia(8, 21), sorteio_.Sorteia(0, 59),
                sorteio_.Sorteia(0, 59));
  std::snprintf(terminal, sizeof terminal, "PDV%05d", sorteio_.Sorteia(1, 40));
  const std::string prefixo = sorteio_.Escolhe(kPrefixosCartao);

  RegistroPadrao reg;
  reg.cod_empresa(empresa)
      .cod_documento(std::to_string(sequencia_))
      .nsu_tef(nsu)
      .nsu_host(sorteio_.Digitos(9))
      .cod_terminal(terminal)
      .cod_trn(transacao.codigo)
      .cod_status(negada ? 5 : 4)
      .cod_resposta(negada ? "51" : "00")
      .data_local(mmdd)
      .hora_local(hora)
      .cartao(prefixo + sorteio_.Digitos(16 - static_cast<int>(prefixo.size())))
      .valor(std::to_string(sorteio_.Sorteia(100, 250000)))
      .num_parcelas(transacao.parcelada ? "0" + std::to_string(sorteio_.Sorteia(2, 9)) : "")
      .cod_autorizacao(sorteio_.Digitos(6))
      .cod_rede(rede)
      .modo_entrada(sorteio_.Escolhe(kModosEntrada));
  return reg.registro();
}

RegistroLogStone GeradorRegistrosStone::Proximo(std::string_view empresa, std::string_view mmdd) {
  ++sequencia_;
  const TransacaoStone& trn = sorteio_.Escolhe(kTransacoesStone);
  const bool negada = sorteio_.Sorteia(1, 20) == 1;
  char nsu[16], hora[16], terminal[16];
  std::snprintf(nsu, sizeof nsu, "%06d", 500000 + sequencia_ % 500000);
  std::snprintf(hora, sizeof hora, "%02d%02d%02d", sorteio_.Sorteia(8, 21), sorteio_.Sorteia(0, 59),
                sorteio_.Sorteia(0, 59));
  std::snprintf(terminal, sizeof terminal, "PDV%05d", sorteio_.Sorteia(1, 40));
  RegistroStone reg;
  reg.st_empresa(empresa)
      .st_documento(std::to_string(sequencia_))
      .st_nsu_tef(nsu)
      .st_nsu_host(sorteio_.Digitos(12))
      .st_terminal(terminal)
      .st_cod_trn(trn.codigo)
      .st_cod_status(negada ? 5 : 4)
      .st_resposta(negada ? "51" : "00")
      .st_data(mmdd)
      .st_hora(hora)
      .cartao((sorteio_.Sorteia(0, 1) == 0 ? "5" : "4") + sorteio_.Digitos(15))
      .st_valor(std::to_string(sorteio_.Sorteia(100, 250000)))
      .st_parcelas(trn.parcelada ? "0" + std::to_string(sorteio_.Sorteia(2, 9)) : "")
      .st_ind_parcelado(trn.ind_parcelado)
      .st_autorizacao(sorteio_.Digitos(6))
      .st_nome_produto(sorteio_.Escolhe(kProdutosStone));
  return reg.registro();
}

void GravaLogGerado(const std::string& caminho, GeradorRegistros& gerador, int quantidade,
                    const std::vector<std::string>& empresas, std::string_view mmdd) {
  GravaLog(caminho, CabecalhoPadrao(), gerador, quantidade, empresas, mmdd);
}

void GravaLogGerado(const std::string& caminho, GeradorRegistrosStone& gerador, int quantidade,
                    const std::vector<std::string>& empresas, std::string_view mmdd) {
  GravaLog(caminho, CabecalhoStone(), gerador, quantidade, empresas, mmdd);
}

void CriaInstalacaoExemplo(const std::string& pasta, const OpcoesInstalacaoExemplo& opcoes) {
  if (opcoes.empresas.empty()) throw std::invalid_argument("sem empresas");
  const std::string raiz = ComBarra(pasta);
  fs::create_directories(raiz + "conv");
  fs::create_directories(raiz + "lst");
  GravaComunic(raiz);
  GravaConfiguracao(raiz);
  for (std::size_t i = 0; i < opcoes.empresas.size(); ++i) {
    GravaEmpresa(raiz, opcoes.empresas[i], static_cast<int>(i));
  }

  GeradorRegistros gerador(opcoes.semente, opcoes.so_redes_sem_extensao);
  const std::string log = "log_" + opcoes.mmdd + ".dat";
  GravaLogGerado(raiz + "log/" + log, gerador, opcoes.registros_por_log, opcoes.empresas,
                 opcoes.mmdd);
  for (std::size_t i = 1; i < opcoes.empresas.size(); ++i) {
    const std::string& empresa = opcoes.empresas[i];
    GravaLogGerado(raiz + "log/empresas/" + empresa + "/" + log, gerador, opcoes.registros_por_log,
                   {empresa}, opcoes.mmdd);
  }
}

long long TotalRegistros(const OpcoesInstalacaoExemplo& opcoes) {
  return static_cast<long long>(opcoes.registros_por_log) *
         static_cast<long long>(opcoes.empresas.size());
}

}  // namespace quiramo::teste
