#include "ui_win32/vista_historico.h"

#include <array>

#include "ui_win32/recursos/recursos.h"

namespace quiramo::ui_win32 {

namespace {

using namespace historico;

constexpr Cor kCinza = Cor::CinzaEscuro;

// O rótulo tem duas linhas: o caminho do histórico de um usuário do Windows é comprido.
// clang-format off
constexpr std::array<DesenhoControle, kControles> kDesenho{{
  // id           pai      papel                  legenda    esq. topo larg. alt.  fonte                 cor          opções    dica
  {lbl_arquivo,   kSemPai, Papel::RotuloQuebrado, "",        12,  12,  576,  32,   Fonte::Arial8,        kCinza,      kNenhuma, nullptr},
  {mem_execucoes, kSemPai, Papel::TextoSoLeitura, "",        12,  48,  576,  323,  Fonte::Arial9,        kCinza,      kNenhuma, nullptr},
  {bt_encerra,    kSemPai, Papel::PainelFechar,   "Encerra", 503, 383, 85,   25,   Fonte::Arial9Negrito, Cor::Padrao, kNenhuma, nullptr},
}};
// clang-format on

constexpr std::array<int, 2> kOrdemTab{mem_execucoes, bt_encerra};

// Com a caixa de fechar: é uma janela de ler, que se fecha como qualquer outra.
constexpr DesenhoDialogo kDialogo{600,        420,         "Hist\xf3rico", true,
                                  bt_encerra, IDI_QUIRAMO, kOrdemTab};

}  // namespace

VistaHistorico::VistaHistorico() : DialogoModal(kDesenho, kDialogo) {}

}  // namespace quiramo::ui_win32
