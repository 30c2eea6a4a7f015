// A vida do arquivo convertido: criação no começo do pedido e fechamento no fim.

#include <cstdint>
#include <optional>
#include <string>

#include "app/contexto.h"
#include "app/driver.h"
#include "app/driver_interno.h"
#include "output/grava_linha.h"
#include "platform/arquivos.h"

namespace quiramo {

namespace {

bool IniciadoSemParametros(const Contexto& ctx) {
  return ctx.ParamCount() == 0;
}

// Só um arquivo comum é apagado: uma saída apontada para um dispositivo (/dev/null) não pode
// sumir do sistema porque a conversão não gravou nada nela.
void ApagaConvertido(const Contexto& ctx) {
  if (ArquivoExiste(ctx.exec.ArqConvertido)) ApagaArquivo(ctx.exec.ArqConvertido);
}

}  // namespace

bool cria_arquivo_convertido(Contexto& ctx) {
  EstadoExecucao& exec = ctx.exec;
  exec.HandleArqConvertido.reset();
  std::optional<Arquivo> criado = Arquivo::Cria(exec.ArqConvertido);
  if (!criado) return false;
  criado->Fecha();
  criado.reset();
  exec.HandleArqConvertido = Arquivo::AbreLeituraEscrita(exec.ArqConvertido);
  if (exec.HandleArqConvertido) return true;
  ctx.Mostra(IconeMensagem::Erro, "Problemas ao acessar o arquivo [" + exec.ArqConvertido + "].");
  // O arquivo recém-criado ficaria vazio na pasta de saída sem que ninguém o fosse apagar.
  ApagaConvertido(ctx);
  return false;
}

DesfechoConversao EtapaFinal(Contexto& ctx, bool pedido_por_dia) {
  EstadoExecucao& exec = ctx.exec;
  const std::uint64_t gravados =
      exec.HandleArqConvertido ? exec.HandleArqConvertido->Tamanho().value_or(0) : 0;
  // Uma falha ao fechar é uma falha de gravação: o arquivo já foi apagado e o usuário avisado.
  if (!FechaArquivoConvertido(ctx)) return DesfechoConversao::ArquivoNaoGravado;
  const std::optional<std::uint64_t> tamanho = TamanhoDoArquivo(exec.ArqConvertido);
  if (!tamanho && gravados > 0) {
    // As linhas foram gravadas num arquivo que saiu da pasta (a pasta de saída foi apagada no
    // meio do pedido): elas se perderam, e isso é uma falha de gravação, não "nada convertido".
    ctx.Mostra(IconeMensagem::Erro, "Problemas ao gravar no arquivo [" + exec.ArqConvertido + "].");
    return DesfechoConversao::ArquivoNaoGravado;
  }
  const bool vazio = !tamanho || *tamanho == 0;
  if (vazio) ApagaConvertido(ctx);
  // Só uma conversão pela janela, num programa aberto sem parâmetro nenhum, fala do resultado.
  if (IniciadoSemParametros(ctx)) {
    if (vazio) {
      ctx.Mostra(IconeMensagem::Erro, "N\xe3o foi poss\xedvel gerar [" + exec.ArqConvertido + "].");
      if (pedido_por_dia) limpa_campos(ctx);
    } else if (!GeracaoAutomaticaLigada(ctx)) {
      ctx.Mostra(IconeMensagem::Informacao,
                 "Arquivo [" + exec.ArqConvertido + "] gerado com sucesso.");
      limpa_campos(ctx);
    }
  }
  return vazio ? DesfechoConversao::NadaGravado : DesfechoConversao::ArquivoGravado;
}

DesfechoConversao AbandonaPedido(Contexto& ctx, const std::string& motivo) {
  EstadoExecucao& exec = ctx.exec;
  exec.HandleArqLog.reset();
  if (exec.HandleArqConvertido) {
    exec.HandleArqConvertido->Fecha();
    exec.HandleArqConvertido.reset();
  }
  ApagaConvertido(ctx);
  ctx.servicos.painel.CursorEspera(false);
  ctx.Mostra(IconeMensagem::Erro, "Convers\xe3o interrompida: " + motivo + " O arquivo [" +
                                      exec.ArqConvertido + "] foi apagado.");
  return DesfechoConversao::Abandonado;
}

}  // namespace quiramo
