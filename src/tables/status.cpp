#include "tables/status.h"

#include <algorithm>
#include <string>

#include "decoding/codigos_registro.h"
#include "estado/estado_execucao.h"
#include "estado/registro_corrente.h"
#include "platform/le_campo.h"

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
constexpr const char* kEfetuada = "EFETUADA";
constexpr const char* kNegada = "NEGADA";

const NomeStatus* LinhaDoCodigo(int codigo) {
  const auto linha = std::find_if(std::begin(kNomesStatus), std::end(kNomesStatus),
                                  [&](const NomeStatus& l) { return l.codigo == codigo; });
  return linha == std::end(kNomesStatus) ? nullptr : linha;
}

// As redes 125 e 296 respondem com três caracteres; as outras com dois, que ganham um "0" à
// frente para compararem com os códigos de três.
std::string RespostaPadrao(const RegistroCorrente& atual) {
  const auto bytes = atual.reg.Bytes();
  if (atual.reg.Byte(padrao::cod_rede) == 125 || atual.reg.I16(padrao::cod_rede_ext) == 296) {
    return std::string(LeCampo(bytes, padrao::cod_resposta, 3));
  }
  const std::string_view resposta = LeCampo(bytes, padrao::cod_resposta, 2);
  return resposta.empty() ? std::string() : "0" + std::string(resposta);
}

std::string NomeConcluidaPadrao(const std::string& resposta) {
  constexpr const char* kRespostasAprovadas[] = {"000", "0P1", "0P8"};
  const bool aprovada = std::find(std::begin(kRespostasAprovadas), std::end(kRespostasAprovadas),
                                  resposta) != std::end(kRespostasAprovadas);
  return aprovada ? kEfetuada : kNegada;
}

std::string NomeConcluidaStone(const std::string& resposta) {
  if (resposta == "12") return "INV\xc1LIDA";
  return resposta == "00" ? kEfetuada : kNegada;
}

}  // namespace

void TrataStatus(const EstadoExecucao& exec, RegistroCorrente& atual) {
  const std::string resposta = RespostaPadrao(atual);
  const int codigo = atual.reg.Byte(padrao::cod_status);
  std::string nome;
  if (codigo == kStatusConcluida) {
    nome = NomeConcluidaPadrao(resposta);
    Anota(exec.rastro, [&] {
      return "c\xf3"
             "digo 4 (conclu\xed"
             "da pelo autorizador) com a resposta [" +
             resposta + "]: " + nome;
    });
  } else if (const NomeStatus* linha = LinhaDoCodigo(codigo); linha && linha->padrao) {
    nome = linha->padrao;
    Anota(exec.rastro, [&] {
      return "tabela de status, c\xf3"
             "digo " +
             std::to_string(codigo) + ": " + nome;
    });
  } else {
    Anota(exec.rastro, [&] {
      return "o c\xf3"
             "digo " +
             std::to_string(codigo) + " n\xe3o tem nome no layout padr\xe3o";
    });
  }
  // A coluna de status conta com os nove caracteres, mesmo para um código sem nome.
  nome.resize(kLarguraStatusPadrao, ' ');
  atual.campos.status_trn = nome;
}

void TrataStatusStone(const EstadoExecucao& exec, RegistroCorrente& atual) {
  const std::string resposta(LeCampo(atual.reg_stone.Bytes(), stone::st_resposta, 3));
  const int codigo = atual.reg_stone.Byte(stone::st_cod_status);
  if (codigo == kStatusConcluida) {
    atual.campos.status_trn = NomeConcluidaStone(resposta);
    Anota(exec.rastro, [&] {
      return "c\xf3"
             "digo 4 (conclu\xed"
             "da pelo autorizador) com a resposta [" +
             resposta + "]";
    });
  } else if (const NomeStatus* linha = LinhaDoCodigo(codigo); linha && linha->stone) {
    atual.campos.status_trn = linha->stone;
    Anota(exec.rastro, [&] {
      return "tabela de status Stone, c\xf3"
             "digo " +
             std::to_string(codigo);
    });
  } else {
    atual.campos.status_trn = "INDEFINIDA";
    Anota(exec.rastro, [&] {
      return "o c\xf3"
             "digo " +
             std::to_string(codigo) + " n\xe3o tem nome no layout Stone";
    });
  }
}

std::string ExtraiResposta(const EstadoExecucao& exec, RegistroCorrente& atual) {
  TrataStatus(exec, atual);
  const auto bytes = atual.reg.Bytes();
  if (CodRede(atual) == 125) return std::string(LeCampo(bytes, padrao::cod_resposta, 3));
  if (CodRedeExt(atual) == 296) {
    const std::string_view resposta = LeCampo(bytes, padrao::cod_resposta, 3);
    return resposta.size() == 2 ? "0" + std::string(resposta) : std::string(resposta);
  }
  const std::string_view resposta = LeCampo(bytes, padrao::cod_resposta, 2);
  return resposta.empty() ? std::string(3, ' ') : "0" + std::string(resposta);
}

}  // namespace quiramo
