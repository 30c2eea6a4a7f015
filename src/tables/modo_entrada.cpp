#include "tables/modo_entrada.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensoes_rede.h"
#include "platform/le_campo.h"
#include "tables/chave_codigo.h"

namespace quiramo {

namespace {

namespace p = padrao;

static_assert(((2u << 24) | (ChaveCodigo("051") & 0x00FFFF00u)) == ChaveCodigo("05"));

struct CodigoAbreviacao {
  constexpr CodigoAbreviacao(std::string_view c, std::string_view a)
      : chave(ChaveCodigo(c)), abreviacao(a) {}
  std::uint32_t chave;
  std::string_view abreviacao;
};

struct RegraRede {
  constexpr RegraRede(int r, std::string_view c, std::string_view a)
      : rede(r), chave(ChaveCodigo(c)), abreviacao(a) {}
  int rede;
  std::uint32_t chave;
  std::string_view abreviacao;
};

// O QR code tem o mesmo código em todas as redes, a Cielo inclusive.
constexpr std::string_view kCodigoQrCode = "061";

// A Cielo grava o modo de entrada no seu arquivo de extensão com códigos próprios; o do
// registro do log não vale para ela.
constexpr auto kModosCielo = std::to_array<CodigoAbreviacao>({
    {"011", "DIG"},
    {"021", "MAG"},
    {"051", "CHP"},
    {"071", "CTE"},
    {"911", "CTT"},
});

// Sem modo de entrada no registro, só as transações de tarja conhecidas ganham abreviação.
constexpr std::array<std::uint8_t, 6> kTransacoesTarjaSemModo = {32, 35, 48, 54, 55, 56};

// As regras abaixo são percorridas em ordem e a última que casa vale: a regra da rede substitui
// a dos dois primeiros dígitos, a da rede estendida substitui a da rede, e os códigos comuns a
// todas as redes têm a palavra final.
constexpr auto kPorDoisDigitos = std::to_array<CodigoAbreviacao>({
    {"01", "DIG"},
    {"02", "MAG"},
    {"05", "CHP"},
});

constexpr auto kPorRede = std::to_array<RegraRede>({
    {4, "078", "CTE"},   {4, "901", "CTT"},   {4, "908", "CTT"},   {4, "918", "CTT"},
    {21, "078", "CTE"},  {21, "901", "CTT"},  {21, "908", "CTT"},  {21, "918", "CTT"},
    {5, "810", "WEB"},   {41, "811", "MOB"},  {41, "812", "MOB"},  {41, "821", "WEB"},
    {41, "822", "WEB"},  {45, "012", "WEB"},  {47, "012", "WEB"},  {52, "411", "DIG"},
    {52, "412", "DIG"},  {52, "421", "MAG"},  {52, "422", "MAG"},  {52, "811", "FBD"},
    {52, "812", "FBD"},  {52, "821", "FBM"},  {52, "822", "FBM"},  {68, "091", "FBK"},
    {68, "191", "FBK"},  {69, "080", "DIG"},  {69, "040", "CHP"},  {70, "701", "WEB"},
    {107, "000", "DIG"}, {107, "001", "MAG"}, {115, "802", "FBM"}, {115, "792", "FBD"},
    {160, "810", "WEB"}, {160, "901", "FBM"}, {181, "091", "CTT"}, {181, "810", "WEB"},
    {201, "012", "WEB"}, {201, "811", "FBM"}, {203, "051", "WEB"},
});

constexpr auto kPorRedeEstendida = std::to_array<RegraRede>({
    {240, "811", "FBM"},
    {279, "012", "WEB"},
    {289, "031", "CHP"},
});

constexpr auto kTodasAsRedes = std::to_array<CodigoAbreviacao>({
    {"911", "CTT"},
    {"912", "CTT"},
    {"071", "CTE"},
    {"072", "CTE"},
    {"801", "FBM"},
    {"791", "FBD"},
    {"861", "FBD"},
});

template <std::size_t N>
std::string_view Procura(const std::array<CodigoAbreviacao, N>& tabela, std::uint32_t chave) {
  for (const auto& linha : tabela) {
    if (linha.chave == chave) return linha.abreviacao;
  }
  return {};
}

template <std::size_t N>
std::string_view Procura(const std::array<RegraRede, N>& tabela, int rede, std::uint32_t chave) {
  for (const auto& linha : tabela) {
    if (linha.rede == rede && linha.chave == chave) return linha.abreviacao;
  }
  return {};
}

// As redes que têm alguma linha em kPorRede: as outras (quase todas) pulam a tabela.
constexpr auto kRedesComRegra = [] {
  std::array<bool, 256> redes{};
  for (const RegraRede& linha : kPorRede) redes[static_cast<std::size_t>(linha.rede)] = true;
  return redes;
}();

// Troca o valor só quando a regra casa.
void Aplica(std::string_view& atual, std::string_view achado) {
  if (!achado.empty()) atual = achado;
}

std::string_view PorCodigo(const RegistroCorrente& atual, std::string_view m) {
  const int rede = atual.reg.Byte(p::cod_rede);
  const int rede_ext = atual.reg.I16(p::cod_rede_ext);
  const std::uint32_t chave = ChaveCodigo(m);
  // Os dois primeiros caracteres saem da chave dos três: troca-se o tamanho e zera-se o terceiro.
  constexpr std::uint32_t kTamanhoDois = 2u << 24;
  const std::uint32_t dois = m.size() > 2 ? kTamanhoDois | (chave & 0x00FFFF00u) : chave;
  std::string_view abreviacao;
  Aplica(abreviacao, Procura(kPorDoisDigitos, dois));
  if (kRedesComRegra[static_cast<std::size_t>(rede)]) {
    Aplica(abreviacao, Procura(kPorRede, rede, chave));
  }
  Aplica(abreviacao, Procura(kPorRedeEstendida, rede_ext, chave));
  Aplica(abreviacao, Procura(kTodasAsRedes, chave));
  return abreviacao;
}

}  // namespace

ModoEntradaDecidido TrataModoEntrada(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  ModoEntradaDecidido decidido;
  const std::string_view m = LeCampo(atual.reg.Bytes(), p::modo_entrada, 3);

  const char* regra = nullptr;
  if (m == kCodigoQrCode) {
    regra = "QR code, o mesmo em todas as redes";
    decidido.sufixo = "QRC";
  } else if (atual.reg.Byte(p::cod_rede) == 125) {
    regra = "rede 125: o modo vem da extens\xe3o Cielo";
    decidido.cielo = LeExtensaoCielo(contexto, atual).modo_entrada;
    decidido.leu_extensao = true;
    decidido.sufixo = Procura(kModosCielo, ChaveCodigo(decidido.cielo.str()));
  } else if (m.empty()) {
    regra =
        "sem modo no registro: s\xf3 as transa\xe7\xf5"
        "es de tarja conhecidas ganham MAG";
    const auto& tarja = kTransacoesTarjaSemModo;
    if (std::find(tarja.begin(), tarja.end(), atual.reg.Byte(p::cod_trn)) != tarja.end()) {
      decidido.sufixo = "MAG";
    }
  } else {
    regra =
        "tabelas por dois d\xedgitos, por rede, por rede estendida e comuns, a \xfaltima que "
        "casa vale";
    decidido.sufixo = PorCodigo(atual, m);
  }
  Anota(contexto.rastro, [&] {
    return "modo de entrada [" + std::string(m) + "], " + regra + ": [" +
           std::string(decidido.sufixo.str()) + "]";
  });
  return decidido;
}

}  // namespace quiramo
