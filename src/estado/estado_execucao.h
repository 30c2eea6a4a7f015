#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "estado/colunas_adicionais.h"
#include "estado/log_do_pedido.h"
#include "estado/rastro_conversao.h"
#include "estado/saida_linhas.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/leitura_posicionada.h"
#include "platform/medidor_progresso.h"

namespace quiramo {

// Um arquivo de extensão do dia, como a listagem da pasta do log o achou quando o log começou.
struct ArquivoExtensaoDoLog {
  std::string caminho;  // com a grafia do disco quando presente
  bool presente = false;
  NomeNoSistema no_sistema;  // quando presente, o nome como a pasta do log o abre
};

// Um log que diminuiu enquanto era lido: o servidor TEF nunca corta o log do dia, e os registros
// que estavam nele e não puderam ser lidos faltam no arquivo convertido.
struct LogEncolhido {
  std::string caminho;
  std::uint64_t no_comeco = 0;  // bytes quando a leitura começou
  std::uint64_t lidos = 0;      // bytes que a leitura achou, o cabeçalho incluído
  std::uint64_t no_fim = 0;     // bytes quando a leitura acabou
};

// O estado do pedido e da execução correntes: o que o condutor prepara e as execuções sobre
// cada log leem e escrevem.
struct EstadoExecucao {
  // Pedido.
  std::string DataMovimento;  // "DD/MM/yyyy"
  std::string DataInicial;
  std::string DataFinal;
  std::string DataAbertura;    // a data de hoje no início do programa
  std::string DataLancamento;  // "DD/MM/YYYY" ou vazio (linha de comando, ano de lançamento)
  std::string EmpresaFiltro;
  bool ExecucaoAutomatica = false;
  bool ConversaoEmAndamento = false;  // um toque do relógio nunca abre uma segunda conversão
  // Uma geração automática que roda depois do horário (uma caixa estava aberta nele): por quê,
  // para o histórico. Vazio na hora certa e fora da geração automática.
  std::string AtrasoAutomatico;

  // Linha de comando.
  std::string BaseLogCmd;
  std::string PastaDestinoCmd;
  std::string NomeArqCmd;

  // Busca dos logs.
  std::string MascaraLog;
  std::string MascaraLogEmpresa;
  BuscaArquivos BuscaLog;
  int StatusBusca = 1;
  FaixaProgresso FaixaLog;  // a parte do medidor do log corrente, dentro do pedido inteiro
  bool LogNaPastaPrincipal = false;
  bool LogEmPastaEmpresa = false;
  std::string DiaLog;  // MMDD do dia sendo convertido

  // Saída.
  std::string ArqConvertido;
  // Por onde as linhas do pedido saem enquanto ele dura: o arquivo convertido que o condutor
  // criou (output/arquivo_convertido), dono do temporário e da reserva.
  SaidaLinhas* Saida = nullptr;
  int LinhasGravadas = 0;  // no arquivo convertido do pedido
  // Uma gravação deste pedido já falhou e o arquivo foi abandonado: as linhas que ainda vierem
  // não têm onde ficar.
  bool GravacaoFalhou = false;

  // Execução sobre um log.
  std::string ArqLogAtual;
  std::optional<Arquivo> HandleArqLog;
  std::size_t TamRegistro = 0;
  std::uint64_t TamArqLog = 0;
  int QtdeRegistros = 0;
  std::string NomeArqExtensao;
  // Os arquivos de extensão do dia na pasta do log corrente, de todas as redes que os têm, e a
  // pasta de onde são abertos (ResolveExtensoesDoLog); valem até o log seguinte.
  PastaLeitura PastaExtensoes;
  std::vector<ArquivoExtensaoDoLog> ExtensoesDoLog;
  // A posição em ExtensoesDoLog do arquivo do registro corrente (DefineExtensaoDoRegistro); só
  // vale enquanto NomeArqExtensao for o caminho dele (ExtensaoDoLogDoRegistro).
  std::size_t ExtensaoDoRegistro = 0;
  // As colunas adicionais de Converte.ini resolvidas para o log corrente
  // (PreparaColunasAdicionais).
  ColunasAdicionais ColunasAdicionaisDoLog;
  // O último log entregue a uma execução não abriu (AbreArqDeLog ou AbreArqDeLogStone falhou).
  bool LogNaoAberto = false;

  // Os logs numerados deixados de fora neste pedido porque o tamanho não dá registros inteiros
  // (o servidor pode estar no meio de um), com o tamanho em bytes: o pedido os diz no fim.
  std::vector<std::pair<std::string, std::uint64_t>> LogsNumeradosPulados;
  // Os arquivos do dia com extensão só de dígitos, mas não três ("log_0914.1", ".0001"), que
  // ficaram de fora: parecem logs numerados e não são.
  std::vector<std::string> NumeradosForaDoPadrao;
  // Os logs que diminuíram enquanto eram lidos neste pedido: o pedido os diz no fim, e a linha de
  // comando sai com um código próprio.
  std::vector<LogEncolhido> LogsEncolhidos;
  // Cada log lido pelo pedido, na ordem, com os registros lidos e as linhas gravadas dele.
  std::vector<LogDoPedido> LogsLidos;

  // Datas dos logs achados pela verificação do ano de lançamento (ListBox3), "DD/MM/YYYY".
  std::vector<std::string> DatasLogs;

  // O CNPJ de cada empresa já lido neste pedido (o arquivo da empresa não muda durante ele).
  // Procurado pela vista do campo, sem montar um texto a cada registro.
  std::map<std::string, std::string, std::less<>> CnpjPorEmpresa;

  // Só o inspetor e o resumo passam um; a conversão roda sem rastro (rastro_conversao.h).
  RastroConversao* rastro = nullptr;
};

}  // namespace quiramo
