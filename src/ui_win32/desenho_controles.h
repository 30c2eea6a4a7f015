#pragma once

#include <cstdint>

namespace quiramo::ui_win32 {

// O desenho de uma janela é uma tabela: uma linha por controle, com o pai, o lugar e o tamanho
// do desenho (pixels de 96 pontos por polegada, relativos ao pai), a legenda e o visual. A ordem
// das linhas é a ordem de criação; a do Tab vem à parte quando é outra.

// O que o controle é; decide a classe e o estilo do Win32.
enum class Papel : std::uint8_t {
  Moldura,         // só dá o lugar aos filhos (um painel sem borda): não vira controle
  Grupo,           // caixa de grupo com legenda (BUTTON, BS_GROUPBOX)
  Rotulo,          // texto fixo (STATIC)
  RotuloCentro,    // texto fixo centrado, que corta o meio de um caminho comprido
  RotuloQuebrado,  // texto fixo que quebra em linhas na largura dele, com dica
  Caixa,           // caixa de marcar
  Radio,           // botão de rádio; o primeiro do grupo leva kInicioGrupo
  Edicao,          // campo de texto de uma linha
  TextoSoLeitura,  // texto de várias linhas que se rola, seleciona e copia, mas não se edita
  Botao,           // botão comum
  PainelAgir,  // painel que faz papel de botão, Tag 2: laranja ("Gera Arquivo", "Confirma", "Ok")
  PainelFechar,  // painel que faz papel de botão, Tag 1: cinza ("Encerra", "Cancelar")
  SetaCima,      // botão com a seta para cima
  SetaBaixo,     // botão com a seta para baixo
  SeletorData,   // SysDateTimePick32, "dd/MM/yyyy"
  Medidor,       // msctls_progress32 pintado nas cores da marca, com o texto por cima
  Faixa,         // a figura da faixa do alto (recurso)
  Lista,         // lista de itens
  Unidades,      // lista suspensa das unidades de disco
};

enum class Fonte : std::uint8_t { Arial8, Arial9, Arial9Negrito, Arial10Negrito, kTotal };

enum class Cor : std::uint8_t { Padrao, CinzaEscuro };

// Opções de uma linha, combináveis.
inline constexpr unsigned kNenhuma = 0;
inline constexpr unsigned kOculto = 1u << 0;       // começa escondido
inline constexpr unsigned kInicioGrupo = 1u << 1;  // primeiro rádio de um grupo
inline constexpr unsigned kMaiusculas = 1u << 2;   // o campo põe as letras em maiúscula

inline constexpr int kSemPai = -1;
// Largura ou altura que sai do texto com a fonte do controle, quando o desenho não a dá.
inline constexpr int kDoTexto = 0;

struct DesenhoControle {
  int id;   // o índice da linha na tabela
  int pai;  // id da linha do pai, ou kSemPai (a área cliente da janela)
  Papel papel;
  const char* legenda;  // Windows-1252
  int esquerda, topo, largura, altura;
  Fonte fonte;
  Cor cor;
  unsigned opcoes;
  const char* dica;  // Windows-1252, ou nullptr
};

}  // namespace quiramo::ui_win32
