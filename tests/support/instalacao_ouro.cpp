/*
 * Fills a test installation with reference files, logs and extension files whose content is the
 * same on each run. A single generator with a fixed seed is passed by reference through the logs
 * and then the extensions, so each value depends on how many draws came before it: adding,
 * removing or reordering a draw changes everything generated afterwards. The records combine drawn
 * fields with fixed sweeps over network codes, plus a few deliberately odd records. Two further
 * functions return INI texts for the caller to use and draw nothing.
 */
#include "support/instalacao_ouro.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/registros.h"

namespace quiramo::teste {

namespace fs = std::filesystem;

namespace {

// Os sorteios usam só a saída do mt19937, que o padrão fixa: as distribuições da biblioteca
// mudam de uma implementação para outra, e a instalação tem de ser a mesma em toda parte.
class SorteioFixo {
 public:
  explicit SorteioFixo(std::uint32_t semente) : gerador_(semente) {}
  // Returns 0 to maximo, both included: Ate(5) takes the remainder by 6. maximo must not be
  // negative, since -1 would divide by zero.
  int Ate(int maximo) {
    return static_cast<int>(gerador_() % static_cast<std::uint32_t>(maximo + 1));
  }
  template <typename T, std::size_t N>
  const T& Um(const std::array<T, N>& opcoes) {
    // Each position has practically the same chance, so repeating a value in a table raises its
    // weight.
    return opcoes[static_cast<std::size_t>(Ate(static_cast<int>(N) - 1))];
  }
  // Uma hora "HHMMSS" do expediente. Cada sorteio num passo seu: a ordem de avaliação dos
  // argumentos de uma chamada não é fixa.
  std::string Hora() {
    // Hours run from 08 to 21, so the latest possible time is 215959.
    const int hora = 8 + Ate(13);
    const int minuto = Ate(59);
    const int segundo = Ate(59);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d%02d%02d", hora, minuto, segundo);
    return texto;
  }
  std::string Digitos(int quantidade) {
    std::string texto;
    for (int i = 0; i < quantidade; ++i) texto += static_cast<char>('0' + Ate(9));
    return texto;
  }
  // Texto imprimível com acentos de Windows-1252 e um NUL de vez em quando, como os campos que
  // o servidor grava um atrás do outro.
  std::string Texto(std::size_t tamanho) {
    static constexpr char kLetras[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 abcxyz-./\xe7\xe3\xe9\xc7";
    std::string texto(tamanho, '\0');
    for (char& c : texto) {
      // About one character in eight becomes NUL. The -2 discounts the terminator that sizeof
      // counts and turns the size into a last index: 51 bytes give indexes 0 to 49. A NUL costs
      // one draw and a letter two, so the number of draws varies with the values drawn.
      c = Ate(7) == 0 ? '\0' : kLetras[Ate(static_cast<int>(sizeof kLetras) - 2)];
    }
    return texto;
  }

 private:
  std::mt19937 gerador_;
};

// Transações comuns (compras, cancelamentos, pré-autorizações, consultas) e, em metade dos
// registros, qualquer código de um byte.
constexpr std::array<std::uint8_t, 22> kTransacoes = {32, 33, 34, 35, 36, 37, 40, 46,  48,  50,  54,
                                                      55, 56, 57, 58, 64, 96, 99, 131, 180, 240, 1};
// Status 4 fills four of the ten positions, so it comes up in about 40% of the draws.
constexpr std::array<std::uint8_t, 10> kStatus = {4, 4, 4, 4, 5, 0, 1, 2, 3, 6};
constexpr std::array<const char*, 8> kModosEntrada = {"021", "051", "071", "011",
                                                      "901", "072", "052", "801"};
// Prefixes must be no longer than the smallest size in kTamanhosCartao, because the rest of the
// number is filled with drawn digits. Several of them match BINs that GravaReferencias writes to
// RELKAVOR.INI, such as 4111, which falls in 411100-411199 whatever digits follow.
constexpr std::array<const char*, 9> kPrefixosCartao = {"4111",   "45320", "5",  "36",  "38",
                                                        "606282", "6362",  "60", "5067"};
constexpr std::array<int, 4> kTamanhosCartao = {16, 16, 19, 13};
// Indexed by a counter modulo 4 rather than drawn; the repeated code gives the first company half
// of the records.
constexpr std::array<const char*, 4> kEmpresas = {"00000001", "00000001", "00000002", "00000003"};
constexpr std::array<char, 7> kIndicadores = {'A', 'C', 'D', 'P', '0', ' ', '1'};
// As redes sem linha própria, que valem pela rede estendida, e os códigos estendidos.
constexpr std::array<std::uint8_t, 7> kRedesDaEstendida = {33, 41, 52, 170, 180, 201, 249};
constexpr std::array<std::int16_t, 33> kRedesEstendidas = {
    259, 263, 264, 266, 269, 270, 271, 274, 275, 276, 277, 279, 280, 282, 284, 287, 289,
    291, 293, 294, 296, 297, 298, 301, 302, 303, 304, 308, 309, 310, 313, 1,   -1};
// Os finais dos arquivos de extensão que o programa lê.
constexpr std::array<const char*, 17> kExtensoes = {"005", "021", "070", "125", "146", "181",
                                                    "186", "203", "207", "229", "271", "296",
                                                    "297", "302", "303", "308", "309"};

struct Empresa {
  const char* codigo;
  const char* area_cnpj;
};
// The same codes as in kEmpresas, so the companies that rotate through the logs have a
// configuration file.
constexpr std::array<Empresa, 3> kArquivosEmpresa = {{
    {"00000001", "11222333000181"},
    {"00000002", "44555666000199"},
    {"00000003", "7788899900010"},  // curto: a coluna o completa
}};

// Fills one standard record, with n as its NSU and as the base of its document number: n = 100001
// gives document "200001". The network, extended network and company come from the caller; most
// other fields consume draws, in the order of the statements.
RegistroPadrao RegistroSorteado(SorteioFixo& s, int n, std::string_view mmdd, std::uint8_t rede,
                                std::int16_t rede_ext, std::string_view empresa) {
  char texto[16];
  RegistroPadrao reg;
  std::snprintf(texto, sizeof texto, "PDV%05d", 1 + s.Ate(40));
  reg.cod_terminal(texto);
  std::snprintf(texto, sizeof texto, "%06d", n);
  reg.nsu_tef(texto).nsu_host(s.Digitos(s.Ate(1) == 0 ? 9 : 12));
  const std::uint8_t trn =
      s.Ate(1) == 0 ? s.Um(kTransacoes) : static_cast<std::uint8_t>(s.Ate(255));
  const std::uint8_t status = s.Um(kStatus);
  reg.cod_trn(trn).cod_status(status).cod_resposta(status == 5 ? "51" : "00");
  reg.cod_processamento(s.Digitos(6)).data_local(mmdd);
  reg.hora_local(s.Hora());
  const std::string prefixo = s.Um(kPrefixosCartao);
  // The drawn size covers the whole card number: prefix "606282" with size 19 takes 13 more
  // digits.
  reg.cartao(prefixo + s.Digitos(s.Um(kTamanhosCartao) - static_cast<int>(prefixo.size())));
  reg.valor(std::to_string(1 + s.Ate(999999)));
  // About one record in three has instalments, from "02" to "09"; the others leave the field
  // empty.
  reg.num_parcelas(s.Ate(2) == 0 ? "0" + std::to_string(2 + s.Ate(7)) : "");
  std::string autorizacao;
  if (s.Ate(5) != 0) {
    autorizacao = s.Digitos(3) + "A";
    // Appended in a separate statement because the operands of a + between strings have no fixed
    // evaluation order, and the two groups of digits could swap places. The result has six
    // characters, such as "123A45"; about one record in six has none.
    autorizacao += s.Digitos(2);
  }
  reg.cod_autorizacao(autorizacao);
  reg.cod_rede(rede).cod_rede_ext(rede_ext);
  // About one record in four carries 0913 as its network date, so that it differs from the local
  // date.
  reg.data_rede(s.Ate(3) == 0 ? "0913" : std::string(mmdd));
  reg.cod_indicador(s.Um(kIndicadores));
  if (s.Ate(3) == 0) reg.doc_cancel(s.Digitos(6));
  reg.cod_documento(std::to_string(100000 + n)).cod_empresa(empresa);
  reg.modo_entrada(s.Um(kModosEntrada));
  // Two draws in one chain are still ordered: since C++17 the call on the left is completed before
  // the arguments of the next one are evaluated.
  reg.cod_aux_a(static_cast<std::uint8_t>(s.Ate(9))).cod_aux_b(static_cast<std::uint8_t>(s.Ate(9)));
  reg.subtipo_trn(static_cast<std::uint8_t>(s.Ate(5)))
      .tipo_produto(static_cast<std::uint8_t>(s.Ate(5)));
  // The text must go in before the number written at offset 22, which lies inside these 35 bytes
  // and would otherwise be overwritten.
  reg.texto(padrao::area_rede, 35, s.Texto(35));
  // Números de registro pequenos, que acham registros nos arquivos de extensão.
  reg.u16(padrao::area_rede + 22, static_cast<std::uint16_t>(s.Ate(3)));
  reg.ind_reg_ext(static_cast<std::uint16_t>(s.Ate(3)));
  reg.cod_aux_c(static_cast<std::uint8_t>(s.Ate(3)));
  return reg;
}

// Todas as redes de um byte, todas as estendidas e alguns registros que o programa despreza ou
// marca como inválidos.
std::vector<RegistroLog> RegistrosDoDia(SorteioFixo& s, int primeiro_nsu, std::string_view mmdd,
                                        bool todas_as_redes, std::string_view empresa = "") {
  std::vector<RegistroLog> registros;
  int n = primeiro_nsu;
  // A fixed company applies to the whole log; when empty, companies rotate by record number:
  // 100001 % 4 is 1, which gives "00000001", and 100002 gives "00000002".
  const auto qual_empresa = [&](int i) {
    return empresa.empty() ? std::string_view(kEmpresas[static_cast<std::size_t>(i) % 4]) : empresa;
  };
  // The full log has 256 + 33 + 3 = 292 records, and the short ones have 40 + 3 = 43, for networks
  // 0 to 39.
  const int redes = todas_as_redes ? 256 : 40;
  for (int rede = 0; rede < redes; ++rede) {
    registros.push_back(
        RegistroSorteado(s, n, mmdd, static_cast<std::uint8_t>(rede), -1, qual_empresa(n)));
    ++n;
  }
  // Goes through each extended code once while the seven one-byte codes repeat: 33 goes with 259
  // at i = 0 and again with 274 at i = 7. Short logs skip this loop.
  for (std::size_t i = 0; todas_as_redes && i < kRedesEstendidas.size(); ++i) {
    registros.push_back(RegistroSorteado(s, n, mmdd,
                                         kRedesDaEstendida[i % kRedesDaEstendida.size()],
                                         kRedesEstendidas[i], qual_empresa(n)));
    ++n;
  }
  // The last three records are ordinary ones with a field spoiled: empty terminal, non-numeric
  // company, and empty NSU with a letter in the document. The fields are overwritten after the
  // draws, which therefore stay the same in number.
  registros.push_back(RegistroSorteado(s, n++, mmdd, 4, -1, qual_empresa(0)).cod_terminal(""));
  registros.push_back(RegistroSorteado(s, n++, mmdd, 5, -1, "ABC"));
  registros.push_back(
      RegistroSorteado(s, n++, mmdd, 3, -1, qual_empresa(0)).nsu_tef("").cod_documento("12X"));
  return registros;
}

constexpr std::array<std::uint16_t, 11> kTransacoesStone = {32, 35, 48, 50, 54, 56,
                                                            57, 64, 1,  2,  99};
constexpr std::array<const char*, 6> kProdutosStone = {"MASTERCARD", "VISA",          "ELO",
                                                       "MAESTRO",    "VISA ELECTRON", ""};

std::vector<RegistroLogStone> RegistrosStone(SorteioFixo& s, int primeiro_nsu,
                                             std::string_view mmdd, int quantidade) {
  std::vector<RegistroLogStone> registros;
  for (int i = 0; i < quantidade; ++i) {
    char texto[16];
    RegistroStone reg;
    std::snprintf(texto, sizeof texto, "%06d", primeiro_nsu + i);
    reg.st_nsu_tef(texto).st_data(mmdd);
    reg.st_hora(s.Hora());
    std::snprintf(texto, sizeof texto, "PDV%05d", 1 + s.Ate(40));
    // The last record gets an empty terminal; the number is drawn anyway, so the position of this
    // record does not disturb later draws.
    reg.st_terminal(i == quantidade - 1 ? "" : texto);
    reg.st_empresa(kEmpresas[static_cast<std::size_t>(i) % 4]);
    reg.st_cod_trn(s.Um(kTransacoesStone));
    const std::uint8_t status = s.Um(kStatus);
    reg.st_cod_status(status).st_resposta(status == 5 ? "51" : "00");
    reg.st_nsu_host(s.Digitos(12)).st_documento(std::to_string(500000 + i));
    // One digit plus 15 drawn ones always makes 16, unlike the varying sizes of the standard
    // records.
    std::string cartao = s.Ate(1) == 0 ? "5" : "4";
    cartao += s.Digitos(15);
    reg.cartao(cartao);
    reg.st_valor(std::to_string(1 + s.Ate(999999)));
    reg.st_parcelas(s.Ate(2) == 0 ? "0" + std::to_string(2 + s.Ate(7)) : "");
    reg.st_ind_parcelado(static_cast<std::uint8_t>(s.Ate(1)));
    reg.st_autorizacao(s.Digitos(6)).st_nome_produto(s.Um(kProdutosStone));
    registros.push_back(reg.registro());
  }
  return registros;
}

// Registros de texto com cabeçalho válido para o dia 14/09 (ou sem cabeçalho nenhum).
std::string ExtensaoSorteada(SorteioFixo& s, bool com_cabecalho) {
  // The text is drawn even where a header will cover it, so both kinds of file use the generator
  // in the same way.
  std::string bytes = s.Texto(9000);
  if (com_cabecalho) {
    // Each replacement has the length of the range it covers, which keeps the file at 9000 bytes.
    // The explicit lengths are needed because a string built from the literal alone would stop at
    // the first NUL.
    bytes.replace(0, 9, std::string("14/09/25\0", 9));
    bytes.replace(9, 5, std::string("0200\0", 5));
    bytes.replace(39, 2, std::string("\0\0", 2));
  }
  return bytes;
}

void GravaExtensoes(const InstalacaoTeste& inst, SorteioFixo& s) {
  for (const char* final : kExtensoes) {
    inst.GravaArquivo(std::string("log/ext_0914.") + final, ExtensaoSorteada(s, true));
  }
  // This company gets only four of the extensions, without the header that the main folder's files
  // have.
  for (const char* final : {"005", "021", "125", "271"}) {
    inst.GravaArquivo(std::string("log/empresas/00000002/ext_0914.") + final,
                      ExtensaoSorteada(s, false));
  }
}

void GravaReferencias(const InstalacaoTeste& inst) {
  inst.GravaComunic({{5, "0123"}});
  for (const Empresa& empresa : kArquivosEmpresa)
    inst.GravaEmpresa(empresa.codigo, empresa.area_cnpj);
  // The literal is split after \xc9 because the B of "BITO" is a hexadecimal digit and would be
  // taken as part of the escape. In "PR\xc9-PAGO" the hyphen already ends it.
  inst.GravaIni("config/RELKAVOR.INI",
                "[4]\nTipo_001=C\nNome_001=VISA OURO\nBins_001=411100-411199;45320\n"
                "Tipo_002=D\nNome_002=VISA D\xc9"
                "BITO\nBins_002=4\n"
                "[5]\nTipo_001=D\nNome_001=MAESTRO\nBins_001=5\n"
                "[125]\nTipo_001=P\nNome_001=PR\xc9-PAGO\nBins_001=606282\n"
                "[58]\nTipo_001=C\nNome_001=CSU BIN\nBins_001=36-38\n");
  inst.GravaIni("config/CSU.INI", "[NomeCartao]\nNome=Cart\xe3o Mais\n");
  inst.GravaIni("config/CLUBCARD.INI", "[NomeCartao]\nnome=Clube do Ouro Fino\n");
  inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=5\n");
}

void GravaLogs(const InstalacaoTeste& inst, SorteioFixo& s) {
  // First NSUs are at least 10000 apart and the largest log has 292 records, so no NSU range
  // overlaps another and a record's number tells which log it came from. Only this log sweeps all
  // the networks.
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosDoDia(s, 100001, "0914", true));
  inst.GravaLogPadrao("log/log_0914.001", RegistrosDoDia(s, 110001, "0914", false));
  // Extensões numéricas que não são logs de transação e um log numerado de versão antiga.
  inst.GravaLogPadrao("log/log_0914.114", RegistrosDoDia(s, 120001, "0914", false));
  inst.GravaLogPadrao("log/log_0914.002", RegistrosDoDia(s, 130001, "0914", false), "019");
  inst.GravaLogStone("log/log_0914.265", RegistrosStone(s, 140001, "0914", 40));
  inst.GravaLogPadrao("log/log_0915.dat", RegistrosDoDia(s, 150001, "0915", false));
  inst.GravaLogPadrao("log/log_0916.dat", RegistrosDoDia(s, 160001, "0916", false));
  inst.GravaLogStone("log/log_0916.265", RegistrosStone(s, 170001, "0916", 10));

  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat",
                      RegistrosDoDia(s, 200001, "0914", false, "00000002"));
  inst.GravaLogPadrao("log/empresas/00000002/log_0915.dat",
                      RegistrosDoDia(s, 210001, "0915", false, "00000002"));
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat",
                      RegistrosDoDia(s, 300001, "0914", false, "00000003"));
  inst.GravaLogStone("log/empresas/00000003/log_0914.265", RegistrosStone(s, 310001, "0914", 12));
}

// O ano das linhas vem da data de modificação dos logs: fixa, ao meio-dia para que nenhum fuso
// a leve a outro dia.
void FixaDatasDosLogs(const InstalacaoTeste& inst) {
  using namespace std::chrono;
  const auto instante =
      file_clock::from_sys(sys_seconds{sys_days{year{2025} / 9 / 20} + hours{12}});
  // Recursion is needed to reach the company folders. Extension files under log get the same date,
  // while config is left alone.
  for (const auto& entrada : fs::recursive_directory_iterator(inst.Caminho("log"))) {
    if (entrada.is_regular_file()) fs::last_write_time(entrada.path(), instante);
  }
}

}  // namespace

void PreencheInstalacaoOuro(const InstalacaoTeste& inst) {
  SorteioFixo sorteio(20250914);
  GravaReferencias(inst);
  GravaLogs(inst, sorteio);
  GravaExtensoes(inst, sorteio);
  // Must come last: writing a file afterwards would give it the current modification time again.
  FixaDatasDosLogs(inst);
}

// Lines end in bare "\n" and accents are single Windows-1252 bytes, the form that GravaIni accepts
// and turns into CRLF.
std::string ConverteIniOuro() {
  return "[ConfNomeProd]\n"
         "AumentaTamNomeProduto=1\n"
         "[DadosAdicionais]\n"
         "Doc Cancel=1\n"
         "Valor Saque=2\n"
         "Taxa de Servi\xe7o=3\n"
         "Taxa de Embarque=4\n"
         "Terminal L\xf3gico=5\n"
         "Produtos da Compra=6\n";
}

// pasta_destino goes in exactly as received, with no separator added or converted, and must not
// contain a line break, which would start another INI line. Empresa and Rede_Especifica are
// present but empty.
std::string ConfiguracaoIniOuro(const std::string& pasta_destino) {
  return "[Configuracao]\n"
         "PathArqDestino=" +
         pasta_destino +
         "\n"
         "IncluirSeparadores=0\n"
         "Empresa=\n"
         "IncluirAnoLancamento=0\n"
         "DesprezaRegInvalido=0\n"
         "DataRedeLocal=1\n"
         "IncluirRedeAutoriz=1\n"
         "IncluirCNPJ=1\n"
         "Nsu_host_tam12=1\n"
         "Rede_Especifica=\n";
}

}  // namespace quiramo::teste
