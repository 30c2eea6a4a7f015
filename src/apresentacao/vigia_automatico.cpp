#include "apresentacao/vigia_automatico.h"

#include <utility>

namespace quiramo::apresentacao {

namespace {

std::string MotivoSemToque(const HoraDoDia& horario) {
  return "o rel\xf3gio da janela n\xe3o tocou \xe0s " + FormataHora(horario) +
         " (computador suspenso ou ocupado)";
}

}  // namespace

ToqueAutomatico VigiaDoAutomatico::Toque(const Instante& agora,
                                         const std::optional<HoraDoDia>& horario,
                                         const std::string& impedimento) {
  const std::optional<Instante> anterior = std::exchange(ultimo_toque_, agora);
  ToqueAutomatico toque;
  if (!impedimento.empty()) toque.acao = ToqueAutomatico::Acao::Espera;
  std::optional<Instante> segundo;
  if (horario) segundo = Instante{agora.data, *horario};
  // A pendente é de hoje e do horário armado; a de ontem, ou de um horário que mudou, não roda.
  if (pendente_ && pendente_->quando != segundo) toque.desistida = std::exchange(pendente_, {});
  if (!segundo) return toque;

  // O segundo configurado de hoje passou desde o toque anterior (ou é este).
  const bool passou = anterior ? *anterior < *segundo && *segundo <= agora : *segundo == agora;
  const bool ja_rodou = rodada_ == segundo;
  if (!impedimento.empty()) {
    if (passou && !ja_rodou && !pendente_) {
      pendente_ = GeracaoPendente{*segundo, impedimento + " \xe0s " + FormataHora(*horario)};
    }
    return toque;
  }
  if (pendente_) {
    toque.motivo = std::exchange(pendente_, {})->motivo;
    toque.acao = ToqueAutomatico::Acao::Atrasada;
    return Roda(*segundo, std::move(toque));
  }
  if (passou && !ja_rodou) {
    if (*segundo == agora) return Roda(*segundo, std::move(toque));
    toque.acao = ToqueAutomatico::Acao::Atrasada;
    toque.motivo = MotivoSemToque(*horario);
    return Roda(*segundo, std::move(toque));
  }
  if (ja_rodou && *segundo == agora) toque.acao = ToqueAutomatico::Acao::Repetida;
  return toque;
}

ToqueAutomatico VigiaDoAutomatico::Roda(const Instante& segundo, ToqueAutomatico toque) {
  rodada_ = segundo;
  return toque;
}

}  // namespace quiramo::apresentacao
