#include "app/saida_terminal.h"

#include "platform/caminhos.h"
#include "platform/terminal.h"

namespace quiramo {

namespace {

// Uma linha que passasse da largura do terminal quebraria, e o "\r" só voltaria ao começo da
// última parte: o nome do log é cortado para caber numa tela de 80 colunas.
constexpr std::size_t kMaiorNomeNoAndamento = 40;

}  // namespace

SaidaTerminal::SaidaTerminal(std::FILE* destino) : SaidaTerminal(destino, EhTerminal(destino)) {}

SaidaTerminal::SaidaTerminal(std::FILE* destino, bool andamento)
    : destino_(destino), andamento_(andamento) {}

SaidaTerminal::~SaidaTerminal() {
  ApagaAndamento();
}

// As mensagens do motor são Windows-1252 do começo ao fim (os parâmetros e os nomes do sistema
// de arquivos já entraram convertidos); a borda do terminal as converte.
void SaidaTerminal::Mostra(IconeMensagem, const std::string& texto) {
  ApagaAndamento();
  EscreveNoTerminal(destino_, std::string(kTituloMensagens) + ": " + texto + "\n");
}

void SaidaTerminal::Andamento(const std::string& texto) {
  if (!andamento_) return;
  // Brancos cobrem o que sobrar de uma linha mais longa que veio antes.
  const std::string brancos(mostrado_ > texto.size() ? mostrado_ - texto.size() : 0, ' ');
  EscreveNoTerminal(destino_, "\r" + texto + brancos);
  mostrado_ = texto.size();
}

void SaidaTerminal::ApagaAndamento() {
  if (mostrado_ == 0) return;
  EscreveNoTerminal(destino_, "\r" + std::string(mostrado_, ' ') + "\r");
  mostrado_ = 0;
}

void PainelTerminal::DefineLogLido(const std::string& dia, const std::string& log) {
  PainelMemoria::DefineLogLido(dia, log);
  dia_ = dia;
  log_ = NomeDe(log).substr(0, kMaiorNomeNoAndamento);
  Mostra();
}

void PainelTerminal::Posiciona(int posicao) {
  if (posicao == posicao_) return;
  posicao_ = posicao;
  Mostra();
}

void PainelTerminal::Mostra() {
  if (log_.empty()) return;
  terminal_.Andamento(std::string(kTituloMensagens) + ": " + std::to_string(posicao_) + "% (" +
                      dia_ + ", " + log_ + ")");
}

}  // namespace quiramo
