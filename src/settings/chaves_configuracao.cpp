#include "settings/chaves_configuracao.h"

#include <array>

namespace quiramo {

namespace {

using C = Configuracao;
using F = FormaChave;
using S = SemArquivo;

// Na ordem do arquivo. Sem o arquivo, a configuração de fábrica grava com separadores e despreza
// os registros inválidos, na pasta lst da instalação.
const std::array<ChaveConfiguracao, 15> kChaves{{
    {"PathArqDestino", &C::PathArqDestino, F::Texto, S::PastaLst},
    {"IncluirSeparadores", &C::IncluirSeparadores, F::LigaDesliga, S::Liga, true},
    {"Empresa", &C::Empresa, F::TextoCurto},
    {"IncluirAnoLancamento", &C::IncluirAnoLancamento, F::LigaDesliga, S::Fica, true},
    {"DesprezaRegInvalido", &C::DesprezaRegInvalido, F::LigaDesliga, S::Liga, true},
    {"DataRedeLocal", &C::DataRedeLocal, F::UmOuZero},
    {"IncluirRedeAutoriz", &C::IncluirRedeAutoriz, F::LigaDesliga, S::Fica, true},
    {"IncluirCNPJ", &C::IncluirCNPJ, F::LigaDesliga, S::Fica, true},
    {"Nsu_host_tam12", &C::Nsu_host_tam12, F::LigaDesliga, S::Fica, true},
    {"GerarAutomaticamente", &C::GerarAutomaticamente, F::Agendamento, S::Fica, true},
    {"HorarioAutomatico", &C::HorarioAutomatico, F::Horario, S::Fica, false,
     "GerarAutomaticamente"},
    {"GerarAutomaticamenteStone", &C::GerarAutomaticamenteStone, F::Agendamento, S::Fica, true},
    // Um só horário serve aos dois agendamentos; o da Stone, lido por último, prevalece.
    {"HorarioAutomaticoStone", &C::HorarioAutomatico, F::Horario, S::Fica, false,
     "GerarAutomaticamenteStone"},
    {"Rede_Especifica", &C::Rede_Especifica, F::RedeEspecifica},
    {nullptr, &C::ModoStone, F::SemChave, S::Fica, true},
}};

}  // namespace

std::span<const ChaveConfiguracao> ChavesConfiguracao() {
  return kChaves;
}

}  // namespace quiramo
