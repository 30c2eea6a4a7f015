#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/programa.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// Apoio dos testes do condutor, do início e da linha de comando.

// `quantidade` registros válidos com NSUs seguidos a partir de `nsu` (seis dígitos), para que
// cada linha do arquivo convertido diga de que log veio.
std::vector<RegistroLog> RegistrosComNsu(int nsu, int quantidade,
                                         std::string_view empresa = "00000001");
std::vector<RegistroLogStone> RegistrosStoneComNsu(int nsu, int quantidade);

// Os NSUs (terceira coluna) das linhas de um arquivo convertido com separadores, em ordem.
std::vector<std::string> NsusDoConvertido(const std::string& caminho);
// Os NSUs esperados: `quantidade` seguidos a partir de `nsu`.
std::vector<std::string> Nsus(int nsu, int quantidade);
// Concatena listas (de registros, de NSUs esperados).
template <typename T>
std::vector<T> Junta(std::initializer_list<std::vector<T>> partes) {
  std::vector<T> todos;
  for (const auto& parte : partes) todos.insert(todos.end(), parte.begin(), parte.end());
  return todos;
}

// A última mensagem de uma conversão pela linha de comando é a linha do fim dela (o arquivo, as
// linhas, os logs lidos): tira essa mensagem de `mensagens` e confere que é uma informação que
// começa por `inicio`. Falha (e não tira nada) quando a última mensagem é outra.
bool TiraSumario(std::vector<std::pair<IconeMensagem, std::string>>& mensagens,
                 const std::string& inicio);

// Um medidor que roda uma ação no primeiro avanço de uma execução: é o instante em que o log
// corrente já foi aberto e listado (e o temporário do arquivo convertido já existe), e as linhas
// dele ainda não foram gravadas.
class ProgressoComAcao : public SaidaProgresso {
 public:
  void Posiciona(int posicao) override {
    if (posicao > 0 && acao) std::exchange(acao, nullptr)();
  }
  void Habilita(bool) override {}
  std::function<void()> acao;
};

// Um pedido inteiro (pela linha de comando ou pela janela) sobre uma instalação de teste com a
// pasta "saida", com os serviços falsos, o medidor com ação e as mensagens com ação (o ponto em
// que uma caixa esperaria o usuário): a base dos testes que mexem em algo no meio do pedido.
struct PedidoNaInstalacao {
  PedidoNaInstalacao();

  InstalacaoTeste inst;
  MensagensComAcao mensagens;
  ProgressoComAcao progresso;
  RelogioFalso relogio;
  PainelMemoria painel;
  Programa ctx;
};

// Troca a pasta atual do processo enquanto o objeto vive (o início deriva os caminhos dela).
class NaPasta {
 public:
  explicit NaPasta(const std::string& pasta);
  ~NaPasta();
  NaPasta(const NaPasta&) = delete;
  NaPasta& operator=(const NaPasta&) = delete;

 private:
  std::string anterior_;
};

// O resultado de rodar o executável quiramo.
struct ExecucaoQuiramo {
  int codigo = -1;         // o código de saída; -1 quando não terminou sozinho
  std::string erro;        // o que escreveu na saída de erro, como o terminal do Linux mostra
  std::string erro_bruto;  // os bytes como saíram (no Windows, Windows-1252 com CRLF)
  std::string saida;       // o que escreveu na saída padrão
  bool terminou = false;
};

// A saída de erro `erro` (em UTF-8, como o terminal a mostra) tem o texto `texto_cp1252` das
// mensagens do programa.
bool Contem(const std::string& erro, const std::string& texto_cp1252);
inline bool Contem(const ExecucaoQuiramo& r, const std::string& texto_cp1252) {
  return Contem(r.erro, texto_cp1252);
}

// Roda o quiramo construído (QUIRAMO_EXECUTAVEL) com a pasta atual `pasta` e os parâmetros
// dados. A entrada padrão fica aberta e muda: um programa que esperasse uma tecla não
// terminaria e seria morto depois de `limite_segundos`. Com `sem_tela` o programa roda sem
// DISPLAY, WAYLAND_DISPLAY e QT_QPA_PLATFORM, como num servidor: uma janela criada o abortaria.
ExecucaoQuiramo ExecutaQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                               int limite_segundos = 60, bool sem_tela = false);
#ifdef _WIN32
// Com os parâmetros em UTF-16, como o Windows os guarda: também os que não têm forma em
// Windows-1252.
ExecucaoQuiramo ExecutaQuiramoW(const std::string& pasta, const std::vector<std::wstring>& args,
                                int limite_segundos = 60);

// O quiramo.exe construído rodando ao lado do teste, como ExecutaQuiramoW o roda, para que o teste
// o interrompa no meio. Com `console_proprio` ele ganha um console só dele, sem janela, como o de
// uma tarefa agendada, e CtrlC chega a ele. Terminado à força se ainda roda quando o objeto acaba.
class ProcessoQuiramo {
 public:
  ProcessoQuiramo(const std::string& pasta, const std::vector<std::wstring>& args,
                  bool console_proprio = false);
  ~ProcessoQuiramo();
  ProcessoQuiramo(const ProcessoQuiramo&) = delete;
  ProcessoQuiramo& operator=(const ProcessoQuiramo&) = delete;

  // Ctrl+C no console próprio do processo; false quando o sistema não o entrega.
  bool CtrlC();
  // Espera o fim (terminado à força depois de `limite_segundos`).
  ExecucaoQuiramo Espera(int limite_segundos = 60);

 private:
  PastaTemporaria pasta_temporaria_;
  void* processo_ = nullptr;
  void* entrada_ = nullptr;
  unsigned long id_ = 0;
  bool no_console_dele_ = false;  // o teste entrou no console do processo para o Ctrl+C
  bool esperado_ = false;
};
#endif

#ifndef _WIN32
// O quiramo construído rodando ao lado do teste, como ExecutaQuiramo o roda, para que o teste
// o interrompa no meio. Morto com SIGKILL se ainda roda quando o objeto acaba. Com
// `erro_fechado` a saída de erro é um pipe cujo outro lado já foi fechado, como a de um
// agendador que desistiu de ler: escrever nela falha (e nada dela chega ao teste).
class ProcessoQuiramo {
 public:
  ProcessoQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                  bool sem_tela = false, bool erro_fechado = false);
  ~ProcessoQuiramo();
  ProcessoQuiramo(const ProcessoQuiramo&) = delete;
  ProcessoQuiramo& operator=(const ProcessoQuiramo&) = delete;

  void Sinaliza(int sinal);
  int Pid() const { return filho_; }
  // Espera o fim (SIGKILL depois de `limite_segundos`); `sinal` diz o sinal que o matou, ou 0.
  ExecucaoQuiramo Espera(int limite_segundos = 60);
  int SinalQueMatou() const { return sinal_; }

 private:
  PastaTemporaria pasta_temporaria_;
  int filho_ = -1;
  int entrada_ = -1;
  int sinal_ = 0;
  bool esperado_ = false;
};
#endif

}  // namespace quiramo::teste
