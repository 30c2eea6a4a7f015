/*
 * Describes the settings dialog as a constant control table, a Tab order and a dialog record
 * passed to DialogoModal, and adds one operation that rearranges the automatic-generation group at
 * run time. Parents nest up to three levels (GroupBox1, GroupBox2, then RG_data or GroupBox3), and
 * a row's position counts from its parent. Row order has to match the configuracao enum, because
 * Linha indexes the table by id. The table itself never changes: a rearrangement reads its fixed
 * values and passes new places to MudaLugar.
 */
#include "ui_win32/vista_configuracao.h"

#include <array>

#include "apresentacao/dialogo_configuracao.h"

namespace quiramo::ui_win32 {

namespace {

using namespace configuracao;

constexpr Cor kCinza = Cor::CinzaEscuro;
// The exceptions are the "..." button, in bold Arial 10, and the two bottom panels, in bold Arial
// 9.
constexpr Fonte kArial9 = Fonte::Arial9;
// O grupo do automático nasce na arrumação sem a caixa Stone; o modelo troca as duas.
constexpr apresentacao::LayoutGrupoAutomatico kCompacto = apresentacao::kGrupoCompacto;

// clang-format off
constexpr std::array<DesenhoControle, kControles> kDesenho{{
  // id                      pai        papel                legenda                                   esq. topo larg. alt.       fonte    cor     opções   dica
  {GroupBox1,                kSemPai,   Papel::Grupo,        "Configura\xe7\xe3o de Campos",           0,   0,   439,  437,       kArial9, kCinza, kNenhuma, nullptr},
  // Quatro pixels a mais que no desenho: na arrumação Stone o grupo do automático (291 + 89)
  // passava da borda de baixo e a perdia.
  {GroupBox2,                GroupBox1, Papel::Grupo,        "",                                       14,  16,  411,  383,       kArial9, kCinza, kNenhuma,
   "Gerar arquivo sem separadores com NSU Host com tamanho de 12 posi\xe7\xf5" "es"},
  {Label1,                   GroupBox2, Papel::Rotulo,       "Path Arquivo Destino",                   34,  11,  kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {txt_dir,                  GroupBox2, Papel::Edicao,       "\\kavor\\lst",                           34,  27,  311,  23,        kArial9, kCinza, kNenhuma, nullptr},
  {SpeedButton1,             GroupBox2, Papel::Botao,        "...",                                    349, 24,  27,   27,        Fonte::Arial10Negrito, kCinza, kNenhuma, nullptr},
  {Label16,                  GroupBox2, Papel::Rotulo,       "Codigo da Empresa ",                     34,  58,  kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {edCodEmpresa,             GroupBox2, Papel::Edicao,       "",                                       154, 51,  121,  23,        kArial9, kCinza, kMaiusculas,
   "C\xf3" "digo da empresa que aparecer\xe1 no arquivo convertido(deixar em branco para constarem todas as empresas)."},
  {CB_Rede_Stone,            GroupBox2, Papel::Caixa,        "Rede Especifica Stone ",                 34,  80,  162,  17,        kArial9, kCinza, kNenhuma, nullptr},
  {ChBAspas,                 GroupBox2, Papel::Caixa,        "Colocar Separadores no Arq. de Saida",   34,  103, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {check_ano_dt,             GroupBox2, Papel::Caixa,        "Incluir ano na data de lan\xe7" "amento", 34, 126, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {cb_despreza_reg_inv,      GroupBox2, Papel::Caixa,        "Despreza registros inv\xe1lidos",        34,  149, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {Ck_IncluirRede,           GroupBox2, Papel::Caixa,        "Incluir rede autorizadora",              34,  172, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {Ck_IncluirCNPJ,           GroupBox2, Papel::Caixa,        "Incluir CNPJ",                           34,  195, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {ck_nsu_host_12,           GroupBox2, Papel::Caixa,        "NSU Host com 12 posi\xe7\xf5" "es",      34,  218, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {RG_data,                  GroupBox2, Papel::Grupo,        "Selecione a Data",                       34,  240, 343,  52,        kArial9, kCinza, kNenhuma, nullptr},
  {RG_data_local,            RG_data,   Papel::Radio,        "Data &Local",                            8,   24,  160,  17,        kArial9, kCinza, kInicioGrupo, nullptr},
  {RG_data_rede,             RG_data,   Papel::Radio,        "Data &Rede",                             176, 24,  160,  17,        kArial9, kCinza, kNenhuma, nullptr},
  {GroupBox3,                GroupBox2, Papel::Grupo,        "",                                       34,  291, 343,  kCompacto.altura, kArial9, kCinza, kNenhuma, nullptr},
  {CK_Gera_Automatico,       GroupBox3, Papel::Caixa,        "Gerar Aplicativo Automaticamente",       8,   9,   kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {CK_Gera_Automatico_Stone, GroupBox3, Papel::Caixa,        "Gerar Aplicativo Automaticamente (Stone)", 8, 32,  kDoTexto, kDoTexto, kArial9, kCinza, kOculto, nullptr},
  {Lbl_horario,              GroupBox3, Papel::Rotulo,       "Horario",                                8,   kCompacto.topo_rotulo, kDoTexto, kDoTexto, kArial9, kCinza, kNenhuma, nullptr},
  {msk_horario_aut,          GroupBox3, Papel::Edicao,       "",                                       60,  kCompacto.topo_horario, 67, 23, kArial9, kCinza, kNenhuma, nullptr},
  {bt_confirma,              GroupBox1, Papel::PainelAgir,   "Confirma",                               249, 400, 85,   25,        Fonte::Arial9Negrito, kCinza, kNenhuma, nullptr},
  {BitBtn2,                  GroupBox1, Papel::PainelFechar, "Encerra",                                340, 400, 85,   25,        Fonte::Arial9Negrito, kCinza, kNenhuma, nullptr},
}};
// clang-format on

constexpr std::array<int, 17> kOrdemTab{
    txt_dir,         edCodEmpresa,   ChBAspas,       check_ano_dt,       cb_despreza_reg_inv,
    RG_data_local,   RG_data_rede,   Ck_IncluirRede, CK_Gera_Automatico, CK_Gera_Automatico_Stone,
    msk_horario_aut, Ck_IncluirCNPJ, CB_Rede_Stone,  ck_nsu_host_12,     SpeedButton1,
    bt_confirma,     BitBtn2};

// The client area is exactly the size of GroupBox1, 439 by 437, so changing one means changing the
// other. The Tab order is given explicitly because it differs from the table: the "..." button
// sits beside txt_dir but is reached only after the check boxes, just before the two bottom
// panels.
constexpr DesenhoDialogo kDialogo{439, 437, "Configurar Campos", false, BitBtn2, 0, kOrdemTab};

}  // namespace

// Both constants live as long as the program, which the base needs because Vista holds a span over
// the table and Linha returns references into it.
VistaConfiguracao::VistaConfiguracao() : DialogoModal(kDesenho, kDialogo) {}

// Starts from the design rows and not from the current places, so repeated calls do not add up,
// and calling it again with the compact values restores the first arrangement. Only the vertical
// values passed in change. It does not show or hide CK_Gera_Automatico_Stone, nor move it from top
// 32, so the caller has to set its visibility and pass tops that clear it when it is shown. The
// arguments are not checked.
void VistaConfiguracao::ArrumaGrupoAutomatico(int altura, int topo_rotulo, int topo_horario) {
  const DesenhoControle& grupo = Linha(GroupBox3);
  // Left and top stay at 34 and 291, so the origin of the group's children does not shift. The
  // height has to fit inside GroupBox2, which is 383 high: 89 ends at 291 + 89 = 380, while
  // anything above 92 would run past it. GroupBox2 has no room to grow either, as it ends at 16 +
  // 383 = 399 and the bottom panels start at 400.
  MudaLugar(GroupBox3, grupo.esquerda, grupo.topo, grupo.largura, altura);
  const DesenhoControle& rotulo = Linha(Lbl_horario);
  // Width and height are still kDoTexto in the row and are passed on as they are, so the label
  // keeps taking its size from its text.
  MudaLugar(Lbl_horario, rotulo.esquerda, topo_rotulo, rotulo.largura, rotulo.altura);
  const DesenhoControle& horario = Linha(msk_horario_aut);
  // The field keeps its left of 60 and its 67 by 23 size. Its top is a separate argument because a
  // field 23 high and a text label need different tops to line up on one row.
  MudaLugar(msk_horario_aut, horario.esquerda, topo_horario, horario.largura, horario.altura);
}

}  // namespace quiramo::ui_win32
