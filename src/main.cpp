#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ajuda.h"
#include "app/codigos_saida.h"
#include "app/explica.h"
#include "app/explica_parametros.h"
#include "app/historico.h"
#include "app/historico_modo.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/procura.h"
#include "app/procura_parametros.h"
#include "app/programa.h"
#include "app/resumo.h"
#include "app/resumo_parametros.h"
#include "app/saida_terminal.h"
#include "platform/historico_arquivo.h"
#include "platform/nomes_sistema.h"
#include "platform/parada.h"
#include "platform/relogio.h"
#include "platform/terminal.h"

// As janelas do sistema: Win32 no Windows, Qt no Linux.
#if defined(QUIRAMO_JANELAS_WIN32)
#include "ui_win32/janelas.h"
namespace frente_janelas = quiramo::ui_win32;
#elif defined(QUIRAMO_COM_JANELAS)
#include "ui/janelas.h"
namespace frente_janelas = quiramo::ui;
#endif

namespace {

// Um caminho com um caractere que Windows-1252 não tem viraria "?" e apontaria para outro arquivo,
// ou para nenhum: o parâmetro é recusado antes de qualquer leitura.
bool RecusaParametroSemForma(int argc, char** argv, quiramo::Programa& ctx) {
  const int sem_forma = quiramo::ParametroSemForma(argc, argv);
  if (sem_forma == 0) return false;
  ctx.servicos.Mostra(quiramo::IconeMensagem::Erro,
                      "Par\xe2metro " + std::to_string(sem_forma) + " inv\xe1lido: [" +
                          quiramo::ParametroCitado(ctx.opcoes.linha, sem_forma) +
                          "]; tem um caractere que n\xe3o existe em Windows-1252 (o \"?\" "
                          "marca o lugar). Nada foi convertido.");
  return true;
}

// Uma execução sem janela: os serviços do terminal, os parâmetros do sistema em Windows-1252 e
// `corpo` sobre o programa; um erro que escape vira uma mensagem com `prefixo_erro` e o código
// de pedido abandonado. Uma conversão (`conversao`) mostra o andamento num terminal e fica no
// histórico.
template <typename Corpo>
int RodaNoTerminal(int argc, char** argv, const char* prefixo_erro, bool conversao, Corpo corpo) {
  quiramo::SaidaTerminal mensagens;
  quiramo::PainelTerminal andamento(mensagens);
  quiramo::PainelMemoria sem_andamento;
  quiramo::ProgressoNulo progresso_nulo;
  quiramo::PainelMemoria& painel = conversao ? andamento : sem_andamento;
  quiramo::SaidaProgresso& progresso =
      conversao ? static_cast<quiramo::SaidaProgresso&>(andamento) : progresso_nulo;
  quiramo::RelogioSistema relogio;
  painel.data_abertura = relogio.Hoje();
  quiramo::Programa ctx(quiramo::Servicos{mensagens, progresso, relogio, painel});
  quiramo::HistoricoEmArquivo historico(mensagens, quiramo::PastaDoHistorico());
  if (conversao) ctx.servicos.historico = &historico;
  // O terminal é uma borda: os parâmetros (caminhos com acento inclusive) chegam na codificação
  // do sistema e entram no motor em Windows-1252, como tudo o que ele guarda.
  ctx.opcoes.linha = quiramo::LeParametros(quiramo::ArgumentosDoSistema(argc, argv));
  if (RecusaParametroSemForma(argc, argv, ctx)) return quiramo::kSaidaLinhaComandoInvalida;
  try {
    return corpo(ctx);
  } catch (const std::exception& erro) {
    mensagens.Mostra(quiramo::IconeMensagem::Erro, std::string(prefixo_erro) + erro.what());
    return quiramo::kSaidaPedidoAbandonado;
  }
}

// Com dois ou mais parâmetros o programa converte uma vez e termina, sem abrir janela nenhuma:
// é assim que os agendadores e os scripts das lojas o chamam.
int ConverteSemJanela(int argc, char** argv) {
  // Um agendador que desiste (SIGTERM) ou um Ctrl+C no meio deixam o arquivo convertido anterior
  // como estava, sem temporário, e o código 6 diz que o pedido não terminou.
  quiramo::InstalaParadaPorSinal();
  return RodaNoTerminal(argc, argv, "Convers\xe3o interrompida: ", true,
                        [](quiramo::Programa& ctx) {
                          quiramo::FormCreate(ctx);
                          return quiramo::ExecutaLinhaComando(ctx);
                        });
}

// O inspetor de registros e o resumo do dia só leem a instalação e escrevem na saída padrão; as
// mensagens vão, como as da conversão, para a saída de erro.
int ModoDeLeitura(int argc, char** argv, int (*modo)(quiramo::Programa&, std::FILE*)) {
  return RodaNoTerminal(argc, argv, "", false,
                        [modo](quiramo::Programa& ctx) { return modo(ctx, stdout); });
}

bool PrimeiroParametroE(const std::vector<std::string>& parametros, const char* modo) {
  return parametros.size() >= 2 && parametros[1] == modo;
}

// Os modos que só leem e respondem no terminal, com qualquer número de parâmetros.
bool ModoDeTerminal(const std::vector<std::string>& parametros) {
  for (const char* modo : {quiramo::kModoExplica, quiramo::kModoResumo, quiramo::kModoProcura,
                           quiramo::kModoHistorico}) {
    if (PrimeiroParametroE(parametros, modo)) return true;
  }
  return false;
}

// O histórico é do usuário, não da instalação: responde de qualquer pasta.
int MostraHistorico(const std::vector<std::string>& parametros) {
  quiramo::SaidaTerminal mensagens;
  return quiramo::ExecutaHistorico(parametros, quiramo::PastaDoHistorico(), mensagens, stdout);
}

#ifndef QUIRAMO_COM_JANELAS
int SemJanelas() {
  quiramo::EscreveNoTerminal(stderr, "Quiramo: esta constru\xe7\xe3o n\xe3o tem janelas. " +
                                         quiramo::TextoConverteSemJanela());
  return quiramo::kSaidaLinhaComandoInvalida;
}
#endif

// A ajuda, a versão e o dia anterior respondem antes de qualquer janela existir: funcionam num
// servidor sem tela e fora da instalação.
int RespondeAjuda(quiramo::PedidoAjuda pedido) {
  const std::string texto = quiramo::RespostaAjuda(pedido, quiramo::RelogioSistema().Hoje());
  return quiramo::EscreveNoTerminal(stdout, texto) ? quiramo::kSaidaSucesso
                                                   : quiramo::kSaidaPedidoAbandonado;
}

}  // namespace

int main(int argc, char** argv) {
  // A saída de erro fechada por quem chamou, ou uma fila de saída cujo leitor saiu, viram falhas
  // de gravação que o programa trata; nunca um fim no meio do pedido, com a trava para trás.
  quiramo::IgnoraPipeSemLeitor();
  // Os parâmetros como o sistema os guarda, e não o argc do runtime do C: no Windows, uma linha
  // de comando comprida demais para ele chega como um parâmetro só, e um agendador que passou
  // parâmetros veria a janela abrir e esperar um clique.
  const std::vector<std::string> parametros = quiramo::ArgumentosDoSistema(argc, argv);
  const bool converte = parametros.size() >= 3;
  const quiramo::PedidoAjuda ajuda = quiramo::PedidoDeAjuda(parametros);
  // O que não abre a janela escreve no terminal de quem chamou, também o quiramo.exe de janela
  // do Windows chamado de um prompt (um "--resumo" sem o dia inclusive: o uso certo é a resposta).
  if (ajuda != quiramo::PedidoAjuda::Nenhum || converte || ModoDeTerminal(parametros)) {
    quiramo::LigaConsoleDoChamador();
  }
  if (ajuda != quiramo::PedidoAjuda::Nenhum) return RespondeAjuda(ajuda);
  if (PrimeiroParametroE(parametros, quiramo::kModoExplica)) {
    return ModoDeLeitura(argc, argv, quiramo::ExecutaExplica);
  }
  if (PrimeiroParametroE(parametros, quiramo::kModoResumo)) {
    return ModoDeLeitura(argc, argv, quiramo::ExecutaResumo);
  }
  if (PrimeiroParametroE(parametros, quiramo::kModoProcura)) {
    return ModoDeLeitura(argc, argv, quiramo::ExecutaProcura);
  }
  if (PrimeiroParametroE(parametros, quiramo::kModoHistorico)) {
    return MostraHistorico(parametros);
  }
  if (converte) return ConverteSemJanela(argc, argv);
#ifdef QUIRAMO_COM_JANELAS
  quiramo::SoltaConsolePropria();
  return frente_janelas::ExecutaJanelas(argc, argv);
#else
  quiramo::LigaConsoleDoChamador();
  return SemJanelas();
#endif
}
