// A vida do arquivo convertido: reserva e criação no começo do pedido, troca pelo nome final no
// fim.
//
// As linhas vão para um temporário ao lado do nome final, que só a etapa final põe no lugar,
// de uma vez: quem importa o arquivo convertido (ou um processo morto no meio) nunca vê um
// arquivo cortado num fim de linha limpo que parece inteiro.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "app/driver_interno.h"
#include "app/programa.h"
#include "output/grava_linha.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"
#include "platform/parada.h"

namespace quiramo {

namespace {

// Os nomes auxiliares começam com "." e terminam em ".tmp" ou ".trava": um importador que lê
// "*.txt" não os vê, a busca "log_MMDD.*" de uma pasta de log não os acha, e nenhum tem nome de
// arquivo da instalação (log_*, ext_*, .ini, .cnf). O nome final é cortado para que o
// auxiliar caiba no limite de 255 caracteres de um nome.
constexpr std::size_t kMaiorNomeNoAuxiliar = 200;
constexpr const char* kSufixoTemporario = ".tmp";
constexpr const char* kFimTrava = "trava";

std::string NomeFinal(const EstadoExecucao& exec) {
  return ResolveSemCaixa(exec.ArqConvertido);
}

// "." + nome final + ".": o começo comum dos auxiliares de um arquivo convertido.
std::string PrefixoAuxiliar(const std::string& final) {
  return "." + NomeDe(final).substr(0, kMaiorNomeNoAuxiliar) + ".";
}

std::string CaminhoAuxiliar(const std::string& final, const std::string& resto) {
  return JuntaCaminho(PastaDe(final), PrefixoAuxiliar(final) + resto);
}

bool TerminaCom(const std::string& texto, const std::string& fim) {
  return texto.size() >= fim.size() &&
         texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

bool SoDigitos(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// O nome exato que CriaTemporario dá: prefixo + "<processo>-<n>.tmp". Um arquivo do usuário
// que só se pareça com ele (".log_0914.txt.copia.tmp") não é nosso, e fica.
bool EhTemporarioDe(const std::string& nome, const std::string& prefixo) {
  if (nome.size() <= prefixo.size() || nome.compare(0, prefixo.size(), prefixo) != 0 ||
      !TerminaCom(nome, kSufixoTemporario)) {
    return false;
  }
  const std::string_view meio = std::string_view(nome).substr(
      prefixo.size(), nome.size() - prefixo.size() - std::string_view(kSufixoTemporario).size());
  const std::size_t traco = meio.find('-');
  return traco != std::string_view::npos && SoDigitos(meio.substr(0, traco)) &&
         SoDigitos(meio.substr(traco + 1));
}

// Com a reserva na mão, um temporário deste arquivo convertido só pode ter sobrado de uma
// conversão morta (SIGKILL, queda de energia).
void ApagaTemporariosAbandonados(const std::string& final) {
  const std::string prefixo = PrefixoAuxiliar(final);
  BuscaArquivos busca;
  for (int status = busca.Inicia(JuntaCaminho(PastaDe(final), "*")); status == 0;
       status = busca.Proximo()) {
    const std::string& nome = busca.Nome();
    if (!busca.EhPasta() && EhTemporarioDe(nome, prefixo)) {
      ApagaArquivo(JuntaCaminho(PastaDe(final), nome));
    }
  }
}

bool IniciadoSemParametros(const OpcoesPedido& opcoes) {
  return opcoes.linha.sem_parametros;
}

void ApagaTemporario(EstadoExecucao& exec) {
  if (exec.ArqTemporario.empty()) return;
  ApagaArquivo(exec.ArqTemporario);
  exec.ArqTemporario.clear();
}

// Um dispositivo no lugar do arquivo convertido recebe as linhas direto: trocá-lo por um
// arquivo tiraria do sistema o dispositivo.
bool GravaNoProprioDestino(const std::string& final) {
  return EntradaEspecial(final) && !EhAtalho(final);
}

// Aberto uma vez só, para gravar: uma fila aberta e fechada antes das linhas daria ao leitor um
// fim de arquivo, e uma aberta também para ler seria lida por este processo (as linhas sumiriam
// nela quando ninguém mais lê). Uma fila sem leitor espera por ele até a parada ser pedida.
bool CriaNoProprioDestino(EstadoExecucao& exec, const Servicos& servicos) {
  exec.HandleArqConvertido = Arquivo::AbreDispositivo(exec.ArqConvertido);
  if (exec.HandleArqConvertido) return true;
  if (ParadaPedida()) return false;
  LiberaArquivoConvertido(exec);
  servicos.Mostra(IconeMensagem::Erro,
                  "Problemas ao acessar o arquivo [" + exec.ArqConvertido + "].");
  return false;
}

// Único por processo; a reserva garante que nenhum outro processo grava ao lado ao mesmo tempo,
// e o contador cobre os pedidos seguidos de um mesmo processo (a janela).
bool CriaTemporario(EstadoExecucao& exec) {
  const std::string final = NomeFinal(exec);
  const std::string processo = std::to_string(IdentificadorDoProcesso());
  for (int tentativa = 0; tentativa < 16; ++tentativa) {
    const std::string caminho =
        CaminhoAuxiliar(final, processo + "-" + std::to_string(tentativa) + kSufixoTemporario);
    exec.HandleArqConvertido = Arquivo::CriaNovo(caminho);
    if (exec.HandleArqConvertido) {
      exec.ArqTemporario = caminho;
      return true;
    }
    if (!ArquivoExiste(caminho)) return false;
  }
  return false;
}

// O temporário, inteiro no disco, toma o lugar do nome final; um atalho ali é trocado, nunca
// o arquivo para onde ele aponta.
bool PoeNoLugar(EstadoExecucao& exec) {
  if (exec.ArqTemporario.empty()) return true;
  if (!TrocaArquivo(exec.ArqTemporario, NomeFinal(exec))) return false;
  exec.ArqTemporario.clear();
  return true;
}

}  // namespace

Reserva ReservaArquivoConvertido(EstadoExecucao& exec) {
  const std::string final = NomeFinal(exec);
  switch (TravaArquivo::Obtem(CaminhoAuxiliar(final, kFimTrava), exec.TravaConvertido)) {
    case TravaArquivo::Resultado::Obtida:
      ApagaTemporariosAbandonados(final);
      return Reserva::Reservado;
    case TravaArquivo::Resultado::Ocupada:
      return Reserva::Ocupado;
    case TravaArquivo::Resultado::Falhou:
      break;
  }
  return Reserva::Falhou;
}

void LiberaArquivoConvertido(EstadoExecucao& exec) {
  exec.GravadorConvertido.reset();
  exec.HandleArqConvertido.reset();
  ApagaTemporario(exec);
  exec.TravaConvertido.reset();
}

bool cria_arquivo_convertido(EstadoExecucao& exec, const Servicos& servicos) {
  exec.GravadorConvertido.reset();
  exec.HandleArqConvertido.reset();
  exec.ArqTemporario.clear();
  exec.GravacaoFalhou = false;
  // Uma pasta com o nome do arquivo não seria trocada no fim: melhor não converter nada.
  if (PastaExiste(exec.ArqConvertido)) return false;
  if (GravaNoProprioDestino(exec.ArqConvertido)) return CriaNoProprioDestino(exec, servicos);
  return CriaTemporario(exec);
}

DesfechoConversao EtapaFinal(const OpcoesPedido& opcoes, EstadoExecucao& exec,
                             const Servicos& servicos, bool pedido_por_dia) {
  const bool gravou_linhas = exec.LinhasGravadas > 0;
  // Uma falha ao fechar é uma falha de gravação: o temporário já foi apagado e o usuário avisado.
  // A não ser que a última gravação, presa numa fila, tenha desistido por um Ctrl+C.
  if (!FechaArquivoConvertido(exec, servicos)) {
    return ParadaPedida() ? InterrompePedido(exec, servicos) : DesfechoConversao::ArquivoNaoGravado;
  }
  // Um log cortado no meio da leitura deixou registros de fora: como em todo desfecho que não é
  // o de sucesso, o que foi lido não toma o lugar do arquivo anterior.
  if (!exec.LogsEncolhidos.empty()) {
    ApagaTemporario(exec);
    return DesfechoConversao::LogEncolhido;
  }
  // Um dispositivo ou uma fila (sem temporário) recebeu as linhas direto e não tem tamanho que
  // diga algo: as linhas que o gravador entregou são o que conta.
  const bool no_dispositivo = exec.ArqTemporario.empty();
  const std::optional<std::uint64_t> tamanho =
      no_dispositivo ? std::nullopt : TamanhoDoArquivo(exec.ArqTemporario);
  const bool vazio = no_dispositivo ? !gravou_linhas : !tamanho || *tamanho == 0;
  // Linhas gravadas num arquivo que saiu da pasta (a pasta de saída foi apagada no meio do
  // pedido), ou um temporário que não pôde tomar o lugar do nome final: elas se perderam, e isso
  // é uma falha de gravação, não "nada convertido".
  if ((!no_dispositivo && !tamanho && gravou_linhas) || (!vazio && !PoeNoLugar(exec))) {
    LiberaArquivoConvertido(exec);
    servicos.Mostra(IconeMensagem::Erro, ComArquivoAnterior("Problemas ao gravar no arquivo [" +
                                                                exec.ArqConvertido + "].",
                                                            exec.ArqConvertido));
    return DesfechoConversao::ArquivoNaoGravado;
  }
  // Um pedido sem linhas não troca nada: o arquivo que já estava no nome final (o de um pedido
  // anterior, que o importador pode ainda não ter lido) não é deste pedido.
  // O arquivo está no nome final, ou nada mudou nele: a reserva sai antes das caixas, que podem
  // esperar o usuário por horas, e uma conversão agendada do mesmo arquivo não é recusada enquanto
  // isso.
  LiberaArquivoConvertido(exec);
  // Só uma conversão pela janela, num programa aberto sem parâmetro nenhum, fala do resultado. Um
  // dia sem log nenhum não é uma falha de gravação: quem o diz é o "Não existe a data
  // selecionada" do okClick, com as pastas procuradas.
  if (IniciadoSemParametros(opcoes)) {
    if (vazio && LogAchado(exec)) {
      servicos.Mostra(IconeMensagem::Erro,
                      "N\xe3o foi poss\xedvel gerar [" + exec.ArqConvertido + "].");
      if (pedido_por_dia) limpa_campos(servicos);
    } else if (!vazio && !GeracaoAutomaticaLigada(opcoes)) {
      servicos.Mostra(IconeMensagem::Informacao,
                      "Arquivo [" + exec.ArqConvertido + "] gerado com sucesso.");
      limpa_campos(servicos);
    }
  }
  return vazio ? DesfechoConversao::NadaGravado : DesfechoConversao::ArquivoGravado;
}

void AvisaArquivoDoLogEncolhido(const EstadoExecucao& exec, const Servicos& servicos) {
  const std::string& convertido = exec.ArqConvertido;
  if (EntradaEspecial(convertido)) {
    servicos.Mostra(IconeMensagem::Erro,
                    "As linhas do que p\xf4"
                    "de ser lido j\xe1 foram para [" +
                        convertido + "].");
    return;
  }
  servicos.Mostra(IconeMensagem::Erro, ComArquivoAnterior("O que p\xf4"
                                                          "de ser lido foi descartado.",
                                                          convertido));
}

DesfechoConversao AbandonaPedido(EstadoExecucao& exec, const Servicos& servicos,
                                 const std::string& motivo) {
  exec.HandleArqLog.reset();
  exec.GravadorConvertido.reset();
  if (exec.HandleArqConvertido) {
    exec.HandleArqConvertido->Fecha();
    exec.HandleArqConvertido.reset();
  }
  LiberaArquivoConvertido(exec);
  servicos.painel.CursorEspera(false);
  servicos.Mostra(IconeMensagem::Erro,
                  ComArquivoAnterior("Convers\xe3o interrompida: " + motivo, exec.ArqConvertido));
  return DesfechoConversao::Abandonado;
}

DesfechoConversao InterrompePedido(EstadoExecucao& exec, const Servicos& servicos) {
  exec.HandleArqLog.reset();
  LiberaArquivoConvertido(exec);
  servicos.painel.CursorEspera(false);
  servicos.Mostra(IconeMensagem::Erro,
                  "Convers\xe3o interrompida a pedido (Ctrl+C ou t\xe9rmino): o "
                  "arquivo [" +
                      exec.ArqConvertido + "] ficou como estava.");
  return DesfechoConversao::Interrompido;
}

}  // namespace quiramo
