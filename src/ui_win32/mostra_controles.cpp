#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

// Um EDIT mostra um "\n" sozinho como um caractere, e não como o fim da linha; um CRLF que já
// venha no texto fica como está.
std::string ComFinsDeLinhaDoWindows(const std::string& texto) {
  std::string convertido;
  convertido.reserve(texto.size() + texto.size() / 16);
  for (const char c : texto) {
    if (c == '\n' && (convertido.empty() || convertido.back() != '\r')) convertido += '\r';
    convertido += c;
  }
  return convertido;
}

}  // namespace

void MostraTexto(Vista& vista, int id, const std::string& texto) {
  if (vista.Texto(id) != texto) vista.DefineTexto(id, texto);
}

void MostraRotulo(Vista& vista, int id, const apresentacao::Rotulo& estado) {
  MostraTexto(vista, id, estado.texto);
  vista.DefineDica(id, estado.dica);
  vista.DefineHabilitado(id, estado.habilitado);
  vista.DefineVisivel(id, estado.visivel);
}

void MostraCaixa(Vista& vista, int id, const apresentacao::Caixa& estado) {
  MostraTexto(vista, id, estado.texto);
  vista.DefineMarcado(id, estado.marcada);
  vista.DefineHabilitado(id, estado.habilitado);
  vista.DefineVisivel(id, estado.visivel);
}

void MostraEdicao(Vista& vista, int id, const apresentacao::Edicao& estado) {
  vista.DefineMaximo(id, estado.maximo);
  MostraTexto(vista, id, estado.texto);
  vista.DefineDica(id, estado.dica);
}

void MostraSeletor(Vista& vista, int id, const apresentacao::SeletorDeData& estado) {
  if (!(vista.DataDe(id) == estado.data)) vista.DefineData(id, estado.data);
  vista.DefineVisivel(id, estado.visivel);
}

void MostraMedidor(Vista& vista, int id, const apresentacao::Medidor& estado) {
  vista.DefineMedidor(id, estado.posicao);
  vista.DefineHabilitado(id, estado.habilitado);
  MostraTexto(vista, id, apresentacao::TextoDoMedidor(estado));
  vista.DefineDica(id, estado.dica);
}

void MostraLista(Vista& vista, int id, const std::vector<std::string>& itens, int marcada) {
  if (vista.Itens(id) != itens) vista.DefineItens(id, itens);
  vista.DefineSelecao(id, marcada);
}

void MostraTextoSoLeitura(Vista& vista, int id, const apresentacao::TextoSoLeitura& estado) {
  MostraTexto(vista, id, ComFinsDeLinhaDoWindows(estado.texto));
  vista.RolaAoComeco(id);
}

}  // namespace quiramo::ui_win32
