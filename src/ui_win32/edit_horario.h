#pragma once

#include <windows.h>

#include <string>

#include "apresentacao/campo_horario.h"

namespace quiramo::ui_win32 {

// O campo do horário automático no Win32: um EDIT do sistema subclassificado e ligado ao modelo
// dele (apresentacao::CampoHorario). Mostra o texto com "_" nas casas vazias e o cursor do
// modelo. O EDIT move o cursor e a seleção (setas, Home, End, mouse, Shift); cada edição (teclas,
// Backspace, Delete, colar, recortar, limpar, pelo teclado ou pelo menu do campo) vai ao modelo,
// que diz o que fica no campo; desfazer não existe, porque desfaria fora da máscara.
class EditHorario {
 public:
  explicit EditHorario(apresentacao::CampoHorario& modelo) : modelo_(modelo) {}
  EditHorario(const EditHorario&) = delete;
  EditHorario& operator=(const EditHorario&) = delete;

  // Liga o EDIT recém-criado (um diálogo cria os controles a cada abertura) e o mostra.
  void Liga(HWND edit);
  // O texto, o cursor e a habilitação do modelo.
  void Mostra();

 private:
  static LRESULT CALLBACK Subclasse(HWND edit, UINT mensagem, WPARAM wp, LPARAM lp, UINT_PTR,
                                    DWORD_PTR dono);
  LRESULT Trata(UINT mensagem, WPARAM wp, LPARAM lp);
  // O modelo fica sabendo do cursor e da seleção que o campo tem agora.
  void InformaCursor();
  bool Caractere(wchar_t caractere);
  void Cola();
  void Recorta();
  void Apaga();

  apresentacao::CampoHorario& modelo_;
  HWND edit_ = nullptr;
};

}  // namespace quiramo::ui_win32
