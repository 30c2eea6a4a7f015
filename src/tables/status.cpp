#include "tables/status.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "decoding/codigos_registro.h"
#include "estado/rastro_conversao.h"
#include "estado/registro_corrente.h"
#include "platform/le_campo.h"
#include "tables/chave_codigo.h"

namespace quiramo {

namespace {

// Nomes de status por código, na ordem dos códigos. nullptr: o layout não tem nome para o
// código. O código 4 (concluída pelo autorizador) depende da resposta e fica fora da tabela.
struct NomeStatus {
  int codigo;
  const char* padrao;
  const char* stone;
};
constexpr NomeStatus kNomesStatus[] = {
    {1, "ESP.RESP", "PENDHOST"},   {2, "PENDENTE", "PENDENTE"},   {5, "CANC.TIM", "CANC.TIM"},
    {6, "CANC.PDV", "CANC.PDV"},   {7, nullptr, "CANCHOST"},      {8, nullptr, "CANCLOJA"},
    {9, nullptr, "CANCCONEX"},     {87, "AGRCONFH", "AGRCONFH"},  {88, "ARCONFHL", "ARCONFHL"},
    {89, "AGRDESFH", "AGRDESFH"},  {90, "ARDESFHL", "ARDESFHL"},  {91, "ARDESFHT", "ARDESFHT"},
    {92, "AJUCONFH", "AJUCONFH"},  {93, "AJCONFHL", "AJCONFHL"},  {94, "AJUDESFH", "AJUDESFH"},
    {95, "AJDESFHL", "AJDESFHL"},  {96, "AJDESFHT", "AJDESFHT"},  {132, "EFET.LOC", "EFET.LOC"},
    {133, nullptr, "CANC.PRC"},    {134, "CANC.LOC", "CANC.LOC"}, {135, "CANC.TRN", "CANC.TRN"},
    {136, nullptr, "CANCAUTO"},    {137, "CANC.ELT", nullptr},    {148, "EFET.ADM", "EFET.ADM"},
    {150, "CANC.ADM", "CANC.ADM"}, {170, nullptr, "CONSULTD"},
};

constexpr int kStatusConcluida = 4;
constexpr std::size_t kLarguraStatusPadrao = 9;
constexpr std::string_view kEfetuada = "EFETUADA";
constexpr std::string_view kNegada = "NEGADA";

// A linha de cada código, montada da tabela na compilação: a procura a cada registro é um
// índice, sem percorrer a tabela.
constexpr auto kLinhaPorCodigo = [] {
  std::array<const NomeStatus*, 256> linhas{};
  for (const NomeStatus& linha : kNomesStatus)
    linhas[static_cast<std::size_t>(linha.codigo)] = &linha;
  return linhas;
}();

const NomeStatus* LinhaDoCodigo(int codigo) {
  return kLinhaPorCodigo[static_cast<std::uint8_t>(codigo)];
}

// Até três caracteres copiados um a um: o código é curto demais para valer uma chamada de cópia.
CodigoResposta Resposta(std::string_view texto) {
  CodigoResposta resposta;
  for (const char c : texto.substr(0, resposta.texto.size()))
    resposta.texto[resposta.tamanho++] = c;
  return resposta;
}

// "0" e até dois caracteres; vazio fica vazio.
CodigoResposta ComZeroAFrente(std::string_view dois) {
  CodigoResposta resposta;
  if (dois.empty()) return resposta;
  resposta.texto = {'0', dois[0], dois.size() > 1 ? dois[1] : '\0'};
  resposta.tamanho = dois.size() > 1 ? 3 : 2;
  return resposta;
}

// O nome completado com brancos até os nove caracteres da coluna, montado na compilação para
// cada nome que a coluna pode receber: gravar o status é uma cópia de nove caracteres.
using StatusComNove = std::array<char, kLarguraStatusPadrao>;
constexpr StatusComNove ComNove(std::string_view nome) {
  StatusComNove texto{};
  for (std::size_t i = 0; i < texto.size(); ++i) texto[i] = i < nome.size() ? nome[i] : ' ';
  return texto;
}
constexpr auto kPadraoComNovePorCodigo = [] {
  std::array<StatusComNove, 256> nomes{};
  nomes.fill(ComNove(""));
  for (const NomeStatus& linha : kNomesStatus) {
    if (linha.padrao != nullptr)
      nomes[static_cast<std::size_t>(linha.codigo)] = ComNove(linha.padrao);
  }
  return nomes;
}();
constexpr StatusComNove kEfetuadaComNove = ComNove(kEfetuada);
constexpr StatusComNove kNegadaComNove = ComNove(kNegada);

std::string_view SemBrancosFinais(const StatusComNove& nome) {
  const std::string_view texto(nome.data(), nome.size());
  return texto.substr(0, texto.find_last_not_of(' ') + 1);
}

bool RespostaDeTres(const RegistroCorrente& atual) {
  return atual.reg.Byte(padrao::cod_rede) == 125 || atual.reg.I16(padrao::cod_rede_ext) == 296;
}

// As redes 125 e 296 respondem com três caracteres; as outras com dois, que ganham um "0" à
// frente para compararem com os códigos de três.
CodigoResposta RespostaPadrao(const RegistroCorrente& atual) {
  const auto bytes = atual.reg.Bytes();
  if (RespostaDeTres(atual)) return Resposta(LeCampo(bytes, padrao::cod_resposta, 3));
  return ComZeroAFrente(LeCampo(bytes, padrao::cod_resposta, 2));
}

bool RespostaAprovada(std::string_view resposta) {
  const std::uint32_t chave = ChaveCodigo(resposta);
  return chave == ChaveCodigo("000") || chave == ChaveCodigo("0P1") || chave == ChaveCodigo("0P8");
}

std::string_view NomeConcluidaStone(std::string_view resposta) {
  if (resposta == "12") return "INV\xc1LIDA";
  return resposta == "00" ? kEfetuada : kNegada;
}

}  // namespace

void TrataStatus(RastroConversao* rastro, RegistroCorrente& atual) {
  const int codigo = atual.reg.Byte(padrao::cod_status);
  // A coluna de status conta com os nove caracteres, mesmo para um código sem nome.
  const StatusComNove* nome = &kPadraoComNovePorCodigo[static_cast<std::uint8_t>(codigo)];
  if (codigo == kStatusConcluida) {
    const CodigoResposta resposta = RespostaPadrao(atual);
    nome = RespostaAprovada(resposta) ? &kEfetuadaComNove : &kNegadaComNove;
    Anota(rastro, [&] {
      return "c\xf3"
             "digo 4 (conclu\xed"
             "da pelo autorizador) com a resposta [" +
             std::string(resposta.str()) + "]: " + std::string(SemBrancosFinais(*nome));
    });
  } else if (const NomeStatus* linha = LinhaDoCodigo(codigo); linha && linha->padrao) {
    Anota(rastro, [&] {
      return "tabela de status, c\xf3"
             "digo " +
             std::to_string(codigo) + ": " + linha->padrao;
    });
  } else {
    Anota(rastro, [&] {
      return "o c\xf3"
             "digo " +
             std::to_string(codigo) + " n\xe3o tem nome no layout padr\xe3o";
    });
  }
  atual.campos.status_trn = std::string_view(nome->data(), nome->size());
}

void TrataStatusStone(RastroConversao* rastro, RegistroCorrente& atual) {
  const std::string_view resposta = LeCampo(atual.reg_stone.Bytes(), stone::st_resposta, 3);
  const int codigo = atual.reg_stone.Byte(stone::st_cod_status);
  if (codigo == kStatusConcluida) {
    atual.campos.status_trn = NomeConcluidaStone(resposta);
    Anota(rastro, [&] {
      return "c\xf3"
             "digo 4 (conclu\xed"
             "da pelo autorizador) com a resposta [" +
             std::string(resposta) + "]";
    });
  } else if (const NomeStatus* linha = LinhaDoCodigo(codigo); linha && linha->stone) {
    atual.campos.status_trn = linha->stone;
    Anota(rastro, [&] {
      return "tabela de status Stone, c\xf3"
             "digo " +
             std::to_string(codigo);
    });
  } else {
    atual.campos.status_trn = "INDEFINIDA";
    Anota(rastro, [&] {
      return "o c\xf3"
             "digo " +
             std::to_string(codigo) + " n\xe3o tem nome no layout Stone";
    });
  }
}

// O nome do status não é refeito aqui: ele depende só dos códigos de status, de resposta e de
// rede do registro, que nenhum passo muda depois do passo do status.
CodigoResposta ExtraiResposta(const RegistroCorrente& atual) {
  const auto bytes = atual.reg.Bytes();
  if (CodRede(atual) == 125) return Resposta(LeCampo(bytes, padrao::cod_resposta, 3));
  if (CodRedeExt(atual) == 296) {
    const std::string_view resposta = LeCampo(bytes, padrao::cod_resposta, 3);
    return resposta.size() == 2 ? ComZeroAFrente(resposta) : Resposta(resposta);
  }
  const std::string_view resposta = LeCampo(bytes, padrao::cod_resposta, 2);
  return resposta.empty() ? Resposta("   ") : ComZeroAFrente(resposta);
}

}  // namespace quiramo
