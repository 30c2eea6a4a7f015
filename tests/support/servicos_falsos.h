#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/programa.h"
#include "output/arquivo_convertido.h"
#include "support/instalacao.h"

namespace quiramo::teste {

// Guarda cada mensagem mostrada, em vez de abrir uma caixa.
class MensagensGravadas : public SaidaMensagens {
 public:
  void Mostra(IconeMensagem icone, const std::string& texto) override {
    mensagens.emplace_back(icone, texto);
  }
  std::vector<std::string> Textos() const {
    std::vector<std::string> textos;
    for (const auto& mensagem : mensagens) textos.push_back(mensagem.second);
    return textos;
  }
  std::vector<std::pair<IconeMensagem, std::string>> mensagens;
};

// Como MensagensGravadas, e `ao_mostrar` roda dentro da mensagem, no ponto em que uma caixa
// modal estaria esperando o usuário (e o relógio da janela poderia tocar).
class MensagensComAcao : public MensagensGravadas {
 public:
  void Mostra(IconeMensagem icone, const std::string& texto) override {
    MensagensGravadas::Mostra(icone, texto);
    if (ao_mostrar) ao_mostrar(icone, texto);
  }
  std::function<void(IconeMensagem, const std::string&)> ao_mostrar;
};

class ProgressoGravado : public SaidaProgresso {
 public:
  void Posiciona(int p) override {
    posicao = p;
    posicoes.push_back(p);
  }
  void Habilita(bool h) override { habilitado = h; }
  int posicao = 0;
  bool habilitado = false;
  std::vector<int> posicoes;
};

// Um relógio parado numa data e hora escolhidas; as esperas são gravadas, não dormidas.
// `ao_esperar`, quando dado, roda a cada espera (por exemplo para soltar um arquivo preso).
class RelogioFalso : public Relogio {
 public:
  Data Hoje() const override { return hoje; }
  HoraDoDia Agora() const override { return agora; }
  void Espera(int milissegundos) override {
    esperas.push_back(milissegundos);
    if (ao_esperar) ao_esperar(static_cast<int>(esperas.size()));
  }
  Data hoje{2026, 9, 14};
  HoraDoDia agora{10, 0, 0};
  std::vector<int> esperas;
  std::function<void(int)> ao_esperar;
};

// Um Programa com os serviços falsos acima, pronto para os testes. Com uma instalação, os
// caminhos vêm dela (a pasta do programa é <raiz>/conv).
struct ProgramaTeste {
  ProgramaTeste();
  explicit ProgramaTeste(const InstalacaoTeste& instalacao);

  // O que o condutor preenche antes de converter um log do dia 14/09 da pasta principal da
  // instalação: o dia do log, a data do movimento e o arquivo convertido (`arquivo`, relativo à
  // instalação). O log em si (ArqLogAtual) fica com quem chama.
  void PreparaDia0914(const InstalacaoTeste& instalacao, const std::string& arquivo);
  // A janela aberta em 14/09/2026, com esse dia no seletor, convertendo com separadores para a
  // pasta saida/ da instalação (criada aqui).
  void PreparaJanela0914(const InstalacaoTeste& instalacao);

  // O arquivo convertido de ctx.andamento.ArqConvertido como o condutor o deixa antes da primeira
  // linha de um teste que chama uma execução ou um montador de linha direto: reservado e criado,
  // sem nada no nome final. Abrir de novo abandona o anterior e começa um arquivo do zero.
  void AbreConvertido();
  // O pedido em curso como o condutor o passa à execução e à linha: as partes de ctx, com as
  // opções de ctx e as linhas indo para o arquivo aberto por AbreConvertido (nenhum antes dele).
  ContextoPedido Contexto();
  // O que um passo da decodificação recebe: o log corrente, sem rastro.
  ContextoRegistro Registro() { return {ctx.log, nullptr}; }

  MensagensGravadas mensagens;
  ProgressoGravado progresso;
  RelogioFalso relogio;
  PainelMemoria painel;
  Programa ctx;
  std::optional<ArquivoConvertido> convertido;

  Programa& operator*() { return ctx; }
  Programa* operator->() { return &ctx; }
};

}  // namespace quiramo::teste
