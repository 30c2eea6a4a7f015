#include "app/inicio.h"

#include "app/aviso_nada_convertido.h"
#include "app/cartao_log.h"
#include "app/contexto.h"
#include "app/desfecho_conversao.h"
#include "app/driver.h"
#include "app/linha_comando.h"
#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "settings/configuracao.h"
#include "settings/dados_adicionais.h"
#include "settings/nome_cartao.h"
#include "settings/tabela_bins.h"

namespace quiramo {

namespace {

void DesligaChaves(Contexto& ctx) {
  Configuracao& config = ctx.config;
  ctx.exec.ExecucaoAutomatica = false;
  config.IncluirAnoLancamento = false;
  config.IncluirSeparadores = false;
  config.DesprezaRegInvalido = false;
  config.IncluirRedeAutoriz = false;
  config.IncluirCNPJ = false;
  config.ModoStone = false;
  config.Nsu_host_tam12 = false;
  config.GerarAutomaticamente = false;
  config.GerarAutomaticamenteStone = false;
}

// A configuração vem do arquivo numa abertura sem parâmetros e no modo configuração; com
// parâmetros explícitos a linha de comando é a única fonte.
bool LeConfiguracaoNoInicio(const Contexto& ctx) {
  return ctx.ParamCount() == 0 || ModoConfiguracao(ctx);
}

// Sem a pasta de log a lista de pastas da janela fica na pasta atual, em silêncio.
void DefinePastaLog(Contexto& ctx) {
  const std::string pasta = ResolveSemCaixa(ctx.caminhos.PastaLog);
  ctx.caminhos.PastaLog = PastaExiste(pasta) ? pasta : PastaAtual();
}

}  // namespace

void FormCreate(Contexto& ctx) {
  DesligaChaves(ctx);
  ctx.servicos.painel.DefineArquivo("");
  limpa_campos(ctx);

  DefineCaminhos(ctx, PastaAtual());
  LeConfigEmbaralhamento(ctx);

  const Data hoje = ctx.servicos.relogio.Hoje();
  ctx.exec.DataAbertura = FormataData(hoje);
  ctx.servicos.painel.DefineDataDia(hoje);

  ctx.exec.LogNaPastaPrincipal = false;
  ctx.exec.LogEmPastaEmpresa = false;
  LeArqDadosAdicionais(ctx);
  if (LeConfiguracaoNoInicio(ctx)) LeArqConfiguracao(ctx);
  LeNomeCartaoClubCard(ctx);
  ctx.campos.id_comunic.clear();
  LeComunicCnf(ctx);
  ctx.tabela_bins.Limpa();
  LeCodRedeIni(ctx);
  DefinePastaLog(ctx);
  ctx.servicos.painel.SelecionaPorDia();
}

std::string AvisoForaDaInstalacao(const CaminhosInstalacao& caminhos) {
  std::string faltam;
  for (const std::string& pasta : {caminhos.DirRaiz + "log", caminhos.DirConfig}) {
    if (PastaExiste(pasta)) continue;
    faltam += (faltam.empty() ? "[" : " nem [") + pasta + "]";
  }
  if (faltam.empty()) return std::string();
  return "O programa n\xe3o est\xe1 numa instala\xe7\xe3o do servidor TEF: procurou " + faltam +
         " e n\xe3o achou. Ele tem de ser instalado numa pasta da instala\xe7\xe3o ao lado das "
         "pastas log e config (a pasta conv) e aberto a partir dela; sem elas n\xe3o h\xe1 logs "
         "a converter nem onde gravar a configura\xe7\xe3o.";
}

void FormActivate(Contexto& ctx) {
  ctx.exec.ExecucaoAutomatica = false;
}

int ExecutaLinhaComando(Contexto& ctx) {
  if (const std::optional<int> erro = LeLinhaComando(ctx)) return *erro;
  const DesfechoConversao desfecho = ConduzConversao(ctx);
  if (desfecho == DesfechoConversao::NadaGravado) AvisaNadaConvertido(ctx);
  return CodigoSaidaDe(desfecho);
}

}  // namespace quiramo
