#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/programa.h"
#include "apresentacao/campo_horario.h"
#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"
#include "settings/configuracao.h"

namespace quiramo::apresentacao {

class SeletorPastas;

// Os controles do diálogo de configuração (TfrmConfiguracao), com os nomes do desenho dele.
enum class ControleConfiguracao {
  frmConfiguracao,  // a própria janela: a legenda
  GroupBox1,
  GroupBox2,
  Label1,
  txt_dir,
  SpeedButton1,  // "...", o seletor de pastas
  Label16,
  edCodEmpresa,
  CB_Rede_Stone,
  ChBAspas,
  check_ano_dt,
  cb_despreza_reg_inv,
  Ck_IncluirRede,
  Ck_IncluirCNPJ,
  ck_nsu_host_12,
  RG_data,
  GroupBox3,  // a arrumação do grupo do automático
  CK_Gera_Automatico,
  CK_Gera_Automatico_Stone,
  Lbl_horario,
  msk_horario_aut,
  bt_confirma,  // "Confirma"
  BitBtn2,      // "Encerra"
};

// As duas arrumações do grupo do automático (GroupBox3), que uma regra troca: a caixa do
// automático Stone só aparece com a rede Stone, e o horário desce para dar lugar a ela. Posições
// em pixels, relativas ao grupo.
struct LayoutGrupoAutomatico {
  int altura;
  int topo_rotulo;   // Lbl_horario
  int topo_horario;  // msk_horario_aut
  bool operator==(const LayoutGrupoAutomatico&) const = default;
};
inline constexpr LayoutGrupoAutomatico kGrupoCompacto{65, 36, 33};
inline constexpr LayoutGrupoAutomatico kGrupoStone{89, 62, 59};

// O código da empresa tem no máximo 8 caracteres, sempre em maiúsculas.
inline constexpr int kTamCodEmpresa = 8;
std::string TextoCodigoEmpresa(std::string texto);

// O estado dos controles do diálogo. RG_data: 0 "Data Local", 1 "Data Rede", -1 nenhum.
struct EstadoConfiguracao {
  Rotulo frmConfiguracao;
  Rotulo GroupBox1;
  Rotulo GroupBox2;  // sem legenda; a dica só sobre o próprio grupo, não sobre os controles dele
  Rotulo Label1;
  Edicao txt_dir;
  Rotulo SpeedButton1;
  Rotulo Label16;
  Edicao edCodEmpresa;
  Caixa CB_Rede_Stone;
  Caixa ChBAspas;
  Caixa check_ano_dt;
  Caixa cb_despreza_reg_inv;
  Caixa Ck_IncluirRede;
  Caixa Ck_IncluirCNPJ;
  Caixa ck_nsu_host_12;
  GrupoDeOpcoes RG_data;
  LayoutGrupoAutomatico GroupBox3 = kGrupoCompacto;
  Caixa CK_Gera_Automatico;
  Caixa CK_Gera_Automatico_Stone;  // visível só com a rede Stone (arrumação Stone)
  Rotulo Lbl_horario;
  CampoHorario msk_horario_aut;
  Rotulo bt_confirma;
  Rotulo BitBtn2;
};

using ReacaoConfiguracao = Reacao<ControleConfiguracao>;

std::vector<ControleConfiguracao> ControlesConfiguracao();

// As regras do diálogo de configuração (TfrmConfiguracao), sem toolkit: mostra
// Configuracao.ini a cada abertura e, no "Confirma", grava, relê, liga ou desliga o relógio da
// janela principal e escolhe o modo Stone. Mudar uma caixa (por clique ou por código) roda a
// regra dela só quando o estado muda, como um clique.
//
// O front-end mostra o estado, chama FormActivate a cada abertura e a ação de cada evento, e
// aplica a reação (reacao.h). O Esc vale BitBtn2Click. O campo do horário edita-se direto em
// msk_horario_aut() (campo_horario.h).
class DialogoConfiguracao {
 public:
  // `Timer1` é o relógio da janela principal; `pastas`, o seletor que o "..." abre. Os três têm
  // de viver tanto quanto o diálogo.
  DialogoConfiguracao(Programa& ctx, Temporizador& Timer1, SeletorPastas& pastas);

  const EstadoConfiguracao& Estado() const { return estado_; }
  CampoHorario& msk_horario_aut() { return estado_.msk_horario_aut; }
  // Os valores dos controles como a configuração que GravaArqConfiguracao grava.
  Configuracao Valores() const;

  // Cada abertura: limpa a rede Stone e o automático Stone, relê o arquivo e o mostra
  // (LeCamposGlobais); o foco começa no primeiro campo.
  ReacaoConfiguracao FormActivate();
  // O usuário marcou ou limpou uma caixa; a tela já mostra `marcada`.
  ReacaoConfiguracao MarcaCaixa(ControleConfiguracao caixa, bool marcada);
  // O usuário mudou o texto de txt_dir ou de edCodEmpresa; a tela já mostra `texto`.
  ReacaoConfiguracao TextoMudou(ControleConfiguracao campo, const std::string& texto);
  // O usuário escolheu um item de RG_data.
  ReacaoConfiguracao RG_dataClick(int item);
  // "...": abre o seletor de pastas; quando ele fecha, DialogoFechou.
  ReacaoConfiguracao SpeedButton1Click();
  // O seletor de pastas fechou: com "Ok", txt_dir recebe a pasta aberta nele.
  ReacaoConfiguracao DialogoFechou(Dialogo dialogo, Resultado resultado);
  // "Confirma": recusa um horário incompleto ou que não existe com um automático marcado, grava,
  // relê, acerta o relógio e o modo Stone e fecha; uma gravação que falha deixa o diálogo aberto.
  ReacaoConfiguracao bt_confirmaClick();
  // "Encerra" (e o Esc): fecha sem gravar.
  ReacaoConfiguracao BitBtn2Click();

 private:
  template <typename Regra>
  ReacaoConfiguracao Acao(Regra regra);
  void Marca(Caixa EstadoConfiguracao::*caixa, bool marcada);
  void CB_Rede_StoneClick();
  void CK_Gera_AutomaticoClick();
  void LeCamposGlobais();
  void AplicaLayoutGrupo3(bool stone);
  std::optional<std::string> HorarioRecusado() const;

  Programa& ctx_;
  Temporizador& Timer1_;
  SeletorPastas& pastas_;
  EstadoConfiguracao estado_;
  EstadoConfiguracao visto_;
  std::optional<ControleConfiguracao> foco_;  // pedido pelas regras das caixas
};

}  // namespace quiramo::apresentacao
