#include "apresentacao/dialogo_configuracao.h"

#include <array>

#include "apresentacao/mudancas.h"
#include "apresentacao/seletor_pastas.h"
#include "platform/caixa.h"
#include "settings/horario_automatico.h"

namespace quiramo::apresentacao {

namespace {

using C = ControleConfiguracao;
using E = EstadoConfiguracao;

const std::array<LinhaDeControle<C, E>, 23> kControles{{
    {C::frmConfiguracao, &Mudou<&E::frmConfiguracao>},
    {C::GroupBox1, &Mudou<&E::GroupBox1>},
    {C::GroupBox2, &Mudou<&E::GroupBox2>},
    {C::Label1, &Mudou<&E::Label1>},
    {C::txt_dir, &Mudou<&E::txt_dir>},
    {C::SpeedButton1, &Mudou<&E::SpeedButton1>},
    {C::Label16, &Mudou<&E::Label16>},
    {C::edCodEmpresa, &Mudou<&E::edCodEmpresa>},
    {C::CB_Rede_Stone, &Mudou<&E::CB_Rede_Stone>},
    {C::ChBAspas, &Mudou<&E::ChBAspas>},
    {C::check_ano_dt, &Mudou<&E::check_ano_dt>},
    {C::cb_despreza_reg_inv, &Mudou<&E::cb_despreza_reg_inv>},
    {C::Ck_IncluirRede, &Mudou<&E::Ck_IncluirRede>},
    {C::Ck_IncluirCNPJ, &Mudou<&E::Ck_IncluirCNPJ>},
    {C::ck_nsu_host_12, &Mudou<&E::ck_nsu_host_12>},
    {C::RG_data, &Mudou<&E::RG_data>},
    {C::GroupBox3, &Mudou<&E::GroupBox3>},
    {C::CK_Gera_Automatico, &Mudou<&E::CK_Gera_Automatico>},
    {C::CK_Gera_Automatico_Stone, &Mudou<&E::CK_Gera_Automatico_Stone>},
    {C::Lbl_horario, &Mudou<&E::Lbl_horario>},
    {C::msk_horario_aut, &Mudou<&E::msk_horario_aut>},
    {C::bt_confirma, &Mudou<&E::bt_confirma>},
    {C::BitBtn2, &Mudou<&E::BitBtn2>},
}};

// As caixas de marcar, pelo controle, com o campo de Configuracao que cada uma mostra e grava, na
// ordem em que LeCamposGlobais as marca: a rede Stone antes dos automáticos, cujas regras dependem
// dela.
struct CaixaDoDialogo {
  C controle;
  Caixa E::*membro;
  bool Configuracao::*campo;
};
constexpr std::array<CaixaDoDialogo, 9> kCaixas{{
    {C::ChBAspas, &E::ChBAspas, &Configuracao::IncluirSeparadores},
    {C::ck_nsu_host_12, &E::ck_nsu_host_12, &Configuracao::Nsu_host_tam12},
    {C::check_ano_dt, &E::check_ano_dt, &Configuracao::IncluirAnoLancamento},
    {C::cb_despreza_reg_inv, &E::cb_despreza_reg_inv, &Configuracao::DesprezaRegInvalido},
    {C::Ck_IncluirRede, &E::Ck_IncluirRede, &Configuracao::IncluirRedeAutoriz},
    {C::CB_Rede_Stone, &E::CB_Rede_Stone, &Configuracao::ModoStone},
    {C::Ck_IncluirCNPJ, &E::Ck_IncluirCNPJ, &Configuracao::IncluirCNPJ},
    {C::CK_Gera_Automatico, &E::CK_Gera_Automatico, &Configuracao::GerarAutomaticamente},
    {C::CK_Gera_Automatico_Stone, &E::CK_Gera_Automatico_Stone,
     &Configuracao::GerarAutomaticamenteStone},
}};

// O código da rede Stone, o único que a caixa da rede específica escolhe.
constexpr const char* kRedeStone = "265";

// Com uma das duas caixas do automático marcada há um horário a digitar e a conferir.
bool AlgumAutomatico(const EstadoConfiguracao& e) {
  return e.CK_Gera_Automatico.marcada || e.CK_Gera_Automatico_Stone.marcada;
}

EstadoConfiguracao EstadoInicial() {
  EstadoConfiguracao e;
  e.frmConfiguracao = RotuloDe("Configurar Campos");
  e.GroupBox1 = RotuloDe("Configura\xe7\xe3o de Campos");
  e.GroupBox2.dica =
      "Gerar arquivo sem separadores com NSU Host com tamanho de 12 posi\xe7\xf5"
      "es";
  e.Label1 = RotuloDe("Path Arquivo Destino");
  e.txt_dir.texto = "\\kavor\\lst";
  e.SpeedButton1 = RotuloDe("...");
  e.Label16 = RotuloDe("Codigo da Empresa ");
  e.edCodEmpresa.maximo = kTamCodEmpresa;
  e.edCodEmpresa.dica =
      "C\xf3"
      "digo da empresa que aparecer\xe1 no arquivo convertido(deixar em branco para constarem "
      "todas as empresas).";
  e.CB_Rede_Stone = CaixaDe("Rede Especifica Stone ");
  e.ChBAspas = CaixaDe("Colocar Separadores no Arq. de Saida");
  e.check_ano_dt = CaixaDe(
      "Incluir ano na data de lan\xe7"
      "amento");
  e.cb_despreza_reg_inv = CaixaDe("Despreza registros inv\xe1lidos");
  e.Ck_IncluirRede = CaixaDe("Incluir rede autorizadora");
  e.Ck_IncluirCNPJ = CaixaDe("Incluir CNPJ");
  e.ck_nsu_host_12 = CaixaDe(
      "NSU Host com 12 posi\xe7\xf5"
      "es");
  e.RG_data = GrupoDeOpcoes{"Selecione a Data", {"Data &Local", "Data &Rede"}, -1};
  e.CK_Gera_Automatico = CaixaDe("Gerar Aplicativo Automaticamente");
  e.CK_Gera_Automatico_Stone = CaixaDe("Gerar Aplicativo Automaticamente (Stone)");
  e.CK_Gera_Automatico_Stone.visivel = false;
  // Sem caixa automática marcada não há horário a digitar.
  e.Lbl_horario = RotuloDe("Horario");
  e.Lbl_horario.habilitado = false;
  e.msk_horario_aut.Habilita(false);
  e.bt_confirma = RotuloDe("Confirma");
  e.BitBtn2 = RotuloDe("Encerra");
  return e;
}

}  // namespace

std::string TextoCodigoEmpresa(std::string texto) {
  if (texto.size() > kTamCodEmpresa) texto.resize(kTamCodEmpresa);
  for (char& c : texto) c = static_cast<char>(MaiusculaCp1252(static_cast<unsigned char>(c)));
  return texto;
}

std::vector<ControleConfiguracao> ControlesConfiguracao() {
  return Todos(kControles);
}

DialogoConfiguracao::DialogoConfiguracao(Programa& ctx, Temporizador& Timer1, SeletorPastas& pastas)
    : ctx_(ctx), Timer1_(Timer1), pastas_(pastas), estado_(EstadoInicial()), visto_(estado_) {}

template <typename Regra>
ReacaoConfiguracao DialogoConfiguracao::Acao(Regra regra) {
  return ReacaoDaRegra(kControles, visto_, estado_, [&](ReacaoConfiguracao& reacao) {
    foco_.reset();
    regra(reacao);
    reacao.foco = foco_;
  });
}

Configuracao DialogoConfiguracao::Valores() const {
  const EstadoConfiguracao& e = estado_;
  Configuracao valores;
  valores.PathArqDestino = e.txt_dir.texto;
  valores.Empresa = e.edCodEmpresa.texto;
  for (const CaixaDoDialogo& caixa : kCaixas) valores.*caixa.campo = (e.*caixa.membro).marcada;
  valores.DataRedeLocal = e.RG_data.marcado == 1 ? 1 : 0;
  // Um só horário, gravado nas duas chaves de horário.
  valores.HorarioAutomatico =
      e.msk_horario_aut.HorarioCompleto().value_or(e.msk_horario_aut.Texto());
  valores.Rede_Especifica = e.CB_Rede_Stone.marcada ? kRedeStone : "";
  return valores;
}

// Uma caixa muda por clique ou por código: a regra dela roda nos dois casos, mas só quando o
// estado muda.
void DialogoConfiguracao::Marca(Caixa E::*caixa, bool marcada) {
  if ((estado_.*caixa).marcada == marcada) return;
  (estado_.*caixa).marcada = marcada;
  if (caixa == &E::CB_Rede_Stone) CB_Rede_StoneClick();
  if (caixa == &E::CK_Gera_Automatico || caixa == &E::CK_Gera_Automatico_Stone) {
    CK_Gera_AutomaticoClick();
  }
}

void DialogoConfiguracao::AplicaLayoutGrupo3(bool stone) {
  estado_.GroupBox3 = stone ? kGrupoStone : kGrupoCompacto;
  estado_.CK_Gera_Automatico_Stone.visivel = stone;
}

void DialogoConfiguracao::CB_Rede_StoneClick() {
  if (estado_.CB_Rede_Stone.marcada) {
    AplicaLayoutGrupo3(true);
    Marca(&E::CK_Gera_Automatico, false);
  } else {
    Marca(&E::CK_Gera_Automatico_Stone, false);
    AplicaLayoutGrupo3(false);
  }
}

// Com a rede Stone marcada, o automático padrão arrasta o Stone: a caixa Stone não fica limpa
// enquanto a padrão estiver marcada. Cada mudança esvazia o horário: um horário nunca sobra de
// outra escolha.
void DialogoConfiguracao::CK_Gera_AutomaticoClick() {
  if (estado_.CB_Rede_Stone.marcada && estado_.CK_Gera_Automatico.marcada) {
    Marca(&E::CK_Gera_Automatico_Stone, true);
  }
  estado_.msk_horario_aut.Esvazia();
  const bool algum_automatico = AlgumAutomatico(estado_);
  estado_.Lbl_horario.habilitado = algum_automatico;
  estado_.msk_horario_aut.Habilita(algum_automatico);
  if (algum_automatico) foco_ = C::msk_horario_aut;
}

// Primeiro limpa, depois marca: assim as regras das caixas rodam como numa leitura da janela.
void DialogoConfiguracao::LeCamposGlobais() {
  const Configuracao& config = ctx_.opcoes.config;
  const auto marca_do_zero = [this](Caixa E::*caixa, bool ligada) {
    Marca(caixa, false);
    if (ligada) Marca(caixa, true);
  };
  estado_.txt_dir.texto = config.PathArqDestino;
  estado_.edCodEmpresa.texto = TextoCodigoEmpresa(config.Empresa);
  estado_.msk_horario_aut.Esvazia();
  for (const CaixaDoDialogo& caixa : kCaixas) marca_do_zero(caixa.membro, config.*caixa.campo);
  // O horário que o relógio compara: a hora de um dígito, como o INI aparado e o campo antigo a
  // devolvem (" 9:30:00", "9 :30:00"), aparece com o zero.
  const std::string& horario = config.HorarioAutomatico;
  estado_.msk_horario_aut.DefineHorario(HorarioCompleto(horario).value_or(horario));
  estado_.RG_data.marcado = config.DataRedeLocal == 1 ? 1 : 0;
}

// Cada abertura relê o arquivo: o que ficou nos controles depois de um "Encerra" se perde.
ReacaoConfiguracao DialogoConfiguracao::FormActivate() {
  return Acao([this](ReacaoConfiguracao&) {
    Marca(&E::CB_Rede_Stone, false);
    Marca(&E::CK_Gera_Automatico_Stone, false);
    AplicaLayoutGrupo3(false);
    LeArqConfiguracao(ctx_.ref, ctx_.opcoes);
    LeCamposGlobais();
    // Cada abertura começa do primeiro campo, não do painel que fechou a anterior; com um
    // automático marcado, do horário, como a caixa pede.
    foco_ = estado_.msk_horario_aut.Habilitado() ? C::msk_horario_aut : C::txt_dir;
  });
}

ReacaoConfiguracao DialogoConfiguracao::MarcaCaixa(ControleConfiguracao caixa, bool marcada) {
  for (const CaixaDoDialogo& linha : kCaixas) {
    if (linha.controle != caixa) continue;
    (visto_.*linha.membro).marcada = marcada;
    return Acao([&](ReacaoConfiguracao&) { Marca(linha.membro, marcada); });
  }
  return Acao([](ReacaoConfiguracao&) {});
}

ReacaoConfiguracao DialogoConfiguracao::TextoMudou(ControleConfiguracao campo,
                                                   const std::string& texto) {
  if (campo == C::txt_dir) {
    visto_.txt_dir.texto = estado_.txt_dir.texto = texto;
  } else if (campo == C::edCodEmpresa) {
    visto_.edCodEmpresa.texto = texto;
    estado_.edCodEmpresa.texto = TextoCodigoEmpresa(texto);
  }
  return Acao([](ReacaoConfiguracao&) {});
}

ReacaoConfiguracao DialogoConfiguracao::RG_dataClick(int item) {
  if (item == 0 || item == 1) visto_.RG_data.marcado = estado_.RG_data.marcado = item;
  return Acao([](ReacaoConfiguracao&) {});
}

ReacaoConfiguracao DialogoConfiguracao::SpeedButton1Click() {
  return Acao([](ReacaoConfiguracao& reacao) { reacao.abre = Dialogo::Diretorios; });
}

ReacaoConfiguracao DialogoConfiguracao::DialogoFechou(Dialogo dialogo, Resultado resultado) {
  return Acao([&](ReacaoConfiguracao&) {
    if (dialogo == Dialogo::Diretorios && resultado == Resultado::Aceito) {
      estado_.txt_dir.texto = pastas_.PastaAberta();
    }
  });
}

// Um horário incompleto ou que não existe nunca é igual à hora do relógio: a geração automática
// ficaria ligada sem rodar nunca, e nada avisaria o usuário. O aviso diz qual dos dois.
std::optional<std::string> DialogoConfiguracao::HorarioRecusado() const {
  const CampoHorario& campo = estado_.msk_horario_aut;
  if (!AlgumAutomatico(estado_) || campo.HorarioCompleto()) return std::nullopt;
  if (HorarioForaDaFaixa(campo.Texto())) {
    const std::string& texto = campo.Texto();
    return "O hor\xe1rio " + texto.substr(texto.find_first_not_of(' ')) +
           " do campo Horario n\xe3o existe: as horas v\xe3o de 00 a 23, e os minutos e os "
           "segundos de 00 a 59.";
  }
  return std::string(
      "Preencha o campo Horario com horas, minutos e segundos, por exemplo 09:30:00: sem "
      "um hor\xe1rio completo a gera\xe7\xe3o autom\xe1tica n\xe3o roda.");
}

ReacaoConfiguracao DialogoConfiguracao::bt_confirmaClick() {
  return Acao([this](ReacaoConfiguracao& reacao) {
    if (const std::optional<std::string> recusa = HorarioRecusado()) {
      reacao.mensagens.push_back({IconeMensagem::Informacao, *recusa});
      foco_ = C::msk_horario_aut;
      return;
    }
    if (!GravaArqConfiguracao(ctx_.ref, Valores())) {
      // Nada foi gravado: o diálogo fica aberto com o que o usuário escolheu.
      reacao.mensagens.push_back(
          {IconeMensagem::Erro, "Problemas ao gravar no arquivo [" +
                                    CaminhoConfiguracao(ctx_.ref.caminhos) +
                                    "]. A configura\xe7\xe3o n\xe3o foi salva."});
      return;
    }
    LeArqConfiguracao(ctx_.ref, ctx_.opcoes);
    Configuracao& config = ctx_.opcoes.config;
    Timer1_.ativo = false;
    if (config.GerarAutomaticamente) {
      Timer1_.ativo = true;
      config.ModoStone = false;
    } else if (config.GerarAutomaticamenteStone) {
      Timer1_.ativo = true;
      config.ModoStone = true;
    }
    reacao.fecha = Resultado::Aceito;
  });
}

ReacaoConfiguracao DialogoConfiguracao::BitBtn2Click() {
  return Acao([](ReacaoConfiguracao& reacao) { reacao.fecha = Resultado::Recusado; });
}

}  // namespace quiramo::apresentacao
