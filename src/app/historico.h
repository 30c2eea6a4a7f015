#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "estado/historico_execucoes.h"
#include "platform/mensagens.h"

namespace quiramo {

// O histórico das conversões: uma linha por pedido, de todas as origens (janela, relógio, linha de
// comando), num arquivo fora da instalação (platform/historico_arquivo.h).
//
// O arquivo é texto separado por tabulações, em UTF-8, com uma linha de cabeçalho no começo de cada
// arquivo: uma planilha o importa como tabela e um coletor de logs o lê como TSV, e cada campo fica
// numa linha só (tabulações e fins de linha dentro de um campo viram brancos). As datas vão como
// "2026-09-14 06:00:00", a forma que as planilhas e os coletores reconhecem e que se ordena como
// texto.

// O cabeçalho, com o fim de linha, em UTF-8.
std::string CabecalhoHistorico();
// A linha de um pedido, com o fim de linha, em UTF-8.
std::string LinhaHistorico(const ExecucaoConcluida& execucao);
// Os pedidos do texto de um ou mais arquivos do histórico (UTF-8), na ordem. As colunas são achadas
// pelo cabeçalho que vem antes delas; uma linha que não se lê fica de fora.
std::vector<ExecucaoConcluida> LeExecucoes(std::string_view texto);

// Os últimos `quantos` pedidos do histórico da `pasta`, o mais antigo primeiro.
std::vector<ExecucaoConcluida> UltimasExecucoes(const std::string& pasta, std::size_t quantos);

// Um pedido como uma pessoa o lê (o que `quiramo --historico` mostra), em Windows-1252, com uma
// linha para o pedido, uma para o resultado, uma para cada log e uma para as mensagens.
std::string TextoExecucao(const ExecucaoConcluida& execucao);

// Os avisos de quem mostra o histórico (`quiramo --historico`, a janela "Histórico"): o ambiente
// não diz onde ele fica, ou o arquivo `arquivo` ainda não tem conversão nenhuma.
std::string AvisoSemPastaDoHistorico();
std::string AvisoHistoricoVazio(const std::string& arquivo);

// O histórico no arquivo da pasta dada (em geral PastaDoHistorico()). Um pedido que não pode ser
// registrado (a pasta não pode ser criada, o disco está cheio, a pasta fica dentro da instalação)
// não muda nada no pedido: a falha é dita uma vez só, em `avisos`, e os pedidos seguintes tentam de
// novo em silêncio.
class HistoricoEmArquivo : public HistoricoExecucoes {
 public:
  HistoricoEmArquivo(SaidaMensagens& avisos, std::optional<std::string> pasta);

  void Registra(const ExecucaoConcluida& execucao, const CaminhosInstalacao& instalacao) override;

 private:
  void Avisa(const std::string& texto);

  SaidaMensagens& avisos_;
  std::optional<std::string> pasta_;
  bool avisou_ = false;
};

}  // namespace quiramo
