#include "app/inicio.h"

#include "app/aviso_nada_convertido.h"
#include "app/desfecho_conversao.h"
#include "app/driver.h"
#include "app/historico_pedido.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "app/sumario_conversao.h"
#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "settings/configuracao.h"
#include "settings/dados_adicionais.h"
#include "settings/embaralhamento.h"
#include "settings/inis_instalacao.h"
#include "settings/nome_cartao.h"
#include "settings/tabela_bins.h"

namespace quiramo {

namespace {

// A configuração vem do arquivo numa abertura sem parâmetros e no modo configuração; com
// parâmetros explícitos a linha de comando é a única fonte.
bool LeConfiguracaoNoInicio(const OpcoesPedido& opcoes) {
  return opcoes.linha.sem_parametros || opcoes.linha.modo_configuracao;
}

// Um INI que não se deixa ler vale como ausente para quem o lê: sem este aviso a conversão
// seguiria calada com as chaves de fábrica (sem a tabela de BINs, sem a máscara liberada, sem a
// pasta de saída).
void AvisaInisIlegiveis(const Programa& ctx) {
  for (const std::string& caminho :
       InisDaInstalacao(ctx.ref.caminhos, LeConfiguracaoNoInicio(ctx.opcoes))) {
    if (const auto aviso = AvisoIniIlegivel(caminho)) {
      ctx.servicos.Mostra(IconeMensagem::Erro, *aviso);
    }
  }
}

// Sem a pasta de log a lista de pastas da janela fica na pasta atual, em silêncio.
void DefinePastaLog(Referencias& ref) {
  const std::string pasta = ResolveSemCaixa(ref.caminhos.PastaLog);
  ref.caminhos.PastaLog = PastaExiste(pasta) ? pasta : PastaAtual();
}

}  // namespace

void FormCreate(Programa& ctx) {
  ctx.sessao.ExecucaoAutomatica = false;
  DesligaChaves(ctx.opcoes.config);
  ctx.servicos.painel.DefineArquivo("");
  limpa_campos(ctx.servicos);

  DefineCaminhos(ctx.ref, PastaAtual());
  LeConfigEmbaralhamento(ctx.ref);

  const Data hoje = ctx.servicos.relogio.Hoje();
  ctx.sessao.DataAbertura = hoje;
  ctx.servicos.painel.DefineDataDia(hoje);

  ctx.andamento.LogAchado = false;
  LeArqDadosAdicionais(ctx.ref);
  if (LeConfiguracaoNoInicio(ctx.opcoes)) LeArqConfiguracao(ctx.ref, ctx.opcoes);
  LeNomeCartaoClubCard(ctx.ref);
  ctx.ref.id_comunic.clear();
  LeComunicCnf(ctx.ref);
  ctx.ref.tabela_bins.Limpa();
  LeCodRedeIni(ctx.ref);
  DefinePastaLog(ctx.ref);
  AvisaInisIlegiveis(ctx);
  ctx.servicos.painel.SelecionaPorDia();
}

std::string AvisoForaDaInstalacao(const CaminhosInstalacao& caminhos) {
  std::string faltam;
  for (const std::string& pasta : {caminhos.DirRaiz + "log", caminhos.DirConfig}) {
    if (PastaExiste(pasta)) continue;
    // With both folders missing the list reads "[...log] nem [...config]"; with one missing it
    // holds just that one, and an empty list means both exist.
    faltam += (faltam.empty() ? "[" : " nem [") + pasta + "]";
  }
  if (faltam.empty()) return std::string();
  return "O programa n\xe3o est\xe1 numa instala\xe7\xe3o do servidor TEF: procurou " + faltam +
         " e n\xe3o achou. Ele tem de ser instalado numa pasta da instala\xe7\xe3o ao lado das "
         "pastas log e config (a pasta conv) e aberto a partir dela; sem elas n\xe3o h\xe1 logs "
         "a converter nem onde gravar a configura\xe7\xe3o.";
}

void FormActivate(Sessao& sessao) {
  sessao.ExecucaoAutomatica = false;
}

int ExecutaLinhaComando(Programa& ctx) {
  RegistroDoPedido registro(ctx, ctx.opcoes);
  if (const std::optional<int> erro =
          LeLinhaComando(ctx.ref, ctx.opcoes, ctx.pedido, ctx.servicos)) {
    registro.Conclui(*erro);
    return *erro;
  }
  const DesfechoConversao desfecho = providencia_conversao(ctx, ctx.opcoes);
  if (desfecho == DesfechoConversao::NadaGravado)
    AvisaNadaConvertido(ctx.ref, ctx.opcoes, ctx.andamento, ctx.servicos);
  const int codigo = CodigoSaidaDe(desfecho);
  registro.Conclui(codigo);
  ctx.servicos.Mostra(IconeMensagem::Informacao,
                      SumarioDaConversao(ctx.andamento, desfecho, codigo));
  return codigo;
}

}  // namespace quiramo
