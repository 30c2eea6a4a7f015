// A vida do arquivo convertido: criação no começo do pedido e fechamento no fim.

#include <cstdint>
#include <optional>
#include <string>

#include "app/driver.h"
#include "app/driver_interno.h"
#include "app/programa.h"
#include "output/grava_linha.h"
#include "platform/arquivos.h"

namespace quiramo {

namespace {

bool IniciadoSemParametros(const OpcoesPedido& opcoes) {
  return opcoes.ParamCount() == 0;
}

// Só um arquivo comum é apagado: uma saída apontada para um dispositivo (/dev/null) não pode
// sumir do sistema porque a conversão não gravou nada nela.
void ApagaConvertido(const EstadoExecucao& exec) {
  if (ArquivoExiste(exec.ArqConvertido)) ApagaArquivo(exec.ArqConvertido);
}

}  // namespace

bool cria_arquivo_convertido(EstadoExecucao& exec, const Servicos& servicos) {
  exec.HandleArqConvertido.reset();
  std::optional<Arquivo> criado = Arquivo::Cria(exec.ArqConvertido);
  if (!criado) return false;
  criado->Fecha();
  criado.reset();
  exec.HandleArqConvertido = Arquivo::AbreLeituraEscrita(exec.ArqConvertido);
  if (exec.HandleArqConvertido) return true;
  servicos.Mostra(IconeMensagem::Erro,
                  "Problemas ao acessar o arquivo [" + exec.ArqConvertido + "].");
  // O arquivo recém-criado ficaria vazio na pasta de saída sem que ninguém o fosse apagar.
  ApagaConvertido(exec);
  return false;
}

DesfechoConversao EtapaFinal(const OpcoesPedido& opcoes, EstadoExecucao& exec,
                             const Servicos& servicos, bool pedido_por_dia) {
  const std::uint64_t gravados =
      exec.HandleArqConvertido ? exec.HandleArqConvertido->Tamanho().value_or(0) : 0;
  // Uma falha ao fechar é uma falha de gravação: o arquivo já foi apagado e o usuário avisado.
  if (!FechaArquivoConvertido(exec, servicos)) return DesfechoConversao::ArquivoNaoGravado;
  const std::optional<std::uint64_t> tamanho = TamanhoDoArquivo(exec.ArqConvertido);
  if (!tamanho && gravados > 0) {
    // As linhas foram gravadas num arquivo que saiu da pasta (a pasta de saída foi apagada no
    // meio do pedido): elas se perderam, e isso é uma falha de gravação, não "nada convertido".
    servicos.Mostra(IconeMensagem::Erro,
                    "Problemas ao gravar no arquivo [" + exec.ArqConvertido + "].");
    return DesfechoConversao::ArquivoNaoGravado;
  }
  const bool vazio = !tamanho || *tamanho == 0;
  if (vazio) ApagaConvertido(exec);
  // Só uma conversão pela janela, num programa aberto sem parâmetro nenhum, fala do resultado.
  if (IniciadoSemParametros(opcoes)) {
    if (vazio) {
      servicos.Mostra(IconeMensagem::Erro,
                      "N\xe3o foi poss\xedvel gerar [" + exec.ArqConvertido + "].");
      if (pedido_por_dia) limpa_campos(servicos);
    } else if (!GeracaoAutomaticaLigada(opcoes)) {
      servicos.Mostra(IconeMensagem::Informacao,
                      "Arquivo [" + exec.ArqConvertido + "] gerado com sucesso.");
      limpa_campos(servicos);
    }
  }
  return vazio ? DesfechoConversao::NadaGravado : DesfechoConversao::ArquivoGravado;
}

DesfechoConversao AbandonaPedido(EstadoExecucao& exec, const Servicos& servicos,
                                 const std::string& motivo) {
  exec.HandleArqLog.reset();
  if (exec.HandleArqConvertido) {
    exec.HandleArqConvertido->Fecha();
    exec.HandleArqConvertido.reset();
  }
  ApagaConvertido(exec);
  servicos.painel.CursorEspera(false);
  servicos.Mostra(IconeMensagem::Erro, "Convers\xe3o interrompida: " + motivo + " O arquivo [" +
                                           exec.ArqConvertido + "] foi apagado.");
  return DesfechoConversao::Abandonado;
}

}  // namespace quiramo
