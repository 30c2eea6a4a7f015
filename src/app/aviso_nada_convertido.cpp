#include "app/aviso_nada_convertido.h"

#include <optional>
#include <string>
#include <utility>

#include "app/programa.h"
#include "output/grava_linha.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

// Quem agenda a conversão só vê o código de saída e o terminal: sem este aviso, chamar o
// programa de outra pasta, errar o dia ou a empresa terminaria em silêncio, sem arquivo.
std::string Motivo(const Referencias& ref, const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                   const Servicos& servicos) {
  if (const std::optional<std::string> sem_log = MotivoSemLog(ref, opcoes, exec, servicos))
    return *sem_log;
  const std::string& empresa = opcoes.config.Empresa;
  const std::string filtro = empresa.empty() ? "" : " para a empresa [" + empresa + "]";
  return "Nenhum registro dos logs achados foi convertido" + filtro + ".";
}

// Um pedido sem linhas não troca o que já estava no nome final: quem procura o arquivo novo e
// acha o de um pedido anterior precisa saber que ele é o de antes.
std::string ComArquivoQueFicou(std::string texto, const EstadoExecucao& exec) {
  if (exec.ArqConvertido.empty() || !ArquivoExiste(exec.ArqConvertido)) return texto;
  return ComArquivoAnterior(std::move(texto), exec.ArqConvertido);
}

}  // namespace

std::optional<std::string> MotivoSemLog(const Referencias& ref, const OpcoesPedido& opcoes,
                                        const EstadoExecucao& exec, const Servicos& servicos) {
  const std::string pasta_log = ref.caminhos.DirRaiz + "log";
  if (!PastaExiste(ResolveSemCaixa(pasta_log))) {
    return "A pasta de logs [" + pasta_log +
           "] n\xe3o existe; rode o programa da pasta conv da instala\xe7\xe3o.";
  }
  if (exec.LogNaPastaPrincipal || exec.LogEmPastaEmpresa) return std::nullopt;
  const std::string& empresa = opcoes.config.Empresa;
  const std::string pedido = servicos.painel.PorPeriodo() ? std::string("do per\xedodo")
                                                          : "[" + NomeDe(exec.MascaraLog) + "]";
  // PastaEmpresas termina no separador; o caminho mostrado, não.
  const std::string& pasta_empresas = ref.caminhos.PastaEmpresas;
  const std::string empresas = empresa.empty()
                                   ? "nas pastas das empresas em [" + PastaDe(pasta_empresas) + "]"
                                   : "na pasta da empresa [" + pasta_empresas + empresa + "]";
  return "Nenhum log " + pedido + " foi achado em [" + ref.caminhos.PastaLog + "] nem " + empresas +
         ".";
}

void AvisaNadaConvertido(const Referencias& ref, const OpcoesPedido& opcoes,
                         const EstadoExecucao& exec, const Servicos& servicos) {
  servicos.Mostra(
      IconeMensagem::Erro,
      ComArquivoQueFicou(Motivo(ref, opcoes, exec, servicos) + " Nada foi convertido.", exec));
}

}  // namespace quiramo
