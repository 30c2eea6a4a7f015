/*
 * Shows the modal window that asks for the folder, the shortcut and the daily task, and hands back
 * choices already checked. PerguntaEscolhas passes a pointer to its Estado through
 * DialogBoxParamW; Procedimento keeps it in the dialog's user data, fills the controls from it and
 * gives it to Confirma on OK. Confirma writes to the caller's Escolhas and closes the window just
 * when ConfereEscolhas accepts the fields.
 */
#include "janela_escolhas.h"

#include <windows.h>

#include <shobjidl.h>

#include <string>
#include <variant>

#include "janela_escolhas_ids.h"

// The address of this symbol is the base of the module that contains this code. As the HINSTANCE
// it makes the dialog template load from the DLL and not from the host process.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace quiramo::instalador {

namespace {

constexpr wchar_t kHorarioSugerido[] = L"06:00";

// Lives on the stack of PerguntaEscolhas, which is enough because the dialog is modal and ends
// before that function returns.
struct Estado {
  Pedido inicial;
  Escolhas* escolhas;
};

std::wstring TextoDe(HWND janela, int controle) {
  const HWND item = GetDlgItem(janela, controle);
  // One extra character for the null that GetWindowTextW writes; the resize then cuts the string
  // to what was really copied, down to zero for an empty field.
  std::wstring texto(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
  texto.resize(
      static_cast<std::size_t>(GetWindowTextW(item, texto.data(), static_cast<int>(texto.size()))));
  return texto;
}

bool Marcado(HWND janela, int controle) {
  return IsDlgButtonChecked(janela, controle) == BST_CHECKED;
}

void Preenche(HWND janela, const Pedido& inicial) {
  SetDlgItemTextW(janela, IDC_RAIZ, inicial.raiz.c_str());
  CheckDlgButton(janela, IDC_ATALHO, inicial.atalho_area_de_trabalho ? BST_CHECKED : BST_UNCHECKED);
  // An empty time means no task. The field then shows the suggested time but stays disabled until
  // the box is ticked.
  const bool com_tarefa = !inicial.tarefa.empty();
  CheckDlgButton(janela, IDC_TAREFA, com_tarefa ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextW(janela, IDC_HORARIO, com_tarefa ? inicial.tarefa.c_str() : kHorarioSugerido);
  EnableWindow(GetDlgItem(janela, IDC_HORARIO), com_tarefa);
}

// O seletor de pastas do Windows, começando na pasta do campo.
void Procura(HWND janela) {
  // The shell's file dialog needs a single-threaded apartment. If the thread is already in another
  // mode this fails, and the CoUninitialize at the end is skipped to match.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  IFileOpenDialog* seletor = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IFileOpenDialog, reinterpret_cast<void**>(&seletor)))) {
    DWORD opcoes = 0;
    seletor->GetOptions(&opcoes);
    seletor->SetOptions(opcoes | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    seletor->SetTitle(L"Pasta da instala\u00e7\u00e3o do servidor TEF");
    IShellItem* item = nullptr;
    // Show also returns a failure code when the user cancels, so the folder already in the field
    // stays.
    if (SUCCEEDED(seletor->Show(janela)) && SUCCEEDED(seletor->GetResult(&item))) {
      PWSTR caminho = nullptr;
      if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &caminho))) {
        SetDlgItemTextW(janela, IDC_RAIZ, caminho);
        CoTaskMemFree(caminho);
      }
      item->Release();
    }
    seletor->Release();
  }
  if (SUCCEEDED(com)) CoUninitialize();
}

// Fecha a janela só com escolhas válidas; senão diz na própria janela o que corrigir.
void Confirma(HWND janela, Estado& estado) {
  // With the box cleared the time goes in empty, so whatever is left in the disabled field is
  // neither checked nor used.
  const Pedido pedido{TextoDe(janela, IDC_RAIZ),
                      Marcado(janela, IDC_TAREFA) ? TextoDe(janela, IDC_HORARIO) : std::wstring(),
                      Marcado(janela, IDC_ATALHO)};
  const std::variant<Escolhas, std::wstring> conferidas = ConfereEscolhas(pedido);
  if (const std::wstring* motivo = std::get_if<std::wstring>(&conferidas)) {
    SetDlgItemTextW(janela, IDC_AVISO, motivo->c_str());
    MessageBeep(MB_ICONWARNING);
    return;
  }
  *estado.escolhas = std::get<Escolhas>(conferidas);
  EndDialog(janela, IDOK);
}

INT_PTR CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l) {
  // Still null for messages that arrive before WM_INITDIALOG, which is why that case reads the
  // state from `l`.
  Estado* estado = reinterpret_cast<Estado*>(GetWindowLongPtrW(janela, DWLP_USER));
  switch (mensagem) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(janela, DWLP_USER, l);
      Preenche(janela, reinterpret_cast<Estado*>(l)->inicial);
      // Por cima da janela de progresso do Windows Installer, que fica atrás.
      SetForegroundWindow(janela);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case IDC_TAREFA:
          EnableWindow(GetDlgItem(janela, IDC_HORARIO), Marcado(janela, IDC_TAREFA));
          return TRUE;
        case IDC_PROCURAR:
          Procura(janela);
          return TRUE;
        case IDOK:
          Confirma(janela, *estado);
          return TRUE;
        case IDCANCEL:
          EndDialog(janela, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool PerguntaEscolhas(const Pedido& inicial, Escolhas& escolhas) {
  Estado estado{inicial, &escolhas};
  const INT_PTR resultado =
      DialogBoxParamW(reinterpret_cast<HINSTANCE>(&__ImageBase), MAKEINTRESOURCEW(IDD_ESCOLHAS),
                      GetForegroundWindow(), Procedimento, reinterpret_cast<LPARAM>(&estado));
  // Cancelling and a dialog that could not be created (-1) both give false, and `escolhas` is then
  // left untouched.
  return resultado == IDOK;
}

}  // namespace quiramo::instalador
