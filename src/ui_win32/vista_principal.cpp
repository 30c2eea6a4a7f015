#include "ui_win32/vista_principal.h"

#include <commctrl.h>

#include <array>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "ui_win32/escala.h"
#include "ui_win32/recursos/recursos.h"
#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

using namespace principal;

constexpr int kLarguraCliente = 546;
constexpr int kAlturaCliente = 371;
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kMensagemMostrada = WM_APP + 1;
const wchar_t* const kClasseJanela = L"Quiramo.TF_convlote";
constexpr DWORD kEstilo = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// A parte da direita da linha de status: o horário automático e o modo Stone.
constexpr int kLarguraArmado = 190;
// O que a parte do histórico deixa de cada lado do texto.
constexpr int kFolgaParte = 12;
constexpr int kLarguraDicaStatus = 480;
// O rastro da geração automática: logo abaixo do desenho, na largura do medidor, com uma folga
// até a linha de status.
constexpr int kEsquerdaAutomatica = 12;
constexpr int kLarguraAutomatica = 519;
constexpr int kFolgaAutomatica = 4;

constexpr Cor kCinza = Cor::CinzaEscuro;

// clang-format off
constexpr std::array<DesenhoControle, kControles> kDesenho{{
  // id             pai          papel                 legenda                               esq. topo larg. alt.     fonte          cor    opções   dica
  {Image2,          kSemPai,     Papel::Faixa,         nullptr,                              0,   0,   546,  65,       Fonte::Arial8, kCinza, kNenhuma, nullptr},
  {pnl_fundo,       kSemPai,     Papel::Moldura,       nullptr,                              6,   66,  540,  305,      Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {GroupBox2,       pnl_fundo,   Papel::Grupo,         "Dados do arquivo a ser convertido",  6,   19,  519,  185,      Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {GroupBox3,       GroupBox2,   Papel::Grupo,         "Selecione a op\xe7\xe3o",            9,   22,  501,  147,      Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {rb_por_dia,      GroupBox3,   Papel::Radio,         "Por Dia",                            9,   29,  77,   17,       Fonte::Arial9, kCinza, kInicioGrupo, nullptr},
  {rb_por_periodo,  GroupBox3,   Papel::Radio,         "Por Per\xedodo",                     92,  29,  91,   17,       Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {group_opcao,     GroupBox3,   Papel::Grupo,         "Por Dia",                            12,  58,  477,  71,       Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {lbl_dt_mov,      group_opcao, Papel::Rotulo,        "Data do Movimento ",                 12,  20,  kDoTexto, kDoTexto, Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {cb_nome_arq,     group_opcao, Papel::SeletorData,   nullptr,                              12,  37,  97,   23,       Fonte::Arial9, kCinza, kNenhuma, nullptr},
  {lbl_dt_ini,      group_opcao, Papel::Rotulo,        "Data do Mov. Inicial",               12,  20,  kDoTexto, kDoTexto, Fonte::Arial9, kCinza, kOculto, nullptr},
  {cb_nome_arq_ini, group_opcao, Papel::SeletorData,   nullptr,                              12,  37,  97,   22,       Fonte::Arial9, kCinza, kOculto, nullptr},
  {lbl_dt_fim,      group_opcao, Papel::Rotulo,        "Data do Mov. Final",                 156, 20,  kDoTexto, kDoTexto, Fonte::Arial9, kCinza, kOculto, nullptr},
  {cb_nome_arq_fim, group_opcao, Papel::SeletorData,   nullptr,                              156, 37,  97,   23,       Fonte::Arial9, kCinza, kOculto, nullptr},
  {ok,              pnl_fundo,   Papel::PainelAgir,    "Gera Arquivo",                       312, 210, 102,  25,       Fonte::Arial9Negrito, kCinza, kNenhuma, nullptr},
  {bt_encerra,      pnl_fundo,   Papel::PainelFechar,  "Encerra",                            420, 210, 102,  25,       Fonte::Arial9Negrito, kCinza, kNenhuma, nullptr},
  {Label5,          pnl_fundo,   Papel::Rotulo,        "Gerando arquivo :",                  3,   249, kDoTexto, kDoTexto, Fonte::Arial9, kCinza, kOculto, nullptr},
  // Até a borda direita do medidor; o meio de um caminho comprido dá lugar a "...".
  {lbl_arquivo,     pnl_fundo,   Papel::RotuloCentro,  "",                                   107, 249, 418,  16,       Fonte::Arial9, kCinza, kOculto, nullptr},
  {Gauge,           pnl_fundo,   Papel::Medidor,       "",                                   6,   274, 519,  25,       Fonte::Arial9Negrito, kCinza, kNenhuma, nullptr},
  // A altura é a das linhas do texto (AjustaGeracaoAutomatica); sem texto, escondido.
  {lbl_geracao_automatica, kSemPai, Papel::RotuloQuebrado, "", kEsquerdaAutomatica, kAlturaCliente, kLarguraAutomatica, 14, Fonte::Arial8, kCinza, kOculto, nullptr},
}};
// clang-format on

struct ItemMenu {
  int id;
  const char* legenda;
};
// "&Encerra" fica no fim, como o fechar de toda barra de menu.
constexpr std::array<ItemMenu, 4> kMenu{{{AdicionarCampos1, "Adicionar Campos"},
                                         {ConfiguraCampos1, "&Configurar Campos"},
                                         {Historico1, "&Hist\xf3rico"},
                                         {Encerra1, "&Encerra"}}};

// Um item sem letra marcada ("Adicionar Campos") é escolhido pela tecla da primeira letra, como
// os outros pela sua: todo item da barra tem o seu atalho de teclado.
std::optional<int> ItemPelaPrimeiraLetra(wchar_t tecla) {
  for (std::size_t i = 0; i < kMenu.size(); ++i) {
    const std::wstring legenda = Largo(kMenu[i].legenda);
    if (legenda.find(L'&') == std::wstring::npos && !legenda.empty() &&
        std::towupper(legenda.front()) == std::towupper(tecla)) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

bool RegistraClasse(HINSTANCE instancia, WNDPROC procedimento) {
  WNDCLASSEXW classe{};
  if (::GetClassInfoExW(instancia, kClasseJanela, &classe)) return true;
  classe.cbSize = sizeof classe;
  classe.lpfnWndProc = procedimento;
  classe.hInstance = instancia;
  classe.hIcon = ::LoadIconW(instancia, MAKEINTRESOURCEW(IDI_QUIRAMO));
  classe.hIconSm = IconePequeno(IDI_QUIRAMO);
  classe.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  classe.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  classe.lpszClassName = kClasseJanela;
  return ::RegisterClassExW(&classe) != 0;
}

HMENU CriaMenu() {
  const HMENU barra = ::CreateMenu();
  for (const ItemMenu& item : kMenu) {
    ::AppendMenuW(barra, MF_STRING, static_cast<UINT_PTR>(kPrimeiroComando + item.id),
                  Largo(item.legenda).c_str());
  }
  return barra;
}

}  // namespace

VistaPrincipal::VistaPrincipal() : Vista(kDesenho, kLarguraCliente, kAlturaCliente) {}

VistaPrincipal::~VistaPrincipal() {
  if (Janela() != nullptr && ::IsWindow(Janela())) ::DestroyWindow(Janela());
}

bool VistaPrincipal::Cria(EventosVistaPrincipal eventos) {
  eventos_ = std::move(eventos);
  const HINSTANCE instancia = ::GetModuleHandleW(nullptr);
  if (!RegistraClasse(instancia, &VistaPrincipal::Procedimento)) return false;
  const HWND janela = ::CreateWindowExW(0, kClasseJanela, L"Quiramo", kEstilo, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 0, 0, nullptr, CriaMenu(), instancia, this);
  if (janela == nullptr) return false;
  Dimensiona(nullptr);
  return true;
}

void VistaPrincipal::Mostra() {
  ::ShowWindow(Janela(), SW_SHOWDEFAULT);
  ::UpdateWindow(Janela());
  // Depois que a janela aparece, para que uma caixa que ela abra fique por cima.
  ::PostMessageW(Janela(), kMensagemMostrada, 0, 0);
}

void VistaPrincipal::Fecha() {
  ::DestroyWindow(Janela());
}

LRESULT CALLBACK VistaPrincipal::Procedimento(HWND janela, UINT mensagem, WPARAM wp, LPARAM lp) {
  if (mensagem == WM_NCCREATE) {
    const auto* criacao = reinterpret_cast<const CREATESTRUCTW*>(lp);
    ::SetWindowLongPtrW(janela, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(criacao->lpCreateParams));
  }
  auto* vista = reinterpret_cast<VistaPrincipal*>(::GetWindowLongPtrW(janela, GWLP_USERDATA));
  // Antes de WM_CREATE a vista ainda não conhece a janela.
  if (vista == nullptr || (vista->Janela() == nullptr && mensagem != WM_CREATE)) {
    return ::DefWindowProcW(janela, mensagem, wp, lp);
  }
  if (mensagem == WM_CREATE) {
    vista->CriaControles(janela);
    vista->CriaLinhaStatus();
    return 0;
  }
  if (mensagem == WM_NCDESTROY) ::SetWindowLongPtrW(janela, GWLP_USERDATA, 0);
  return vista->Trata(mensagem, wp, lp);
}

LRESULT VistaPrincipal::Trata(UINT mensagem, WPARAM wp, LPARAM lp) {
  switch (mensagem) {
    case WM_COMMAND:
      // Um item do menu não tem janela de controle.
      if (lp == 0 && HIWORD(wp) == 0) {
        const int id = static_cast<int>(LOWORD(wp)) - kPrimeiroComando;
        if (id >= AdicionarCampos1 && id <= Encerra1) {
          Emite(id, Evento::Clique);
          return 0;
        }
      }
      break;
    case WM_MENUCHAR:
      if ((HIWORD(wp) & MF_SYSMENU) == 0) {
        if (const auto item = ItemPelaPrimeiraLetra(static_cast<wchar_t>(LOWORD(wp)))) {
          return MAKELRESULT(*item, MNC_EXECUTE);
        }
      }
      break;
    case WM_TIMER:
      if (wp == kTimer1 && relogio_ligado_) {
        ArmaRelogio();
        if (eventos_.relogio) eventos_.relogio();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE && eventos_.ativada) eventos_.ativada();
      break;
    case WM_SETCURSOR:
      if (espera_) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_SIZE:
      AjustaLinhaStatus();
      break;
    case WM_DPICHANGED:
      AplicaDpi(HIWORD(wp));
      PoeGeracaoAutomatica();
      if (status_ != nullptr) {
        ::SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(FonteDe(Fonte::Arial8)), TRUE);
      }
      if (dicas_status_ != nullptr) {
        ::SendMessageW(dicas_status_, TTM_SETMAXTIPWIDTH, 0, Escala(kLarguraDicaStatus, Dpi()));
      }
      Dimensiona(reinterpret_cast<const RECT*>(lp));
      return 0;
    case kMensagemMostrada:
      if (eventos_.mostrada) eventos_.mostrada();
      return 0;
    case WM_CLOSE:
      if (eventos_.fechar) {
        eventos_.fechar();
      } else {
        Fecha();
      }
      return 0;
    case WM_DESTROY:
      ::KillTimer(Janela(), kTimer1);
      ::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  if (const auto tratada = TrataComum(mensagem, wp, lp)) return *tratada;
  return ::DefWindowProcW(Janela(), mensagem, wp, lp);
}

void VistaPrincipal::CriaLinhaStatus() {
  const HINSTANCE instancia = ::GetModuleHandleW(nullptr);
  status_ = ::CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                              Janela(), nullptr, instancia, nullptr);
  if (status_ == nullptr) return;
  ::SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(FonteDe(Fonte::Arial8)), FALSE);
  // A dica da falha do histórico tem a pasta e o que fazer.
  dicas_status_ = CriaDicas(Janela(), Escala(kLarguraDicaStatus, Dpi()));
  partes_[static_cast<std::size_t>(ParteStatus::Armado)].visivel = true;
}

int VistaPrincipal::LarguraDoTexto(const std::string& texto) const {
  return TamanhoNaFonte(status_, FonteDe(Fonte::Arial8), Largo(texto)).cx +
         2 * Escala(kFolgaParte, Dpi());
}

// Só as partes visíveis ocupam lugar: a da esquerda fica com o que sobra das outras.
void VistaPrincipal::AjustaLinhaStatus() {
  if (status_ == nullptr) return;
  ::SendMessageW(status_, WM_SIZE, 0, 0);
  std::vector<ParteStatus> visiveis;
  std::vector<int> larguras;
  for (std::size_t i = 0; i < partes_.size(); ++i) {
    if (!partes_[i].visivel) continue;
    const auto parte = static_cast<ParteStatus>(i);
    visiveis.push_back(parte);
    larguras.push_back(parte == ParteStatus::Armado      ? Escala(kLarguraArmado, Dpi())
                       : parte == ParteStatus::Historico ? LarguraDoTexto(partes_[i].texto)
                                                         : 0);
  }
  int direita = Cliente().cx;
  std::vector<int> bordas(visiveis.size(), -1);
  for (std::size_t i = visiveis.size(); i-- > 1;) {
    direita -= larguras[i];
    bordas[i - 1] = direita;
  }
  if (bordas.empty()) bordas.push_back(-1);
  ::SendMessageW(status_, SB_SETPARTS, bordas.size(), reinterpret_cast<LPARAM>(bordas.data()));
  for (std::size_t i = 0; i < visiveis.size(); ++i) {
    const Parte& parte = partes_[static_cast<std::size_t>(visiveis[i])];
    const std::wstring texto = Largo(parte.texto);
    ::SendMessageW(status_, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(texto.c_str()));
    AjustaDicaStatus(visiveis[i], static_cast<int>(i));
  }
  for (std::size_t i = 0; i < partes_.size(); ++i) {
    if (!partes_[i].visivel) AjustaDicaStatus(static_cast<ParteStatus>(i), -1);
  }
}

// A dica de uma parte é uma ferramenta sobre o retângulo dela na linha de status; -1: a parte
// não está lá.
void VistaPrincipal::AjustaDicaStatus(ParteStatus parte, int indice) {
  if (dicas_status_ == nullptr) return;
  TOOLINFOW ferramenta{};
  ferramenta.cbSize = sizeof ferramenta;
  ferramenta.uFlags = TTF_SUBCLASS;
  ferramenta.hwnd = status_;
  ferramenta.uId = static_cast<UINT_PTR>(parte);
  ::SendMessageW(dicas_status_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ferramenta));
  const std::string& dica = partes_[static_cast<std::size_t>(parte)].dica;
  if (indice < 0 || dica.empty()) return;
  ::SendMessageW(status_, SB_GETRECT, static_cast<WPARAM>(indice),
                 reinterpret_cast<LPARAM>(&ferramenta.rect));
  std::wstring texto = Largo(dica);
  ferramenta.lpszText = texto.data();
  ::SendMessageW(dicas_status_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ferramenta));
}

// A altura que o texto do rastro pede na largura dele, quebrado como o STATIC o quebra; 0 sem
// texto.
int VistaPrincipal::AlturaDaGeracaoAutomatica() const {
  const HWND rotulo = Controle(lbl_geracao_automatica);
  if (rotulo == nullptr) return 0;
  const std::wstring texto = TextoDaJanela(rotulo);
  if (texto.empty()) return 0;
  RECT area{0, 0, Escala(kLarguraAutomatica, Dpi()), 0};
  const HDC dc = ::GetDC(rotulo);
  const HGDIOBJ anterior = ::SelectObject(dc, FonteDe(Fonte::Arial8));
  ::DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &area,
              DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
  ::SelectObject(dc, anterior);
  ::ReleaseDC(rotulo, dc);
  return area.bottom - area.top;
}

bool VistaPrincipal::PoeGeracaoAutomatica() {
  const int altura = AlturaDaGeracaoAutomatica();
  if (altura > 0) {
    // Em pixels do desenho, arredondado para cima: a última linha não perde o pé.
    const int no_desenho = (altura * kDpiDoDesenho + Dpi() - 1) / Dpi();
    MudaLugar(lbl_geracao_automatica, kEsquerdaAutomatica, kAlturaCliente, kLarguraAutomatica,
              no_desenho);
  }
  DefineVisivel(lbl_geracao_automatica, altura > 0);
  const bool mudou = altura != altura_automatica_;
  altura_automatica_ = altura;
  return mudou;
}

void VistaPrincipal::AjustaGeracaoAutomatica() {
  if (!PoeGeracaoAutomatica()) return;
  // Cresce para baixo, do lugar em que o usuário deixou a janela.
  RECT atual;
  ::GetWindowRect(Janela(), &atual);
  Dimensiona(&atual);
  ::RedrawWindow(Janela(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// O desenho, o rastro da geração automática quando há um, e a linha de status embaixo.
SIZE VistaPrincipal::ClienteInteiro() const {
  RECT status{0, 0, 0, 0};
  if (status_ != nullptr) ::GetWindowRect(status_, &status);
  const SIZE desenho = Cliente();
  const int automatica =
      altura_automatica_ > 0 ? altura_automatica_ + Escala(kFolgaAutomatica, Dpi()) : 0;
  return SIZE{desenho.cx, desenho.cy + automatica + (status.bottom - status.top)};
}

// Centrada no monitor na primeira vez; depois no lugar que o sistema sugere quando a janela muda
// de monitor, ou no canto em que ela está quando o rastro muda de altura.
void VistaPrincipal::Dimensiona(const RECT* sugerido) {
  PoeNoLugar(Janela(), ClienteInteiro(), kEstilo, 0, true, Dpi(), sugerido);
  AjustaLinhaStatus();
}

void VistaPrincipal::DefineStatus(ParteStatus parte, std::string_view texto, std::string_view dica,
                                  bool visivel) {
  Parte& atual = partes_[static_cast<std::size_t>(parte)];
  if (atual.texto == texto && atual.dica == dica && atual.visivel == visivel) return;
  atual = Parte{std::string(texto), std::string(dica), visivel};
  AjustaLinhaStatus();
}

void VistaPrincipal::RepintaLinhaStatus() {
  if (status_ != nullptr) {
    ::RedrawWindow(status_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void VistaPrincipal::DefineItemMenu(int id, std::string_view texto) {
  const HMENU barra = ::GetMenu(Janela());
  const UINT comando = static_cast<UINT>(kPrimeiroComando + id);
  wchar_t atual[128] = {};
  ::GetMenuStringW(barra, comando, atual, 128, MF_BYCOMMAND);
  const std::wstring largo = Largo(texto);
  if (largo == atual) return;
  ::ModifyMenuW(barra, comando, MF_BYCOMMAND | MF_STRING, comando, largo.c_str());
  ::DrawMenuBar(Janela());
}

void VistaPrincipal::CursorEspera(bool espera) {
  espera_ = espera;
  ::SetCursor(::LoadCursorW(nullptr, espera ? IDC_WAIT : IDC_ARROW));
}

void VistaPrincipal::LigaRelogio(bool ligado) {
  relogio_ligado_ = ligado;
  if (ligado) {
    ArmaRelogio();
  } else {
    ::KillTimer(Janela(), kTimer1);
  }
}

// O horário automático é comparado ao segundo. Um relógio de 1000 ms do Win32 atrasa um pouco a
// cada toque e acabaria pulando um segundo do relógio da máquina (que pode ser o do horário):
// cada toque é marcado para logo depois da virada do próximo segundo.
void VistaPrincipal::ArmaRelogio() {
  constexpr UINT kFolga = 20;
  SYSTEMTIME agora;
  ::GetLocalTime(&agora);
  ::SetTimer(Janela(), kTimer1, 1000u - agora.wMilliseconds + kFolga, nullptr);
}

}  // namespace quiramo::ui_win32
