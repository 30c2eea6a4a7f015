/*
 * Generates a sample installation: configuration files, logs filled with drawn transactions and
 * the extension files that go with them. CriaInstalacaoExemplo drives the work, passing one
 * generator to each log it writes, and the generator turns draws from Sorteio into complete
 * records. Two record formats share the same log-writing template, each with its own generator and
 * header. A generator carries its sequence number and random state from one call to the next, so
 * the order in which logs are written affects their contents.
 */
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
  // Decides whether the record receives a number of instalments or an empty field.
  bool parcelada;
};

// Compras de débito e crédito à vista e parceladas, pré-datadas e cancelamentos.
const std::vector<Transacao> kTransacoes = {
    {32, false}, {32, false}, {32, false}, {33, false}, {34, false}, {36, true},
    {37, true},  {40, false}, {46, false}, {56, false}, {56, false}, {58, false},
};

// Redes da tabela de nomes; as primeiras não têm arquivo de extensão.
const std::vector<std::uint8_t> kRedesSemExtensao = {1, 2, 3, 6, 33, 51};
// Adds 4, 5 and 21 to the list above. Codes 5 and 21 have extension files, yet a record drawn from
// here gets no record number, as that is filled in only for MetadeComExtensao.
const std::vector<std::uint8_t> kRedesTodas = {1, 2, 3, 4, 5, 6, 21, 33, 51};

// As redes que têm arquivo de extensão, uma por final de arquivo: pelo código de um byte ou, com
// um código de um byte sem linha própria, pelo estendido.
struct RedeComExtensao {
  std::uint8_t cod_rede;
  // Zero means that the one-byte code is enough. The other rows pair 33 with an extended code,
  // which Proximo writes only when it is not zero.
  std::int16_t cod_rede_ext;
};
const std::vector<RedeComExtensao> kRedesComExtensao = {
    {5, 0},   {21, 0},   {70, 0},   {125, 0},  {146, 0},  {181, 0},  {186, 0},  {206, 0},  {207, 0},
    {229, 0}, {33, 271}, {33, 296}, {33, 297}, {33, 302}, {33, 303}, {33, 308}, {33, 309},
};

// Finais dos arquivos de extensão e o passo entre registros de cada um; os com versão começam
// com um cabeçalho. Cada arquivo tem o passo maior dos leitores que o leem (o 125 também é lido
// pelos leitores de 150, 1823 e 131 bytes das transações).
struct ArquivoExtensao {
  const char* final;
  // Used as the length of each generated record, so it must not exceed the model text built in
  // GravaExtensoesDoDia.
  std::size_t passo;
  bool com_cabecalho;
};
const std::vector<ArquivoExtensao> kArquivosExtensao = {
    {"005", 387, true},  {"021", 535, false}, {"070", 336, false}, {"125", 2314, false},
    {"146", 120, false}, {"181", 536, true},  {"186", 100, false}, {"203", 91, false},
    {"207", 336, false}, {"229", 485, true},  {"271", 424, false}, {"296", 135, false},
    {"297", 214, false}, {"302", 214, false}, {"303", 485, true},  {"308", 150, false},
    {"309", 150, false},
};

const std::vector<std::string> kModosEntrada = {"021", "051", "071", "011"};
const std::vector<std::string> kPrefixosCartao = {"4", "5", "36", "38", "606282", "6362"};

void GravaBytes(const std::string& caminho, const std::string& bytes) {
  fs::create_directories(fs::path(caminho).parent_path());
  // Binary mode keeps the CRLF pairs and NUL bytes exactly as given on systems that translate line
  // ends in text mode.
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
  // Two zero bytes come before the 130-byte record, giving 132 in all. The 5 is stored as a byte
  // value, while "0123" is text in bytes 2 to 5 of the record.
  std::string bytes(2, '\0');
  std::string registro(130, '\0');
  registro[0] = 5;
  registro.replace(2, 4, "0123");
  GravaBytes(raiz + "config/COMUNIC.cnf", bytes + registro);
}

void GravaEmpresa(const std::string& raiz, const std::string& empresa, int indice) {
  char cnpj[32];
  // Index 0 gives 11111111, 0001 and 10, that is 11111111000110. The remainders keep the parts at
  // 8 and 2 digits, so the result has the 14 characters replaced below, and the LL suffix prevents
  // int overflow for large indexes.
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
  // Independent of ind_parcelado: code 48 has instalments with indicator 1, while code 50 has them
  // with indicator 0.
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
  // The header has the same type as the records, so the file is a plain run of equal-sized blocks
  // with the header in the first one.
  const auto grava = [&saida](const Registro& reg) {
    saida.write(reinterpret_cast<const char*>(reg.bytes.data()),
                static_cast<std::streamsize>(reg.bytes.size()));
  };
  grava(cabecalho);
  for (int i = 0; i < quantidade; ++i) {
    // Companies take turns: with two, the records go to the first, the second, the first and so
    // on. The list must not be empty when there are records to write, because the remainder would
    // divide by zero.
    grava(gerador.Proximo(empresas[static_cast<std::size_t>(i) % empresas.size()], mmdd));
  }
  // Closing before the test flushes the buffer, so a write that fails only at that point is still
  // reported.
  saida.close();
  if (!saida) throw std::runtime_error("não gravou " + caminho);
}

}  // namespace

int Sorteio::Sorteia(int minimo, int maximo) {
  // Both ends are included. Each draw advances the shared random state, so adding or removing one
  // shifts the values drawn after it.
  return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio_);
}

std::string Sorteio::Digitos(int quantidade) {
  std::string texto;
  for (int i = 0; i < quantidade; ++i) texto += static_cast<char>('0' + Sorteia(0, 9));
  return texto;
}

GeradorRegistros::GeradorRegistros(std::uint32_t semente, RedesSorteadas redes)
    : sorteio_(semente), redes_(redes) {}

RegistroLog GeradorRegistros::Proximo(std::string_view empresa, std::string_view mmdd) {
  ++sequencia_;
  const Transacao& transacao = sorteio_.Escolhe(kTransacoes);
  RedeComExtensao rede{0, 0};
  // Even sequence numbers use a network with an extension file and odd ones a network without,
  // which gives an exact half instead of a random share.
  if (redes_ == RedesSorteadas::MetadeComExtensao && sequencia_ % 2 == 0) {
    rede = sorteio_.Escolhe(kRedesComExtensao);
  } else {
    rede.cod_rede =
        sorteio_.Escolhe(redes_ == RedesSorteadas::Todas ? kRedesTodas : kRedesSemExtensao);
  }
  // One chance in twenty. The result is kept because status and response code must agree: 5 with
  // "51" or 4 with "00".
  const bool negada = sorteio_.Sorteia(1, 20) == 1;
  char nsu[16], hora[16], terminal[16];
  // The remainder keeps the field at six digits, so sequence 1000001 gives 000001. The document
  // number below uses the full sequence and does not wrap.
  std::snprintf(nsu, sizeof nsu, "%06d", sequencia_ % 1000000);
  std::snprintf(hora, sizeof hora, "%02d%02d%02d", sorteio_.Sorteia(8, 21), sorteio_.Sorteia(0, 59),
                sorteio_.Sorteia(0, 59));
  std::snprintf(terminal, sizeof terminal, "PDV%05d", sorteio_.Sorteia(1, 40));
  // Drawn before the record is filled because its length sets how many digits follow: "606282"
  // gets 10 and "4" gets 15, for 16 in total.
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
      .cod_rede(rede.cod_rede)
      .modo_entrada(sorteio_.Escolhe(kModosEntrada));
  if (rede.cod_rede_ext != 0) {
    // Os bytes 209-210 também são lidos como um número de registro: com o estendido ele cai
    // além do fim do arquivo, o que também acontece nas instalações de verdade.
    reg.cod_rede_ext(rede.cod_rede_ext);
  }
  if (redes_ == RedesSorteadas::MetadeComExtensao) {
    // O registro 0 dos arquivos com versão é o cabeçalho.
    const auto numero = static_cast<std::uint16_t>(sorteio_.Sorteia(1, kRegistrosPorExtensao - 1));
    // One record number goes into three fields so that they all point to the same extension
    // record; cod_aux_c is a single byte and keeps only the low part.
    reg.ind_reg_ext(numero).cod_aux_c(static_cast<std::uint8_t>(numero));
    reg.u16(padrao::area_rede + 22, numero);
  }
  return reg.registro();
}

RegistroLogStone GeradorRegistrosStone::Proximo(std::string_view empresa, std::string_view mmdd) {
  ++sequencia_;
  const TransacaoStone& trn = sorteio_.Escolhe(kTransacoesStone);
  const bool negada = sorteio_.Sorteia(1, 20) == 1;
  char nsu[16], hora[16], terminal[16];
  // The result stays between 500000 and 999999, so it has six digits without padding: sequence 7
  // gives 500007.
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
  // The header type fixes the template's record type, so it has to match what this generator's
  // Proximo returns.
  GravaLog(caminho, CabecalhoPadrao(), gerador, quantidade, empresas, mmdd);
}

void GravaLogGerado(const std::string& caminho, GeradorRegistrosStone& gerador, int quantidade,
                    const std::vector<std::string>& empresas, std::string_view mmdd) {
  GravaLog(caminho, CabecalhoStone(), gerador, quantidade, empresas, mmdd);
}

void CriaInstalacaoExemplo(const std::string& pasta, const OpcoesInstalacaoExemplo& opcoes) {
  // Checked before anything is created, so an empty list leaves no half-built installation behind.
  if (opcoes.empresas.empty()) throw std::invalid_argument("sem empresas");
  const std::string raiz = ComBarra(pasta);
  // Nothing here writes a file into conv or lst, so they are created explicitly; config and log
  // appear when their first file is written.
  fs::create_directories(raiz + "conv");
  fs::create_directories(raiz + "lst");
  GravaComunic(raiz);
  GravaConfiguracao(raiz);
  for (std::size_t i = 0; i < opcoes.empresas.size(); ++i) {
    GravaEmpresa(raiz, opcoes.empresas[i], static_cast<int>(i));
  }

  // The same generator serves the general log and the company logs, so document numbers continue
  // from one file to the next instead of starting again.
  GeradorRegistros gerador(opcoes.semente, opcoes.redes);
  const std::string log = "log_" + opcoes.mmdd + ".dat";
  GravaLogGerado(raiz + "log/" + log, gerador, opcoes.registros_por_log, opcoes.empresas,
                 opcoes.mmdd);
  if (opcoes.grava_extensoes) GravaExtensoesDoDia(raiz + "log", opcoes.mmdd);
  // Starts at 1 because the first company appears only in the general log. The others also get a
  // folder of their own, whose log holds just that company's records.
  for (std::size_t i = 1; i < opcoes.empresas.size(); ++i) {
    const std::string& empresa = opcoes.empresas[i];
    const std::string pasta_empresa = raiz + "log/empresas/" + empresa;
    GravaLogGerado(pasta_empresa + "/" + log, gerador, opcoes.registros_por_log, {empresa},
                   opcoes.mmdd);
    if (opcoes.grava_extensoes) GravaExtensoesDoDia(pasta_empresa, opcoes.mmdd);
  }
}

void GravaExtensoesDoDia(const std::string& pasta_log, std::string_view mmdd) {
  // Nomes de produto a cada 16 bytes: qualquer deslocamento de nome dos leitores cai num texto.
  static constexpr char kNomes[] =
      "VISA CREDITO\0\0\0\0MAESTRO\0\0\0\0\0\0\0\0\0ELO DEBITO\0\0\0\0\0\0";
  // The explicit size is needed because the names contain NUL bytes, and the minus one drops the
  // terminator. Blocks of 48 bytes repeat up to 3024, enough for the longest record of 2314.
  std::string modelo;
  while (modelo.size() < 3000) modelo.append(kNomes, sizeof kNomes - 1);
  // Swaps month and day: "1231" becomes "31/12".
  const std::string dia_mes = std::string(mmdd.substr(2, 2)) + "/" + std::string(mmdd.substr(0, 2));
  for (const ArquivoExtensao& arquivo : kArquivosExtensao) {
    std::string bytes;
    // Each record starts again at the beginning of the model, so a given offset holds the same
    // text whatever the record number.
    for (int n = 0; n < kRegistrosPorExtensao; ++n) bytes.append(modelo, 0, arquivo.passo);
    // The replacements have the same lengths as the bytes they cover, 9, 5 and 2, so record 0
    // keeps its size and the following records do not move.
    if (arquivo.com_cabecalho) {
      // "DD/MM/AA", versão "0200" e tamanho 0 (o padrão do leitor).
      bytes.replace(0, 9, dia_mes + std::string("/26\0", 4));
      bytes.replace(9, 5, std::string("0200\0", 5));
      bytes.replace(39, 2, std::string(2, '\0'));
    }
    GravaBytes(pasta_log + "/ext_" + std::string(mmdd) + "." + arquivo.final, bytes);
  }
}

long long TotalRegistros(const OpcoesInstalacaoExemplo& opcoes) {
  // There is one general log plus one for each company after the first, so the logs number as many
  // as the companies: three companies with 100 records each give 300. Widening before the product
  // avoids int overflow.
  return static_cast<long long>(opcoes.registros_por_log) *
         static_cast<long long>(opcoes.empresas.size());
}

}  // namespace quiramo::teste
