#include "output/grava_linha.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "estado/estado_execucao.h"
#include "estado/servicos.h"
#include "output/gravador_arquivo.h"
#include "platform/arquivos.h"
#include "platform/parada.h"

namespace quiramo {

namespace {

// O temporário que falhou não é confiável: alguma linha pode ter ficado de fora, e um arquivo
// convertido incompleto importado como se estivesse inteiro é pior do que arquivo nenhum. O que
// já estava no nome final não é deste pedido, e fica.
void DescartaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos) {
  exec.GravadorConvertido.reset();
  if (exec.HandleArqConvertido) {
    exec.HandleArqConvertido->Fecha();
    exec.HandleArqConvertido.reset();
  }
  if (!exec.ArqTemporario.empty()) ApagaArquivo(exec.ArqTemporario);
  exec.ArqTemporario.clear();
  exec.GravacaoFalhou = true;
  // Nada mais deste pedido vai para o disco: a reserva sai antes da caixa, que pode esperar o
  // usuário por horas, para que uma conversão agendada do mesmo arquivo não seja recusada.
  exec.TravaConvertido.reset();
  servicos.Mostra(IconeMensagem::Erro,
                  ComArquivoAnterior("Problemas ao gravar no arquivo [" + exec.ArqConvertido + "].",
                                     exec.ArqConvertido));
}

GravadorSaida& GravadorDoPedido(EstadoExecucao& exec, const Servicos& servicos) {
  if (!exec.GravadorConvertido) {
    std::unique_ptr<GravadorSaida> do_arquivo =
        std::make_unique<GravadorArquivo>(exec.HandleArqConvertido);
    exec.GravadorConvertido = servicos.gravadores != nullptr
                                  ? servicos.gravadores->Para(std::move(do_arquivo))
                                  : std::move(do_arquivo);
  }
  return *exec.GravadorConvertido;
}

}  // namespace

std::string ComArquivoAnterior(std::string texto, const std::string& convertido) {
  // Um dispositivo recebe as linhas direto: não há arquivo anterior de que falar.
  if (EntradaEspecial(convertido)) return texto;
  if (ArquivoExiste(convertido)) {
    return texto + " O arquivo anterior [" + convertido + "] ficou como estava.";
  }
  return texto + " O arquivo [" + convertido + "] n\xe3o foi gravado.";
}

bool GravaLinhaConvertida(EstadoExecucao& exec, const Servicos& servicos, std::string_view linha) {
  // Quem passa um rastro só lê: a linha é dele, e nenhum arquivo é tocado.
  if (exec.rastro != nullptr) {
    exec.rastro->Linha(linha);
    return true;
  }
  std::optional<Arquivo>& arquivo = exec.HandleArqConvertido;
  if (arquivo && arquivo->Aberto() && GravadorDoPedido(exec, servicos).Escreve(linha)) {
    ++exec.LinhasGravadas;
    return true;
  }
  // Uma falha anterior deste pedido já avisou o usuário e apagou o temporário: os logs que ainda
  // vierem só terminam sua execução, sem repetir a mesma caixa a cada log.
  if (exec.GravacaoFalhou) return false;
  // A gravação presa (uma fila que ninguém lê) desistiu porque a parada foi pedida: não é uma
  // falha do disco, e quem atende a parada é que apaga o temporário e diz o que houve.
  if (ParadaPedida()) return false;
  DescartaArquivoConvertido(exec, servicos);
  return false;
}

bool FechaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos) {
  std::optional<Arquivo>& arquivo = exec.HandleArqConvertido;
  const bool entregou = !exec.GravadorConvertido || exec.GravadorConvertido->Conclui();
  exec.GravadorConvertido.reset();
  if (!arquivo) return true;
  // Um temporário vai ao disco antes de tomar o lugar do nome final: depois de uma queda de
  // energia o nome final tem o arquivo novo inteiro ou o antigo, nunca um vazio.
  const bool fechou =
      entregou && (!arquivo->Aberto() ||
                   ((exec.ArqTemporario.empty() || arquivo->GravaNoDisco()) && arquivo->Fecha()));
  arquivo.reset();
  if (fechou) return true;
  if (!ParadaPedida()) DescartaArquivoConvertido(exec, servicos);
  return false;
}

}  // namespace quiramo
