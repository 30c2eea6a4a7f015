#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datas.h"
#include "ui_win32/desenho_controles.h"

namespace quiramo::ui_win32 {

// O que um controle avisa; quem liga a janela às regras decide o que fazer. Enter: a tecla num
// controle que não a trata sozinho (num diálogo, a do controle com o foco).
enum class Evento { Clique, DuploClique, Mudou, Enter };
using AoEvento = std::function<void(int controle, Evento evento)>;

// Os identificadores de comando dos controles e dos itens de menu: o id da linha do desenho mais
// esta base, longe de IDOK e IDCANCEL, que o gerenciador de diálogos manda no Enter e no Esc.
inline constexpr int kPrimeiroComando = 1000;

// Quanto tempo uma dica fica à vista com o mouse parado: o bastante para ler um caminho inteiro
// (o sistema a tira em 5 segundos).
inline constexpr int kDicaAVistaMs = 30000;

// A janela das dicas dos controles de `dono`: uma dica comprida quebra em linhas na largura
// dada (pixels do monitor) em vez de atravessar a tela. nullptr quando o sistema não a criou.
HWND CriaDicas(HWND dono, int largura_maxima);

// O ícone `recurso` do programa no tamanho pequeno do sistema, o da legenda da janela.
HICON IconePequeno(int recurso);

// A parte comum das cinco janelas: cria os controles de uma tabela de desenho, os põe no lugar
// nos pontos por polegada do monitor, dá a eles as fontes e as cores da marca, pinta os painéis
// que fazem papel de botão, a faixa e as setas, e oferece a cada controle, pelo id da sua linha,
// os acessos que uma regra precisa (texto, marcado, habilitado, visível, seleção, data, medidor).
// Não sabe regra nenhuma: os cliques voltam como eventos.
class Vista {
 public:
  Vista(const Vista&) = delete;
  Vista& operator=(const Vista&) = delete;
  virtual ~Vista();

  HWND Janela() const { return janela_; }
  HWND Controle(int id) const;
  void DefineAoEvento(AoEvento ao_evento) { ao_evento_ = std::move(ao_evento); }

  void DefineTitulo(std::string_view texto);
  void DefineTexto(int id, std::string_view texto);
  std::string Texto(int id) const;
  void DefineMarcado(int id, bool marcado);
  bool Marcado(int id) const;
  void DefineHabilitado(int id, bool habilitado);
  void DefineVisivel(int id, bool visivel);
  bool Visivel(int id) const;
  // A dica que aparece com o mouse parado sobre o controle; vazia, nenhuma.
  void DefineDica(int id, std::string_view texto);
  // Campos de texto: o máximo de caracteres (0, sem limite).
  void DefineMaximo(int id, int maximo);
  void Foca(int id);
  // O id da linha do controle, ou -1 quando ele não é desta janela.
  int IdDe(HWND controle) const;
  // Listas e a lista suspensa: os itens, e o marcado (-1 nenhum).
  void DefineItens(int id, const std::vector<std::string>& itens);
  std::vector<std::string> Itens(int id) const;
  int Selecao(int id) const;
  void DefineSelecao(int id, int indice);
  // Seletores de data.
  void DefineData(int id, const Data& data);
  Data DataDe(int id) const;
  void DefineDataMaxima(int id, const Data& data);
  // O medidor: posição de 0 a 100.
  void DefineMedidor(int id, int posicao);
  // O texto de várias linhas com o começo à vista e o cursor nele.
  void RolaAoComeco(int id);
  // Pinta o controle agora: uma conversão roda sem deixar o laço de mensagens trabalhar.
  void Repinta(int id);

 protected:
  Vista(std::span<const DesenhoControle> desenho, int largura_cliente, int altura_cliente);

  // Cria os controles do desenho dentro de `janela`, nos pontos por polegada dela.
  void CriaControles(HWND janela);
  // A ordem do Tab, quando não é a da tabela; as caixas de grupo ficam por baixo de todos.
  void DefineOrdemTab(std::span<const int> ordem);
  // Um controle que muda de lugar no desenho (as duas arrumações de um grupo).
  void MudaLugar(int id, int esquerda, int topo, int largura, int altura);
  int Dpi() const { return dpi_; }
  // A área cliente do desenho nos pontos por polegada atuais.
  SIZE Cliente() const;
  // Fontes e lugares de novo, para outros pontos por polegada.
  void AplicaDpi(int dpi);
  // As mensagens que todas as janelas tratam igual; vazio quando não é uma delas.
  std::optional<LRESULT> TrataComum(UINT mensagem, WPARAM wp, LPARAM lp);
  void Emite(int id, Evento evento);
  const DesenhoControle& Linha(int id) const { return desenho_[static_cast<std::size_t>(id)]; }
  HFONT FonteDe(Fonte fonte) const { return fontes_[static_cast<std::size_t>(fonte)]; }

 private:
  struct Lugar {
    int esquerda, topo, largura, altura;
  };
  RECT LugarNaJanela(int id) const;
  SIZE TamanhoDoTexto(int id) const;
  void Posiciona();
  void CriaFontes();
  void LiberaFontes();
  bool TrataDesenho(const DRAWITEMSTRUCT& item);
  std::optional<LRESULT> TrataComando(WPARAM wp, LPARAM lp);
  std::optional<LRESULT> TrataCor(WPARAM wp, LPARAM lp);

  std::span<const DesenhoControle> desenho_;
  int largura_cliente_, altura_cliente_;
  HWND janela_ = nullptr;
  HWND dicas_ = nullptr;
  std::vector<std::string> textos_dicas_;  // o que cada dica mostra, por id
  int dpi_ = 96;
  std::vector<HWND> controles_;
  std::vector<Lugar> lugares_;
  std::array<HFONT, static_cast<std::size_t>(Fonte::kTotal)> fontes_{};
  HBITMAP faixa_ = nullptr;
  HBRUSH fundo_ = nullptr;
  AoEvento ao_evento_;
};

}  // namespace quiramo::ui_win32
