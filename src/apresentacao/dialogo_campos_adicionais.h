#pragma once

#include <string>
#include <vector>

#include "app/programa.h"
#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"
#include "estado/dados_adicionais.h"

namespace quiramo::apresentacao {

// Os controles do diálogo dos campos adicionais (TfrmCamposAdicionais), com os nomes do desenho
// dele.
enum class ControleCampos {
  frmCamposAdicionais,  // a própria janela: a legenda
  Label1,
  ListBox1,  // os seis campos disponíveis
  Label2,
  ListCamposSelecionados,  // os escolhidos, na ordem em que saem
  BitBtn3,                 // sobe (seta para cima)
  BitBtn4,                 // desce (seta para baixo)
  SpeedButton1,            // "<"
  bt_selec_um_campo,       // ">"
  bt_limpa,                // "<<"
  bt_todos,                // ">>"
  BitBtn1,                 // "Confirma"
  BitBtn2,                 // "Encerra"
};

struct EstadoCampos {
  Rotulo frmCamposAdicionais;
  Rotulo Label1;
  Lista ListBox1;
  Rotulo Label2;
  Lista ListCamposSelecionados;
  Rotulo BitBtn3;  // sem legenda: a figura da seta
  Rotulo BitBtn4;
  Rotulo SpeedButton1;
  Rotulo bt_selec_um_campo;
  Rotulo bt_limpa;
  Rotulo bt_todos;
  Rotulo BitBtn1;
  Rotulo BitBtn2;
};

using ReacaoCampos = Reacao<ControleCampos>;

std::vector<ControleCampos> ControlesCampos();

// As regras do diálogo dos campos adicionais (TfrmCamposAdicionais), sem toolkit: à esquerda os
// seis campos que a linha padrão pode levar, à direita os escolhidos, na ordem em que saem. Cada
// abertura relê Converte.ini; "Confirma" grava a lista escolhida e "Encerra" descarta o que
// mudou.
//
// O front-end mostra o estado, chama FormActivate a cada abertura e a ação de cada evento, e
// aplica a reação (reacao.h). O Esc vale BitBtn2Click.
class DialogoCamposAdicionais {
 public:
  // `ctx` tem de viver tanto quanto o diálogo.
  explicit DialogoCamposAdicionais(Programa& ctx);

  const EstadoCampos& Estado() const { return estado_; }
  // Os campos escolhidos, na ordem da lista.
  const DadosAdicionais& Escolhidos() const { return estado_.ListCamposSelecionados.itens; }

  // Cada abertura: a lista escolhida volta a ser a de Converte.ini, na ordem do arquivo; o foco
  // começa na lista dos disponíveis.
  ReacaoCampos FormActivate();
  // O usuário marcou uma linha de ListBox1 ou de ListCamposSelecionados (-1: nenhuma).
  ReacaoCampos MarcaLinha(ControleCampos lista, int linha);
  // O duplo clique leva o campo de uma lista para a outra, como ">" e "<".
  ReacaoCampos ListBox1DblClick(int linha);
  ReacaoCampos ListCamposSelecionadosDblClick(int linha);
  // ">": acrescenta o campo marcado à esquerda, uma vez só; sem campo marcado, pede um.
  ReacaoCampos bt_selec_um_campoClick();
  // "<": tira o campo marcado à direita; nada fica marcado depois.
  ReacaoCampos SpeedButton1Click();
  // "<<": nenhum campo.
  ReacaoCampos bt_limpaClick();
  // ">>": os seis, na ordem da esquerda (o que havia sai).
  ReacaoCampos bt_todosClick();
  // Sobe o campo marcado (sem marca, o primeiro); o primeiro vai para o fim.
  ReacaoCampos BitBtn3Click();
  // Desce o campo marcado (sem marca, nada); o último vai para o começo.
  ReacaoCampos BitBtn4Click();
  // "Confirma": grava a lista em Converte.ini e fecha; uma gravação que falha deixa o diálogo
  // aberto.
  ReacaoCampos BitBtn1Click();
  // "Encerra" (e o Esc): fecha sem gravar.
  ReacaoCampos BitBtn2Click();

 private:
  template <typename Regra>
  ReacaoCampos Acao(Regra regra);
  void MoveEscolhido(int de, int para);

  Programa& ctx_;
  EstadoCampos estado_;
  EstadoCampos visto_;
};

}  // namespace quiramo::apresentacao
