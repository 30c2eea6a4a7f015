#pragma once

#include <string>
#include <vector>

#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"
#include "platform/pastas.h"

namespace quiramo::apresentacao {

// Os controles do seletor de pastas (TfrmDiretorios), com os nomes do desenho dele.
enum class ControlePastas {
  frmDiretorios,  // a própria janela: sem legenda
  Label1,         // "Pastas:", sobre diret
  drive,          // as unidades
  Label2,         // "Unidades:", sobre drive
  diret,          // a lista de pastas
  bt_ok,          // "Ok"
  bt_cancelar,    // "Cancelar"
};

// Uma linha da lista de pastas: a pasta aberta e as de cima dela, da raiz para baixo, com a
// figura da pasta aberta; as subpastas dela logo abaixo, um nível mais para dentro, com a da
// pasta fechada. `texto` já traz o recuo, dois brancos por nível, como os degraus de uma árvore.
struct LinhaPasta {
  std::string texto;
  std::string caminho;
  int nivel = 0;
  bool aberta = false;
  bool operator==(const LinhaPasta&) const = default;
};

struct ListaDePastas {
  std::vector<LinhaPasta> linhas;
  int marcada = -1;  // a linha marcada (um clique só marca; o duplo clique abre)
  bool operator==(const ListaDePastas&) const = default;
};

// As unidades da máquina (a legenda de cada uma é a raiz) e a que guarda a pasta aberta.
struct ListaDeUnidades {
  std::vector<Unidade> unidades;
  int marcada = -1;
  bool operator==(const ListaDeUnidades&) const = default;
};

struct EstadoPastas {
  Rotulo frmDiretorios;
  Rotulo Label1;
  ListaDeUnidades drive;
  Rotulo Label2;
  ListaDePastas diret;
  Rotulo bt_ok;
  Rotulo bt_cancelar;
};

using ReacaoPastas = Reacao<ControlePastas>;

std::vector<ControlePastas> ControlesPastas();

// As regras do seletor de pastas (TfrmDiretorios), sem toolkit; as unidades e as pastas vêm de
// platform/pastas.h. "Ok" entrega a pasta aberta na lista (não a linha marcada); "Cancelar" e a
// caixa de fechar não entregam nada. Entre uma abertura e outra a lista fica na última pasta
// aberta.
class SeletorPastas {
 public:
  // Começa na pasta atual do processo.
  SeletorPastas();

  const EstadoPastas& Estado() const { return estado_; }
  // A pasta aberta em diret, caminho completo.
  const std::string& PastaAberta() const { return pasta_aberta_; }

  // Abre `pasta`; uma pasta que não existe, ou não pode ser lida, deixa tudo como estava.
  ReacaoPastas AbrePasta(const std::string& pasta);
  // Um clique numa linha de diret só a marca.
  ReacaoPastas diretClick(int linha);
  // O duplo clique (e o Enter na linha marcada) abre a pasta da linha.
  ReacaoPastas diretDblClick(int linha);
  // Escolher uma unidade abre a raiz dela.
  ReacaoPastas driveChange(int indice);
  ReacaoPastas bt_okClick();
  // "Cancelar" e a caixa de fechar.
  ReacaoPastas bt_cancelarClick();

 private:
  template <typename Regra>
  ReacaoPastas Acao(Regra regra);
  bool Abre(const std::string& pasta);

  EstadoPastas estado_;
  EstadoPastas visto_;
  std::string pasta_aberta_;
};

}  // namespace quiramo::apresentacao
