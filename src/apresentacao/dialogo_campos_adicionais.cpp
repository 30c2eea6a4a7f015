/*
 * Lets the user build an ordered list of extra fields from a fixed list of available ones, and
 * saves it on confirmation. Each event method hands Acao a rule, which runs through ReacaoDaRegra
 * with two copies of the state: rules edit estado_, while visto_ stands for what the screen
 * already shows. FormActivate has to run at each opening, because it loads the saved choice and
 * the constructor leaves that list empty. Edits stay in memory until BitBtn1Click writes them.
 */
#include "apresentacao/dialogo_campos_adicionais.h"

#include <algorithm>
#include <array>

#include "apresentacao/mudancas.h"
#include "platform/caminhos.h"
#include "settings/dados_adicionais.h"

namespace quiramo::apresentacao {

namespace {

using C = ControleCampos;
using E = EstadoCampos;

// ControlesCampos and the state comparison both work from this table, so a new control needs a row
// here. Raise the 13 with it: too many rows fail to compile, too few leave null entries at the
// end.
const std::array<LinhaDeControle<C, E>, 13> kControles{{
    {C::frmCamposAdicionais, &Mudou<&E::frmCamposAdicionais>},
    {C::Label1, &Mudou<&E::Label1>},
    {C::ListBox1, &Mudou<&E::ListBox1>},
    {C::Label2, &Mudou<&E::Label2>},
    {C::ListCamposSelecionados, &Mudou<&E::ListCamposSelecionados>},
    {C::BitBtn3, &Mudou<&E::BitBtn3>},
    {C::BitBtn4, &Mudou<&E::BitBtn4>},
    {C::SpeedButton1, &Mudou<&E::SpeedButton1>},
    {C::bt_selec_um_campo, &Mudou<&E::bt_selec_um_campo>},
    {C::bt_limpa, &Mudou<&E::bt_limpa>},
    {C::bt_todos, &Mudou<&E::bt_todos>},
    {C::BitBtn1, &Mudou<&E::BitBtn1>},
    {C::BitBtn2, &Mudou<&E::BitBtn2>},
}};

const char* const kDicaOrdem = "Define a ordem de apresenta\xe7\xe3o do campo.";

EstadoCampos EstadoInicial() {
  EstadoCampos e;
  e.frmCamposAdicionais = RotuloDe("Configure os campos adicionais");
  e.Label1 = RotuloDe("Campos adicionais");
  e.ListBox1.itens = CamposAdicionaisDisponiveis();
  e.Label2 = RotuloDe("Campos que ser\xe3o gerados");
  e.BitBtn3 = RotuloDe("", kDicaOrdem);
  e.BitBtn4 = RotuloDe("", kDicaOrdem);
  e.SpeedButton1 = RotuloDe("<", "Remove campo da sele\xe7\xe3o");
  e.bt_selec_um_campo = RotuloDe(">", "Seleciona o campo");
  e.bt_limpa = RotuloDe("<<", "Remove todos os campos selecionados");
  e.bt_todos = RotuloDe(">>", "Seleciona todos os campos");
  e.BitBtn1 = RotuloDe("Confirma");
  e.BitBtn2 = RotuloDe("Encerra");
  return e;
}

// The mark -1 fails the first test and an empty list has no valid row, so callers may index right
// after a true result.
bool LinhaValida(const Lista& lista, int linha) {
  return linha >= 0 && linha < static_cast<int>(lista.itens.size());
}

}  // namespace

std::vector<ControleCampos> ControlesCampos() {
  return Todos(kControles);
}

// visto_ is copied from estado_, so estado_ must stay declared before it in the class.
DialogoCamposAdicionais::DialogoCamposAdicionais(Programa& ctx)
    : ctx_(ctx), estado_(EstadoInicial()), visto_(estado_) {}

template <typename Regra>
ReacaoCampos DialogoCamposAdicionais::Acao(Regra regra) {
  return ReacaoDaRegra(kControles, visto_, estado_, regra);
}

ReacaoCampos DialogoCamposAdicionais::FormActivate() {
  return Acao([this](ReacaoCampos& reacao) {
    // Cada abertura começa da primeira lista, não do painel que fechou a anterior.
    reacao.foco = C::ListBox1;
    estado_.ListCamposSelecionados.itens = LeArquivoDadosAdicionais(ctx_.ref);
    estado_.ListCamposSelecionados.marcada = -1;
  });
}

ReacaoCampos DialogoCamposAdicionais::MarcaLinha(ControleCampos lista, int linha) {
  Lista E::*membro = lista == C::ListBox1                 ? &E::ListBox1
                     : lista == C::ListCamposSelecionados ? &E::ListCamposSelecionados
                                                          : nullptr;
  // Both copies get the mark, since the screen already shows it and it must not count as a change.
  // A -1 clears the mark; other rows out of range are ignored.
  if (membro != nullptr && (linha == -1 || LinhaValida(estado_.*membro, linha))) {
    (visto_.*membro).marcada = (estado_.*membro).marcada = linha;
  }
  return Acao([](ReacaoCampos&) {});
}

ReacaoCampos DialogoCamposAdicionais::ListBox1DblClick(int linha) {
  // The mark must come first, because the click acts on the marked row. The reaction of MarcaLinha
  // can be dropped, as the mark is already equal in both copies.
  MarcaLinha(C::ListBox1, linha);
  return bt_selec_um_campoClick();
}

ReacaoCampos DialogoCamposAdicionais::ListCamposSelecionadosDblClick(int linha) {
  MarcaLinha(C::ListCamposSelecionados, linha);
  return SpeedButton1Click();
}

ReacaoCampos DialogoCamposAdicionais::bt_selec_um_campoClick() {
  return Acao([this](ReacaoCampos& reacao) {
    const Lista& disponiveis = estado_.ListBox1;
    if (!LinhaValida(disponiveis, disponiveis.marcada)) {
      reacao.mensagens.push_back({IconeMensagem::Nenhum, "Selecione o campo."});
      return;
    }
    const std::string& campo = disponiveis.itens[static_cast<std::size_t>(disponiveis.marcada)];
    std::vector<std::string>& escolhidos = estado_.ListCamposSelecionados.itens;
    // Names are compared by exact text, so a field already chosen is neither repeated nor moved.
    // campo refers to the left list, so growing the right one does not invalidate it.
    if (std::find(escolhidos.begin(), escolhidos.end(), campo) == escolhidos.end()) {
      escolhidos.push_back(campo);
    }
  });
}

ReacaoCampos DialogoCamposAdicionais::SpeedButton1Click() {
  return Acao([this](ReacaoCampos&) {
    Lista& escolhidos = estado_.ListCamposSelecionados;
    if (!LinhaValida(escolhidos, escolhidos.marcada)) return;
    escolhidos.itens.erase(escolhidos.itens.begin() + escolhidos.marcada);
    // Sem linha marcada depois da remoção: um segundo "<" não apaga o vizinho.
    escolhidos.marcada = -1;
  });
}

ReacaoCampos DialogoCamposAdicionais::bt_limpaClick() {
  return Acao([this](ReacaoCampos&) { estado_.ListCamposSelecionados = Lista{}; });
}

ReacaoCampos DialogoCamposAdicionais::bt_todosClick() {
  return Acao([this](ReacaoCampos&) {
    estado_.ListCamposSelecionados = Lista{estado_.ListBox1.itens, -1};
  });
}

// Both indexes must be valid rows. `para` is the position in the final list, because the insert
// comes after the erase: with {A, B, C}, de 0 and para 2, the erase leaves {B, C} and the insert
// gives {B, C, A}. The mark follows the field, so repeated clicks keep moving the same one.
void DialogoCamposAdicionais::MoveEscolhido(int de, int para) {
  std::vector<std::string>& itens = estado_.ListCamposSelecionados.itens;
  std::string campo = std::move(itens[static_cast<std::size_t>(de)]);
  itens.erase(itens.begin() + de);
  itens.insert(itens.begin() + para, std::move(campo));
  estado_.ListCamposSelecionados.marcada = para;
}

ReacaoCampos DialogoCamposAdicionais::BitBtn3Click() {
  return Acao([this](ReacaoCampos&) {
    const Lista& escolhidos = estado_.ListCamposSelecionados;
    const int total = static_cast<int>(escolhidos.itens.size());
    if (total == 0) return;
    // With three fields and no mark, row 0 is taken and wraps to row 2; the next click moves it to
    // row 1.
    const int marcada = LinhaValida(escolhidos, escolhidos.marcada) ? escolhidos.marcada : 0;
    MoveEscolhido(marcada, marcada == 0 ? total - 1 : marcada - 1);
  });
}

ReacaoCampos DialogoCamposAdicionais::BitBtn4Click() {
  return Acao([this](ReacaoCampos& reacao) {
    const Lista& escolhidos = estado_.ListCamposSelecionados;
    if (!LinhaValida(escolhidos, escolhidos.marcada)) return;
    const int total = static_cast<int>(escolhidos.itens.size());
    const int marcada = escolhidos.marcada;
    // With three fields, row 1 goes to 2 and row 2 wraps to 0; a single field stays at 0.
    MoveEscolhido(marcada, marcada < total - 1 ? marcada + 1 : 0);
    reacao.foco = C::ListCamposSelecionados;
  });
}

ReacaoCampos DialogoCamposAdicionais::BitBtn1Click() {
  return Acao([this](ReacaoCampos& reacao) {
    if (!CriaArquivoDadosAdicionais(ctx_.ref, estado_.ListCamposSelecionados.itens)) {
      // A escolha não foi gravada: o diálogo fica aberto para o usuário não achar que foi.
      reacao.mensagens.push_back({IconeMensagem::Erro, "Problemas ao gravar no arquivo [" +
                                                           ctx_.ref.caminhos.DirConfig +
                                                           CaminhoNativo("\\Converte.ini") + "]."});
      return;
    }
    reacao.fecha = Resultado::Aceito;
  });
}

ReacaoCampos DialogoCamposAdicionais::BitBtn2Click() {
  return Acao([](ReacaoCampos& reacao) { reacao.fecha = Resultado::Recusado; });
}

}  // namespace quiramo::apresentacao
