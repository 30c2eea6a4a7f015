#include "tables/transacao.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "decoding/formatacao.h"
#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "tables/status.h"
#include "tables/transacao_base.h"
#include "tables/transacao_entradas.h"
#include "tables/transacao_regras.h"

namespace quiramo {

namespace {

constexpr std::uint8_t kStatusConsultaOnline = 4;

// Byte values run from 0 to 255, so -1 can never equal a real network; this is why the networks
// here are held as int.
constexpr int kQualquerRede = -1;

// As respostas que não fazem de uma transação 21 uma consulta on-line.
struct RespostaNaoConsulta {
  std::string_view resposta;
  int rede;
};

constexpr RespostaNaoConsulta kRespostasNaoConsulta[] = {
    {"000", kQualquerRede},
    {"011", 4},
    {"099", 169},
};

}  // namespace

namespace {

void NomeiaTransacao(RastroConversao* rastro, RegistroCorrente& atual,
                     regras_trn::EntradasTransacao& entradas) {
  const int codigo = atual.reg.Byte(padrao::cod_trn);
  const LinhaBaseTransacao* base = ProcuraBaseTransacao(static_cast<std::uint8_t>(codigo));
  if (base == nullptr) {
    Anota(rastro, [&] {
      return "c\xf3"
             "digo " +
             std::to_string(codigo) + " fora da tabela base: " + kNomeTrnNova;
    });
    atual.campos.nome_trn = kNomeTrnNova;
    return;
  }
  std::string nome(base->nome);
  if (base->acrescenta_sufixo) nome += entradas.sufixo;
  Anota(rastro, [&] {
    std::string nota =
        "tabela base, c\xf3"
        "digo " +
        std::to_string(codigo) + ": [" + std::string(base->nome) + "]";
    if (base->acrescenta_sufixo) {
      nota += " + modo de entrada [" + std::string(entradas.sufixo) + "]";
    }
    return nota;
  });
  if (regras_trn::RegrasCodigo regras = regras_trn::ProcuraRegras(base->codigo)) {
    // O nome de antes das regras só serve ao rastro: sem ele, nada é copiado.
    const std::string antes = rastro != nullptr ? nome : std::string();
    regras(entradas, nome);
    Anota(rastro, [&] {
      const std::string prefixo =
          "regras do c\xf3"
          "digo " +
          std::to_string(codigo);
      return antes == nome ? prefixo + ": nenhuma casou, o nome fica"
                           : prefixo + ": [" + antes + "] vira [" + nome + "]";
    });
  } else {
    Anota(rastro, [&] {
      return "o c\xf3"
             "digo " +
             std::to_string(codigo) + " n\xe3o tem regras: fica o nome base";
    });
  }
  atual.campos.nome_trn = nome;
}

}  // namespace

bool TrataTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  regras_trn::EntradasTransacao entradas(contexto, atual);
  NomeiaTransacao(contexto.rastro, atual, entradas);
  return !entradas.LeuForaDoRegistro();
}

bool TrataTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual,
                    const ValoresTrabalho& valores) {
  regras_trn::EntradasTransacao entradas(contexto, atual, valores);
  NomeiaTransacao(contexto.rastro, atual, entradas);
  return !entradas.LeuForaDoRegistro();
}

bool EhConsultaOnline(const RegistroCorrente& atual) {
  if (atual.reg.Byte(padrao::cod_status) != kStatusConsultaOnline) return false;
  const CodigoResposta resposta = ExtraiResposta(atual);
  const int rede = atual.reg.Byte(padrao::cod_rede);
  for (const RespostaNaoConsulta& linha : kRespostasNaoConsulta) {
    // Response 099 on network 169 gives false, but 099 on network 5 matches no row and gives true;
    // 000 gives false on every network.
    if (linha.resposta == resposta && (linha.rede == kQualquerRede || linha.rede == rede))
      return false;
  }
  return true;
}

}  // namespace quiramo
