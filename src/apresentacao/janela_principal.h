#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/programa.h"
#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"
#include "apresentacao/vigia_automatico.h"
#include "estado/painel_conversao.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"
#include "platform/relogio.h"

namespace quiramo::apresentacao {

// Os controles da janela principal (TF_convlote), com os nomes do desenho dela.
enum class ControlePrincipal {
  F_convlote,  // a própria janela: a legenda
  Screen,      // o cursor do programa
  GroupBox2,
  GroupBox3,
  rb_por_dia,
  rb_por_periodo,
  group_opcao,
  lbl_dt_mov,
  cb_nome_arq,
  lbl_dt_ini,
  cb_nome_arq_ini,
  lbl_dt_fim,
  cb_nome_arq_fim,
  ok,          // "Gera Arquivo"
  bt_encerra,  // "Encerra"
  Label5,
  lbl_arquivo,
  Gauge,
  AdicionarCampos1,  // os três itens do menu
  ConfiguraCampos1,
  Encerra1,
  Timer1,
  lbl_geracao_automatica,  // a linha de status: a última geração automática...
  lbl_armado,              // ...o que está armado (o horário automático, o modo Stone)...
  lbl_historico,           // ...e a falha do histórico das conversões, quando houve uma
  Historico1,              // o item "&Histórico" do menu, antes de "&Encerra"
};

// O estado dos controles da janela principal. Os painéis ok e bt_encerra e os itens do menu
// só têm legenda.
struct EstadoPrincipal {
  Rotulo F_convlote;
  Cursor Screen;
  Rotulo GroupBox2;
  Rotulo GroupBox3;
  Caixa rb_por_dia;
  Caixa rb_por_periodo;
  Rotulo group_opcao;
  Rotulo lbl_dt_mov;
  SeletorDeData cb_nome_arq;
  Rotulo lbl_dt_ini;
  SeletorDeData cb_nome_arq_ini;
  Rotulo lbl_dt_fim;
  SeletorDeData cb_nome_arq_fim;
  Rotulo ok;
  Rotulo bt_encerra;
  Rotulo Label5;
  Rotulo lbl_arquivo;  // o caminho inteiro (também na dica); a tela corta o meio se não couber
  Medidor Gauge;
  Rotulo AdicionarCampos1;
  Rotulo ConfiguraCampos1;
  Rotulo Encerra1;
  Temporizador Timer1;
  // O texto inteiro, com todos os arquivos: a tela o quebra em linhas em vez de cortá-lo. A dica
  // repete o texto e lista os caminhos inteiros dos arquivos, um por linha.
  Rotulo lbl_geracao_automatica;
  Rotulo lbl_armado;
  Rotulo lbl_historico;  // escondido até a primeira falha; a dica tem a mensagem inteira
  Rotulo Historico1;
};

using ReacaoPrincipal = Reacao<ControlePrincipal>;

// Todos os controles que têm estado, para a primeira vez que a janela se mostra inteira.
std::vector<ControlePrincipal> ControlesPrincipais();

// Uma conversão roda dentro de okClick ou de Timer1Timer, na linha da janela, sem deixar o laço
// de mensagens trabalhar: o que o motor muda no meio dela (o medidor, o arquivo sendo gerado, o
// cursor, o seletor do período) a janela tem de pintar na hora, sem esperar a reação. Só essas
// mudanças chegam por aqui; as de uma ação voltam também na reação dela.
class PinturaImediata {
 public:
  virtual ~PinturaImediata() = default;
  // Mostra `controle` a partir do estado do modelo e o pinta já.
  virtual void Pinta(ControlePrincipal controle) = 0;
};

// As regras da janela principal (TF_convlote), sem toolkit. É dona do estado do processo (o
// Programa) e presta ao motor o painel da conversão (a escolha dia/período, os seletores, os
// rótulos da geração, o cursor) e o medidor, que ela guarda como valores e manda pintar.
//
// O front-end cria os controles, chama FormCreate e aplica a reação; depois, cada evento chama a
// ação de mesmo nome e aplica o que ela devolve (reacao.h). O Esc não faz nada aqui; fechar a
// janela pela barra de título termina o programa como "Encerra".
class JanelaPrincipal : private PainelConversao, private SaidaProgresso {
 public:
  // `parametros` é a lista da linha de comando, com o programa na posição 0. `caixas` mostra as
  // caixas de mensagem (do motor e das reações) e `pintura` pinta no meio das conversões; os
  // dois ficam com o front-end e têm de viver tanto quanto o modelo.
  JanelaPrincipal(std::vector<std::string> parametros, Relogio& relogio, SaidaMensagens& caixas,
                  PinturaImediata& pintura);
  JanelaPrincipal(const JanelaPrincipal&) = delete;
  JanelaPrincipal& operator=(const JanelaPrincipal&) = delete;

  const EstadoPrincipal& Estado() const { return estado_; }
  // O estado do processo. Com ctx.opcoes.linha.converte_sem_janela (dois ou mais parâmetros),
  // depois de FormCreate, o programa converte pela linha de comando e a janela nunca aparece.
  Programa& Ctx() { return ctx_; }
  // O relógio da janela, que o "Confirma" da configuração liga e desliga.
  Temporizador& Timer1() { return estado_.Timer1; }
  // Há uma caixa de mensagem ou um diálogo aberto sobre a janela.
  bool ModalAberto() const { return caixas_abertas_ > 0 || dialogo_aberto_.has_value(); }
  std::optional<Dialogo> DialogoAberto() const { return dialogo_aberto_; }
  // Por onde o histórico das conversões (HistoricoEmArquivo) diz que não pôde gravar: na linha
  // de status (lbl_historico), pintada na hora. Uma caixa pararia a janela até alguém a fechar,
  // e com ela a passada Stone de uma geração automática combinada; a janela não tem saída de
  // erro.
  SaidaMensagens& AvisosDoHistorico() { return aviso_historico_; }

  // A criação da janela, uma vez, depois que o front-end criou os controles: o estado inicial
  // (o dia de hoje, por dia, o medidor parado, o relógio ligado) e a preparação do motor
  // (quiramo::FormCreate). A reação atualiza todos os controles.
  ReacaoPrincipal FormCreate();
  // A janela apareceu. Na primeira vez, aberta fora de uma instalação, diz onde procurou.
  ReacaoPrincipal FormShow();
  // A janela ficou ativa (também quando uma caixa ou um diálogo fecha sobre ela).
  ReacaoPrincipal FormActivate();

  // Cliques nos botões de opção; a tela já marcou o botão clicado e desmarcou o outro. Um
  // segundo clique em "Por Período" também devolve os dois seletores à data de abertura.
  ReacaoPrincipal rb_por_diaClick();
  ReacaoPrincipal rb_por_periodoClick();
  // O usuário mudou a data de um seletor (cb_nome_arq, cb_nome_arq_ini ou cb_nome_arq_fim).
  ReacaoPrincipal DataMudou(ControlePrincipal seletor, const Data& data);

  // "Gera Arquivo": converte o dia ou o período escolhido; depois o foco vai para a data, para
  // que o Enter a mais de quem fecha a caixa do resultado não converta de novo.
  ReacaoPrincipal okClick();
  // O toque de um segundo do relógio: converte no horário configurado e escreve na linha de
  // status o que a geração automática gravou. Com uma caixa ou um diálogo aberto no segundo
  // configurado, a geração espera (a linha de status diz por quê) e roda no primeiro toque depois
  // que tudo fechou, no mesmo dia, com o atraso na linha de status e no histórico; também roda
  // atrasada quando o relógio não tocou no segundo (vigia_automatico.h).
  ReacaoPrincipal Timer1Timer();
  ReacaoPrincipal bt_encerraClick();
  ReacaoPrincipal Encerra1Click();
  // Os itens do menu que abrem os diálogos; o front-end chama DialogoFechou quando o diálogo
  // fecha.
  ReacaoPrincipal AdicionarCampos1Click();
  ReacaoPrincipal ConfiguraCampos1Click();
  // "&Histórico": abre a janela das últimas conversões (janela_historico.h).
  ReacaoPrincipal Historico1Click();
  ReacaoPrincipal DialogoFechou(Dialogo dialogo, Resultado resultado);

 private:
  class CaixasContadas : public SaidaMensagens {
   public:
    CaixasContadas(SaidaMensagens& caixas, int& abertas) : caixas_(caixas), abertas_(abertas) {}
    void Mostra(IconeMensagem icone, const std::string& texto) override;

   private:
    SaidaMensagens& caixas_;
    int& abertas_;
  };
  class AvisoNaLinhaStatus : public SaidaMensagens {
   public:
    explicit AvisoNaLinhaStatus(JanelaPrincipal& janela) : janela_(janela) {}
    void Mostra(IconeMensagem icone, const std::string& texto) override;

   private:
    JanelaPrincipal& janela_;
  };

  // O painel da conversão e o medidor, que o motor usa por ctx.servicos.
  bool PorPeriodo() const override;
  void SelecionaPorDia() override;
  void SelecionaPorPeriodo() override;
  Data DataDia() const override;
  void DefineDataDia(const Data& data) override;
  Data DataInicial() const override;
  void DefineDataInicial(const Data& data) override;
  Data DataFinal() const override;
  void DefineDataFinal(const Data& data) override;
  void MostraGeracao(bool visivel) override;
  void DefineArquivo(const std::string& caminho) override;
  void DefineLogLido(const std::string& dia, const std::string& log) override;
  void CursorEspera(bool espera) override;
  void Posiciona(int posicao) override;
  void Habilita(bool habilitado) override;

  template <typename Regra>
  ReacaoPrincipal Acao(Regra regra);
  template <typename Rotina>
  void ExecutaNoMotor(Rotina rotina);
  bool EmTratamento() const;
  void MarcaPorDia();
  void MarcaPorPeriodo();
  void EfeitoPorDia();
  void EfeitoPorPeriodo();
  void PintaArrumacao();  // a escolha dia/período e os controles que ela mostra ou esconde
  void AtualizaStatus();
  void MostraGeracaoAutomatica(const Instante& quando, const std::vector<PedidoConcluido>& pedidos,
                               const std::string& atraso);
  void MostraNaLinhaDeStatus(std::string texto);
  void MostraFalhaDoHistorico(const std::string& texto);
  std::string Impedimento() const;
  std::vector<PedidoConcluido> TocaOAutomatico(const Instante& agora, const ToqueAutomatico& toque);

  PinturaImediata& pintura_;
  int caixas_abertas_ = 0;
  CaixasContadas caixas_;
  AvisoNaLinhaStatus aviso_historico_{*this};
  Programa ctx_;
  EstadoPrincipal estado_;
  EstadoPrincipal visto_;       // o que a tela mostra: o estado da última reação
  bool em_tratamento_ = false;  // um tratador que entra no motor está rodando
  bool mostrada_ = false;
  std::optional<Dialogo> dialogo_aberto_;
  VigiaDoAutomatico vigia_;
};

}  // namespace quiramo::apresentacao
