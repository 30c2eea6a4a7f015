#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/mensagens.h"

namespace quiramo::apresentacao {

// Como uma janela fecha: "Confirma" e "Ok" aceitam; "Encerra", "Cancelar", o Esc e a caixa de
// fechar recusam. A janela principal fecha com Aceito, e o programa termina.
enum class Resultado { Aceito, Recusado };

// Os diálogos modais que uma ação pede para abrir.
enum class Dialogo {
  CamposAdicionais,  // TfrmCamposAdicionais, "Adicionar Campos"
  Configuracao,      // TfrmConfiguracao, "&Configurar Campos"
  Diretorios,        // TfrmDiretorios, o "..." da configuração
  Historico,         // TfrmHistorico, "&Histórico": as últimas conversões, só para ler
};

// Uma caixa de mensagem modal com um botão OK, título kTituloMensagens ("Quiramo"), o ícone e o
// texto (Windows-1252) dados.
struct Mensagem {
  IconeMensagem icone = IconeMensagem::Nenhum;
  std::string texto;
  bool operator==(const Mensagem&) const = default;
};

// O que a janela tem de fazer depois de uma ação, nesta ordem:
// 1. mostrar cada caixa de `mensagens`, uma depois da outra, pela SaidaMensagens do programa
//    (ctx.servicos.mensagens, a mesma do motor), que sabe quando há uma caixa aberta;
// 2. mostrar de novo, a partir do estado do modelo, cada controle de `atualiza` (um Temporizador
//    em `atualiza` liga ou desliga o relógio da janela conforme `ativo`);
// 3. levar o foco do teclado a `foco`;
// 4. abrir `abre` como diálogo modal e, quando ele fechar, chamar DialogoFechou do modelo e
//    aplicar a reação que volta;
// 5. fechar a janela com `fecha`.
// As caixas que o motor mostra no meio de uma conversão não vêm aqui: já passaram pela
// SaidaMensagens enquanto a ação rodava.
template <typename Controle>
struct Reacao {
  std::vector<Mensagem> mensagens;
  std::vector<Controle> atualiza;
  std::optional<Controle> foco;
  std::optional<Dialogo> abre;
  std::optional<Resultado> fecha;
};

// Os três primeiros passos de uma reação, iguais em toda janela de todo front-end: as caixas pela
// `saida`, cada controle que mudou (`mostra`) e o foco (`foca`). Abrir e fechar ficam com a
// janela.
template <typename Controle, typename Mostra, typename Foca>
void MostraMensagensControlesEFoco(const Reacao<Controle>& reacao, SaidaMensagens& saida,
                                   Mostra mostra, Foca foca) {
  for (const Mensagem& mensagem : reacao.mensagens) saida.Mostra(mensagem.icone, mensagem.texto);
  for (const Controle mudado : reacao.atualiza) mostra(mudado);
  if (reacao.foco) foca(*reacao.foco);
}

}  // namespace quiramo::apresentacao
