/*
 * Counts converted records by company and network as the conversion reports them. Registro picks
 * the group of the current record and keeps a pointer to it; Descarte and Linha then charge that
 * group, so they count nothing until a first Registro. Keys and values come from the program's
 * current record, not from the line text passed to Linha.
 */
#include "app/resumo_rastro.h"

#include <optional>
#include <string>

#include "app/programa.h"
#include "platform/ajustes_texto.h"
#include "platform/le_campo.h"
#include "platform/validadores.h"
#include "tables/redes.h"

namespace quiramo {

namespace {

constexpr std::size_t kMaxEmpresa = 8;
constexpr const char* kRedeStone = "Stone";

ChaveResumo ChaveDoRegistro(const OpcoesPedido& opcoes, const RegistroCorrente& atual) {
  if (opcoes.config.ModoStone) {
    return {std::string(LeCampo(atual.reg_stone.Bytes(), stone::st_empresa, kMaxEmpresa)),
            kRedeStone};
  }
  const std::string_view rede =
      NomeRedeBaseDe(atual.reg.Byte(padrao::cod_rede), atual.reg.I16(padrao::cod_rede_ext));
  return {std::string(LeCampo(atual.reg.Bytes(), padrao::cod_empresa, kMaxEmpresa)),
          std::string(SemControlesNasPontas(rede))};
}

// O valor da coluna da linha ("1.234,56") em centavos; vazio quando não é um número.
std::optional<long long> Centavos(std::string_view valor) {
  // Separators are dropped wherever they stand: "1.234,56" becomes "123456", that is 123456
  // centavos.
  std::string digitos;
  for (const char c : valor) {
    if (c != '.' && c != ',') digitos += c;
  }
  // The 15-digit limit keeps std::stoll within long long, so it cannot throw.
  if (digitos.empty() || digitos.size() > 15 || !SoDigitos(digitos)) return std::nullopt;
  return std::stoll(digitos);
}

}  // namespace

void ContagemResumo::Soma(const ContagemResumo& outra) {
  lidos += outra.lidos;
  gravados += outra.gravados;
  for (std::size_t i = 0; i < descartados.size(); ++i) descartados[i] += outra.descartados[i];
  for (const auto& [status, soma] : outra.por_status) {
    por_status[status].linhas += soma.linhas;
    por_status[status].centavos += soma.centavos;
  }
  valores_ilegiveis += outra.valores_ilegiveis;
}

void RastroResumo::Registro() {
  // The pointer stays valid as groups are added, because std::map does not move its elements.
  corrente_ = &grupos_[ChaveDoRegistro(ctx_.opcoes, ctx_.atual)];
  ++corrente_->lidos;
}

void RastroResumo::Descarte(MotivoDescarte motivo) {
  if (corrente_ != nullptr) ++corrente_->descartados[static_cast<std::size_t>(motivo)];
}

void RastroResumo::Linha(std::string_view) {
  if (corrente_ == nullptr) return;
  ++corrente_->gravados;
  const CamposTransacao& c = ctx_.atual.campos;
  const std::string status(SemControlesNasPontas(c.status_trn.str()));
  const auto centavos =
      Centavos(ctx_.opcoes.config.ModoStone ? c.valor_stone.str() : c.valor_txt.str());
  // An unreadable value still counts as a written line of its status, but adds 0 centavos.
  if (!centavos) ++corrente_->valores_ilegiveis;
  SomaStatus& soma = corrente_->por_status[status];
  ++soma.linhas;
  soma.centavos += centavos.value_or(0);
}

}  // namespace quiramo
