#pragma once

#include <windows.h>

#include "apresentacao/reacao.h"
#include "apresentacao/seletor_pastas.h"
#include "ui_win32/vista_pastas.h"

namespace quiramo::ui_win32 {

// O seletor de pastas no Win32: a vista ligada ao modelo dele (apresentacao::SeletorPastas). Cada
// evento chama a ação do modelo e aplica a reação; as unidades e as pastas que a vista mostra vêm
// do modelo, que as lê pela plataforma. O modelo vive mais que a vista: entre uma abertura e
// outra a lista fica na última pasta aberta.
class TfrmDiretorios {
 public:
  TfrmDiretorios();
  TfrmDiretorios(const TfrmDiretorios&) = delete;
  TfrmDiretorios& operator=(const TfrmDiretorios&) = delete;

  apresentacao::SeletorPastas& Modelo() { return modelo_; }
  // Abre o seletor modal sobre `dono` e espera ele fechar: Aceito pelo "Ok".
  apresentacao::Resultado Executa(HWND dono);

 private:
  void AoAbrir();
  void AoEvento(int id, Evento evento);
  void Aplica(const apresentacao::ReacaoPastas& reacao);
  void Mostra(apresentacao::ControlePastas controle);

  apresentacao::SeletorPastas modelo_;
  VistaPastas vista_;
  bool calado_ = false;
};

}  // namespace quiramo::ui_win32
