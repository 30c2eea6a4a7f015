#include "output/grava_linha.h"

#include <string>

#include "estado/estado_execucao.h"
#include "estado/servicos.h"
#include "platform/arquivos.h"

namespace quiramo {

namespace {

// BytesLidos zerado encerra a leitura do log corrente; QtdeRegistros zerado faz a execução
// responder que o log não rendeu linhas.
void EncerraExecucaoDoLog(EstadoExecucao& exec) {
  exec.BytesLidos = 0;
  exec.QtdeRegistros = 0;
}

// O arquivo que falhou não é confiável: alguma linha pode ter ficado de fora, e um arquivo
// convertido incompleto importado como se estivesse inteiro é pior do que arquivo nenhum.
void DescartaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos) {
  servicos.Mostra(IconeMensagem::Erro,
                  "Problemas ao gravar no arquivo [" + exec.ArqConvertido + "].");
  if (exec.HandleArqConvertido) {
    exec.HandleArqConvertido->Fecha();
    exec.HandleArqConvertido.reset();
  }
  if (!exec.ArqTemporario.empty()) ApagaArquivo(exec.ArqTemporario);
  exec.ArqTemporario.clear();
  if (!exec.ArqConvertido.empty()) ApagaArquivo(exec.ArqConvertido);
  EncerraExecucaoDoLog(exec);
}

}  // namespace

bool GravaLinhaConvertida(EstadoExecucao& exec, const Servicos& servicos, std::string_view linha) {
  // Quem passa um rastro só lê: a linha é dele, e nenhum arquivo é tocado.
  if (exec.rastro != nullptr) {
    exec.rastro->Linha(linha);
    return true;
  }
  std::optional<Arquivo>& arquivo = exec.HandleArqConvertido;
  if (arquivo && arquivo->Aberto() && arquivo->Escreve(linha)) {
    ++exec.LinhasGravadas;
    return true;
  }
  if (!arquivo && !ArquivoExiste(exec.ArqConvertido)) {
    // Uma falha anterior deste pedido já avisou o usuário e apagou o arquivo: os logs que ainda
    // vierem só terminam sua execução, sem repetir a mesma caixa a cada log.
    EncerraExecucaoDoLog(exec);
    return false;
  }
  DescartaArquivoConvertido(exec, servicos);
  return false;
}

bool FechaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos) {
  std::optional<Arquivo>& arquivo = exec.HandleArqConvertido;
  if (!arquivo) return true;
  // Um temporário vai ao disco antes de tomar o lugar do nome final: depois de uma queda de
  // energia o nome final tem o arquivo novo inteiro ou o antigo, nunca um vazio.
  const bool no_disco = exec.ArqTemporario.empty() || arquivo->GravaNoDisco();
  const bool fechou = !arquivo->Aberto() || (no_disco && arquivo->Fecha());
  arquivo.reset();
  if (fechou) return true;
  DescartaArquivoConvertido(exec, servicos);
  return false;
}

}  // namespace quiramo
