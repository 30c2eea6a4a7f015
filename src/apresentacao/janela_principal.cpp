#include "apresentacao/janela_principal.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/versao.h"
#include "apresentacao/linha_status.h"
#include "apresentacao/mudancas.h"
#include "platform/caminhos.h"
#include "settings/horario_automatico.h"

namespace quiramo::apresentacao {

namespace {

using C = ControlePrincipal;
using E = EstadoPrincipal;

constexpr int kMedidorMinimo = 0;
constexpr int kMedidorMaximo = 100;
constexpr int kIntervaloTimer1 = 1000;

const std::array<LinhaDeControle<C, E>, 26> kControles{{
    {C::F_convlote, &Mudou<&E::F_convlote>},
    {C::Screen, &Mudou<&E::Screen>},
    {C::GroupBox2, &Mudou<&E::GroupBox2>},
    {C::GroupBox3, &Mudou<&E::GroupBox3>},
    {C::rb_por_dia, &Mudou<&E::rb_por_dia>},
    {C::rb_por_periodo, &Mudou<&E::rb_por_periodo>},
    {C::group_opcao, &Mudou<&E::group_opcao>},
    {C::lbl_dt_mov, &Mudou<&E::lbl_dt_mov>},
    {C::cb_nome_arq, &Mudou<&E::cb_nome_arq>},
    {C::lbl_dt_ini, &Mudou<&E::lbl_dt_ini>},
    {C::cb_nome_arq_ini, &Mudou<&E::cb_nome_arq_ini>},
    {C::lbl_dt_fim, &Mudou<&E::lbl_dt_fim>},
    {C::cb_nome_arq_fim, &Mudou<&E::cb_nome_arq_fim>},
    {C::ok, &Mudou<&E::ok>},
    {C::bt_encerra, &Mudou<&E::bt_encerra>},
    {C::Label5, &Mudou<&E::Label5>},
    {C::lbl_arquivo, &Mudou<&E::lbl_arquivo>},
    {C::Gauge, &Mudou<&E::Gauge>},
    {C::AdicionarCampos1, &Mudou<&E::AdicionarCampos1>},
    {C::ConfiguraCampos1, &Mudou<&E::ConfiguraCampos1>},
    {C::Encerra1, &Mudou<&E::Encerra1>},
    {C::Timer1, &Mudou<&E::Timer1>},
    {C::lbl_geracao_automatica, &Mudou<&E::lbl_geracao_automatica>},
    {C::lbl_armado, &Mudou<&E::lbl_armado>},
    {C::lbl_historico, &Mudou<&E::lbl_historico>},
    {C::Historico1, &Mudou<&E::Historico1>},
}};

// Como os controles nascem, antes de FormCreate: os três seletores no dia de hoje e nenhum dos
// dois botões de opção marcado, para que a escolha "por dia" de FormCreate arrume a janela.
EstadoPrincipal EstadoInicial(const Data& hoje) {
  EstadoPrincipal e;
  e.GroupBox2 = RotuloDe("Dados do arquivo a ser convertido");
  e.GroupBox3 = RotuloDe("Selecione a op\xe7\xe3o");
  e.rb_por_dia = CaixaDe("Por Dia");
  e.rb_por_periodo = CaixaDe("Por Per\xedodo");
  e.group_opcao = RotuloDe("Por Dia");
  e.lbl_dt_mov = RotuloDe("Data do Movimento ");
  e.lbl_dt_ini = RotuloDe("Data do Mov. Inicial");
  e.lbl_dt_fim = RotuloDe("Data do Mov. Final");
  for (SeletorDeData* seletor : {&e.cb_nome_arq, &e.cb_nome_arq_ini, &e.cb_nome_arq_fim}) {
    seletor->data = hoje;
  }
  e.ok = RotuloDe("Gera Arquivo");
  e.bt_encerra = RotuloDe("Encerra");
  e.Label5 = RotuloDe("Gerando arquivo :");
  e.Label5.visivel = false;
  e.lbl_arquivo.visivel = false;
  e.AdicionarCampos1 = RotuloDe("Adicionar Campos");
  e.ConfiguraCampos1 = RotuloDe("&Configurar Campos");
  e.Encerra1 = RotuloDe("&Encerra");
  e.Historico1 = RotuloDe("&Hist\xf3rico");
  e.Timer1 = Temporizador{false, kIntervaloTimer1};
  e.lbl_historico.visivel = false;
  return e;
}

// O horário da geração automática ligada; nenhum com ela desligada ou sem horário completo.
std::optional<HoraDoDia> HorarioArmado(const Configuracao& config) {
  if (!config.GerarAutomaticamente && !config.GerarAutomaticamenteStone) return std::nullopt;
  return HoraDoHorario(config.HorarioAutomatico);
}

// Marca o tratador que entra no motor enquanto vive, também quando um erro sobe.
class MarcaTratamento {
 public:
  explicit MarcaTratamento(bool& marca) : marca_(marca) { marca_ = true; }
  ~MarcaTratamento() { marca_ = false; }
  MarcaTratamento(const MarcaTratamento&) = delete;
  MarcaTratamento& operator=(const MarcaTratamento&) = delete;

 private:
  bool& marca_;
};

}  // namespace

std::vector<ControlePrincipal> ControlesPrincipais() {
  return Todos(kControles);
}

void JanelaPrincipal::CaixasContadas::Mostra(IconeMensagem icone, const std::string& texto) {
  // Enquanto a caixa espera o usuário o relógio da janela continua tocando: quem pergunta
  // ModalAberto sabe que ela está lá.
  struct Conta {
    int& abertas;
    explicit Conta(int& a) : abertas(a) { ++abertas; }
    ~Conta() { --abertas; }
  } conta(abertas_);
  caixas_.Mostra(icone, texto);
}

void JanelaPrincipal::AvisoNaLinhaStatus::Mostra(IconeMensagem, const std::string& texto) {
  janela_.MostraFalhaDoHistorico(texto);
}

JanelaPrincipal::JanelaPrincipal(std::vector<std::string> parametros, Relogio& relogio,
                                 SaidaMensagens& caixas, PinturaImediata& pintura)
    : pintura_(pintura),
      caixas_(caixas, caixas_abertas_),
      ctx_(Servicos{caixas_, static_cast<SaidaProgresso&>(*this), relogio,
                    static_cast<PainelConversao&>(*this)}),
      estado_(EstadoInicial(relogio.Hoje())),
      visto_(estado_) {
  ctx_.opcoes.linha = LeParametros(std::move(parametros));
}

template <typename Regra>
ReacaoPrincipal JanelaPrincipal::Acao(Regra regra) {
  return ReacaoDaRegra(kControles, visto_, estado_, regra);
}

// Um tratador que entra no motor marca a janela como ocupada, para que um toque do relógio (que
// continua tocando enquanto uma caixa de mensagem espera o usuário) ou a ativação da janela
// quando a caixa fecha não mexam no pedido em andamento. Um erro que escape do motor não pode
// derrubar o laço de mensagens: o usuário é avisado, ainda com a marca, e a janela segue.
template <typename Rotina>
void JanelaPrincipal::ExecutaNoMotor(Rotina rotina) {
  {
    MarcaTratamento marca(em_tratamento_);
    try {
      rotina();
    } catch (const std::exception& erro) {
      CursorEspera(false);
      ctx_.servicos.Mostra(IconeMensagem::Erro,
                           std::string("Convers\xe3o interrompida: ") + erro.what());
    }
  }
  CursorEspera(false);
}

bool JanelaPrincipal::EmTratamento() const {
  return em_tratamento_ || ctx_.sessao.ConversaoEmAndamento;
}

ReacaoPrincipal JanelaPrincipal::FormCreate() {
  ReacaoPrincipal reacao = Acao([this](ReacaoPrincipal&) {
    // Dois brancos antes da versão: é como a janela sempre se apresentou.
    estado_.F_convlote.texto = std::string("Quiramo  ") + kVersaoPrograma;
    quiramo::FormCreate(ctx_);
    // O dia de abertura no seletor e a escolha por dia, mesmo que o motor já o tenha feito: a
    // janela tem de abrir assim.
    if (const auto abertura = ctx_.sessao.DataAbertura) DefineDataDia(*abertura);
    SelecionaPorDia();
    AtualizaStatus();
    estado_.Timer1.ativo = true;
  });
  reacao.atualiza = ControlesPrincipais();
  return reacao;
}

ReacaoPrincipal JanelaPrincipal::FormShow() {
  return Acao([this](ReacaoPrincipal& reacao) {
    if (mostrada_) return;
    mostrada_ = true;
    const std::string aviso = AvisoForaDaInstalacao(ctx_.ref.caminhos);
    if (!aviso.empty()) reacao.mensagens.push_back({IconeMensagem::Erro, aviso});
  });
}

ReacaoPrincipal JanelaPrincipal::FormActivate() {
  return Acao([this](ReacaoPrincipal&) {
    // A janela reativada quando uma caixa do motor fecha não pode transformar a segunda passada
    // de uma geração automática combinada num clique manual.
    if (!em_tratamento_) quiramo::FormActivate(ctx_.sessao);
  });
}

ReacaoPrincipal JanelaPrincipal::rb_por_diaClick() {
  visto_.rb_por_dia.marcada = true;
  visto_.rb_por_periodo.marcada = false;
  return Acao([this](ReacaoPrincipal&) {
    MarcaPorDia();
    EfeitoPorDia();
  });
}

ReacaoPrincipal JanelaPrincipal::rb_por_periodoClick() {
  visto_.rb_por_dia.marcada = false;
  visto_.rb_por_periodo.marcada = true;
  return Acao([this](ReacaoPrincipal&) {
    MarcaPorPeriodo();
    EfeitoPorPeriodo();
  });
}

ReacaoPrincipal JanelaPrincipal::DataMudou(ControlePrincipal seletor, const Data& data) {
  SeletorDeData E::*membro = nullptr;
  if (seletor == C::cb_nome_arq) membro = &E::cb_nome_arq;
  if (seletor == C::cb_nome_arq_ini) membro = &E::cb_nome_arq_ini;
  if (seletor == C::cb_nome_arq_fim) membro = &E::cb_nome_arq_fim;
  if (membro != nullptr) {
    (visto_.*membro).data = data;
    (estado_.*membro).data = data;
  }
  return Acao([](ReacaoPrincipal&) {});
}

ReacaoPrincipal JanelaPrincipal::okClick() {
  return Acao([this](ReacaoPrincipal& reacao) {
    if (EmTratamento()) return;
    ExecutaNoMotor([this] { quiramo::okClick(ctx_); });
    AtualizaStatus();
    reacao.foco = PorPeriodo() ? C::cb_nome_arq_ini : C::cb_nome_arq;
  });
}

ReacaoPrincipal JanelaPrincipal::Timer1Timer() {
  return Acao([this](ReacaoPrincipal&) {
    const Instante agora = ctx_.servicos.relogio.AgoraComData();
    const ToqueAutomatico toque =
        vigia_.Toque(agora, HorarioArmado(ctx_.opcoes.config), Impedimento());
    if (const auto& desistida = toque.desistida) {
      MostraNaLinhaDeStatus(TextoAutomaticoDesistido(desistida->quando, desistida->motivo));
    }
    const std::vector<PedidoConcluido> pedidos = TocaOAutomatico(agora, toque);
    if (pedidos.empty()) return;
    MostraGeracaoAutomatica(agora, pedidos, toque.motivo);
    AtualizaStatus();
  });
}

std::vector<PedidoConcluido> JanelaPrincipal::TocaOAutomatico(const Instante& agora,
                                                              const ToqueAutomatico& toque) {
  std::vector<PedidoConcluido> pedidos;
  switch (toque.acao) {
    case ToqueAutomatico::Acao::Espera:
      // Uma conversão em andamento (parada numa caixa) é dona do estado da execução, e uma caixa
      // ou um diálogo aberto espera o usuário: nada roda por baixo deles.
      if (const auto& pendente = vigia_.Pendente()) {
        MostraNaLinhaDeStatus(TextoAutomaticoPendente(pendente->quando, pendente->motivo));
      }
      break;
    case ToqueAutomatico::Acao::Repetida:
      // Como todo toque, desliga a marca da execução automática; a geração não roda de novo.
      ctx_.sessao.ExecucaoAutomatica = false;
      break;
    case ToqueAutomatico::Acao::Comum:
      ExecutaNoMotor([&] { pedidos = quiramo::Timer1Timer(ctx_, agora.hora); });
      break;
    case ToqueAutomatico::Acao::Atrasada:
      ExecutaNoMotor([&] { pedidos = GeracaoAutomaticaAtrasada(ctx_, toque.motivo); });
      break;
  }
  return pedidos;
}

// O que não deixa a geração automática rodar agora, como o histórico e a linha de status o
// contam; vazio quando nada impede.
std::string JanelaPrincipal::Impedimento() const {
  if (caixas_abertas_ > 0) return "uma caixa estava aberta";
  if (dialogo_aberto_) {
    switch (*dialogo_aberto_) {
      case Dialogo::CamposAdicionais:
        return "o di\xe1logo Adicionar Campos estava aberto";
      case Dialogo::Configuracao:
        return "o di\xe1logo Configurar Campos estava aberto";
      case Dialogo::Diretorios:
        return "o seletor de pastas estava aberto";
      case Dialogo::Historico:
        return "a janela Hist\xf3rico estava aberta";
    }
  }
  if (EmTratamento()) return "uma convers\xe3o estava em andamento";
  return {};
}

ReacaoPrincipal JanelaPrincipal::bt_encerraClick() {
  return Acao([](ReacaoPrincipal& reacao) { reacao.fecha = Resultado::Aceito; });
}

ReacaoPrincipal JanelaPrincipal::Encerra1Click() {
  return bt_encerraClick();
}

ReacaoPrincipal JanelaPrincipal::AdicionarCampos1Click() {
  return Acao([this](ReacaoPrincipal& reacao) {
    dialogo_aberto_ = Dialogo::CamposAdicionais;
    reacao.abre = Dialogo::CamposAdicionais;
  });
}

// A configuração sempre abre sobre a arrumação por dia, e a janela volta a ela quando o diálogo
// fecha, qualquer que seja o que mudou enquanto ele estava aberto.
ReacaoPrincipal JanelaPrincipal::ConfiguraCampos1Click() {
  return Acao([this](ReacaoPrincipal& reacao) {
    reacao.foco = C::rb_por_dia;
    SelecionaPorDia();
    dialogo_aberto_ = Dialogo::Configuracao;
    reacao.abre = Dialogo::Configuracao;
  });
}

ReacaoPrincipal JanelaPrincipal::Historico1Click() {
  return Acao([this](ReacaoPrincipal& reacao) {
    dialogo_aberto_ = Dialogo::Historico;
    reacao.abre = Dialogo::Historico;
  });
}

ReacaoPrincipal JanelaPrincipal::DialogoFechou(Dialogo dialogo, Resultado resultado) {
  return Acao([this, dialogo, resultado](ReacaoPrincipal&) {
    dialogo_aberto_.reset();
    if (dialogo != Dialogo::Configuracao) return;
    SelecionaPorDia();
    // O "Confirma" pode ter ligado o automático ou mudado o horário: um segundo que passou antes
    // disso não é da geração que está armada agora.
    if (resultado == Resultado::Aceito) vigia_.Rearma();
    // O "Confirma" pode ter ligado ou desligado o relógio (Timer1) e o modo Stone.
    AtualizaStatus();
  });
}

void JanelaPrincipal::MarcaPorDia() {
  estado_.rb_por_dia.marcada = true;
  estado_.rb_por_periodo.marcada = false;
}

void JanelaPrincipal::MarcaPorPeriodo() {
  estado_.rb_por_dia.marcada = false;
  estado_.rb_por_periodo.marcada = true;
}

void JanelaPrincipal::EfeitoPorDia() {
  estado_.group_opcao.texto = "Por Dia";
  estado_.lbl_dt_mov.visivel = estado_.cb_nome_arq.visivel = true;
  estado_.lbl_dt_ini.visivel = estado_.cb_nome_arq_ini.visivel = false;
  estado_.lbl_dt_fim.visivel = estado_.cb_nome_arq_fim.visivel = false;
}

void JanelaPrincipal::EfeitoPorPeriodo() {
  estado_.group_opcao.texto = "Por Per\xedodo";
  estado_.lbl_dt_mov.visivel = estado_.cb_nome_arq.visivel = false;
  estado_.lbl_dt_ini.visivel = estado_.cb_nome_arq_ini.visivel = true;
  estado_.lbl_dt_fim.visivel = estado_.cb_nome_arq_fim.visivel = true;
  if (const auto abertura = ctx_.sessao.DataAbertura) {
    estado_.cb_nome_arq_ini.data = estado_.cb_nome_arq_fim.data = *abertura;
  }
}

void JanelaPrincipal::PintaArrumacao() {
  for (const C controle :
       {C::rb_por_dia, C::rb_por_periodo, C::group_opcao, C::lbl_dt_mov, C::cb_nome_arq,
        C::lbl_dt_ini, C::cb_nome_arq_ini, C::lbl_dt_fim, C::cb_nome_arq_fim}) {
    pintura_.Pinta(controle);
  }
}

void JanelaPrincipal::AtualizaStatus() {
  estado_.lbl_armado.texto = TextoArmado(ctx_.opcoes.config);
}

void JanelaPrincipal::MostraGeracaoAutomatica(const Instante& quando,
                                              const std::vector<PedidoConcluido>& pedidos,
                                              const std::string& atraso) {
  MostraNaLinhaDeStatus(TextoGeracaoAutomatica(quando.data, quando.hora, pedidos, atraso));
  for (const PedidoConcluido& pedido : pedidos) {
    estado_.lbl_geracao_automatica.dica += "\n" + pedido.arquivo;
  }
}

// A dica guarda também o texto inteiro, para a tela que não o quebra em linhas.
void JanelaPrincipal::MostraNaLinhaDeStatus(std::string texto) {
  Rotulo& rotulo = estado_.lbl_geracao_automatica;
  rotulo.dica = texto;
  rotulo.texto = std::move(texto);
}

// Curto na linha de status, que a janela divide com o que está armado; a mensagem inteira, com a
// pasta e o que fazer, fica na dica. A conversão que falhou em registrar já terminou como
// terminaria.
void JanelaPrincipal::MostraFalhaDoHistorico(const std::string& texto) {
  estado_.lbl_historico = RotuloDe("Hist\xf3rico n\xe3o gravado", texto);
  pintura_.Pinta(C::lbl_historico);
}

bool JanelaPrincipal::PorPeriodo() const {
  return estado_.rb_por_periodo.marcada;
}

// Selecionar por código tem o efeito de um clique, mas só quando a escolha muda.
void JanelaPrincipal::SelecionaPorDia() {
  if (estado_.rb_por_dia.marcada) return;
  MarcaPorDia();
  EfeitoPorDia();
  PintaArrumacao();
}

void JanelaPrincipal::SelecionaPorPeriodo() {
  if (estado_.rb_por_periodo.marcada) return;
  MarcaPorPeriodo();
  EfeitoPorPeriodo();
  PintaArrumacao();
}

Data JanelaPrincipal::DataDia() const {
  return estado_.cb_nome_arq.data;
}

void JanelaPrincipal::DefineDataDia(const Data& data) {
  estado_.cb_nome_arq.data = data;
  pintura_.Pinta(C::cb_nome_arq);
}

Data JanelaPrincipal::DataInicial() const {
  return estado_.cb_nome_arq_ini.data;
}

void JanelaPrincipal::DefineDataInicial(const Data& data) {
  estado_.cb_nome_arq_ini.data = data;
  pintura_.Pinta(C::cb_nome_arq_ini);
}

Data JanelaPrincipal::DataFinal() const {
  return estado_.cb_nome_arq_fim.data;
}

void JanelaPrincipal::DefineDataFinal(const Data& data) {
  estado_.cb_nome_arq_fim.data = data;
  pintura_.Pinta(C::cb_nome_arq_fim);
}

void JanelaPrincipal::MostraGeracao(bool visivel) {
  estado_.Label5.visivel = estado_.lbl_arquivo.visivel = visivel;
  pintura_.Pinta(C::Label5);
  pintura_.Pinta(C::lbl_arquivo);
}

// O caminho inteiro fica também na dica: a tela corta o meio de um caminho comprido.
void JanelaPrincipal::DefineArquivo(const std::string& caminho) {
  estado_.lbl_arquivo.texto = estado_.lbl_arquivo.dica = caminho;
  pintura_.Pinta(C::lbl_arquivo);
}

// O medidor diz também o que está sendo lido: num período com várias pastas, o dia e o log.
void JanelaPrincipal::DefineLogLido(const std::string& dia, const std::string& log) {
  estado_.Gauge.legenda = dia + "  " + NomeDe(log);
  estado_.Gauge.dica = log;
  pintura_.Pinta(C::Gauge);
}

// O cursor de espera não se empilha: um pedido de volta basta, quantos forem os de espera.
void JanelaPrincipal::CursorEspera(bool espera) {
  if (estado_.Screen.espera == espera) return;
  estado_.Screen.espera = espera;
  pintura_.Pinta(C::Screen);
}

void JanelaPrincipal::Posiciona(int posicao) {
  posicao = std::clamp(posicao, kMedidorMinimo, kMedidorMaximo);
  if (estado_.Gauge.posicao == posicao) return;
  estado_.Gauge.posicao = posicao;
  pintura_.Pinta(C::Gauge);
}

// Parado, o medidor mostra só a porcentagem, sem o log do último pedido.
void JanelaPrincipal::Habilita(bool habilitado) {
  estado_.Gauge.habilitado = habilitado;
  if (!habilitado) {
    estado_.Gauge.legenda.clear();
    estado_.Gauge.dica.clear();
  }
  pintura_.Pinta(C::Gauge);
}

}  // namespace quiramo::apresentacao
