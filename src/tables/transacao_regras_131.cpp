#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr TextoNome kOffLineRede5[] = {
    {"003000", "CMPCTCRO"},
    {"002000", "CMPCTDEO"},
    {"183000", "VOUCHOFF"},
};

// Rede 229 e rede estendida 303.
constexpr TextoNome kOffLineRede229[] = {
    {"003000", "CMPCTCRO"},
    {"002000", "CMPCTDEO"},
    {"004000", "VOUCHOFF"},
};

constexpr TextoNome kOffLineRedeExt297[] = {
    {"193000", "CMPCTCRO"},
    {"190000", "CMPCTDEO"},
    {"192900", "VOUCHOFF"},
};

// Sem processamento que diga o tipo, o primeiro byte do modo de entrada traz o código da
// transação que ficou off-line.
constexpr NumeroNome kOffLinePorCodigo[] = {
    {16, "PREAUTCO"}, {32, "CMPCTDEO"}, {33, "CPCTDEFO"},
    {34, "CMPPREDO"}, {48, "CMPCTCRO"}, {56, "CMPCRJUO"},
};

}  // namespace

// Só um ramo vale para o registro, o primeiro cuja rede casa, mesmo que nenhum de seus testes
// dê nome.
void Regras131(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 41) {
    nome = "CMPCTDEO";
  } else if (e.rede == 5) {
    PorTexto(nome, e.processamento, kOffLineRede5);
  } else if (e.rede == 229 || e.rede_ext == 303) {
    PorTexto(nome, e.processamento, kOffLineRede229);
  } else if (e.rede_ext == 297) {
    PorTexto(nome, e.processamento, kOffLineRedeExt297);
  } else {
    PorNumero(nome, e.modo_byte, kOffLinePorCodigo);
  }
}

}  // namespace quiramo::regras_trn
