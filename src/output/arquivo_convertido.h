#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "estado/gravador_saida.h"
#include "estado/saida_linhas.h"
#include "platform/arquivos.h"
#include "platform/trava_arquivo.h"

namespace quiramo {

// O arquivo convertido de um pedido, do começo ao fim: a reserva do nome final entre os processos
// (".<nome>.trava" ao lado dele), o temporário na mesma pasta (".<nome>.<processo>-<n>.tmp"), para
// onde as linhas vão até a etapa final, o gravador que as junta em blocos e a contagem delas. Um
// dispositivo ou uma fila no nome final recebe as linhas direto, sem temporário.
//
// O nome final só muda em Conclui, de uma vez: quem importa o arquivo (ou um processo morto no
// meio) nunca vê um arquivo cortado num fim de linha limpo que parece inteiro. Qualquer outro fim
// (uma gravação que falha, Abandona, o objeto que sai de escopo num retorno antecipado ou num
// erro) apaga o temporário e solta a reserva, e o que já estava no nome final fica como estava.
class ArquivoConvertido : public SaidaLinhas {
 public:
  enum class ResultadoReserva { Reservado, Ocupado, Falhou };
  enum class ResultadoCriacao { Criado, NaoCriado, DispositivoNaoAbre };
  enum class ResultadoConclusao {
    NoLugar,     // as linhas estão no nome final (ou já foram ao dispositivo)
    Vazio,       // nenhuma linha: só o temporário sumiu
    Descartado,  // pedido com `descarta`: o temporário sumiu com as linhas
    Falhou,      // a entrega, o disco ou a troca falhou: o temporário sumiu
  };

  // `caminho` é o nome final como o pedido o escreveu (pasta e nome); `gravadores`, quando há,
  // envolve o gravador do arquivo (um teste que falha depois de N bytes).
  explicit ArquivoConvertido(std::string caminho, EscolhaGravador* gravadores = nullptr);
  ~ArquivoConvertido() override;
  ArquivoConvertido(const ArquivoConvertido&) = delete;
  ArquivoConvertido& operator=(const ArquivoConvertido&) = delete;

  // Reserva o nome final para este pedido (nenhuma outra conversão grava o mesmo enquanto a
  // reserva dura) e apaga os temporários que uma conversão morta deixou ao lado dele. Falhou
  // quando a trava não pôde ser criada (a pasta não existe ou não pode ser escrita).
  ResultadoReserva Reserva();
  // Cria o temporário, ou abre o dispositivo ou a fila que está no nome final (uma fila sem
  // leitor espera por ele até a parada ser pedida, platform/parada.h). Uma pasta com o nome do
  // arquivo não seria trocada no fim: NaoCriado.
  ResultadoCriacao Cria();

  // Acrescenta `linha` (já com CRLF). false quando a gravação falhou, e então o arquivo já foi
  // abandonado (Abandona): nenhuma linha a mais deste pedido tem onde ficar.
  bool Grava(std::string_view linha) override;

  // A etapa final: entrega o que o gravador guarda, força o temporário ao disco, fecha e o põe no
  // nome final; um arquivo sem linhas, ou `descarta`, só apaga o temporário. Em todo caso a
  // reserva sai antes de voltar. Um arquivo que já não está aberto (uma gravação falhou) dá
  // Falhou.
  ResultadoConclusao Conclui(bool descarta);
  // Apaga o temporário e solta a reserva; o nome final fica como estava. Pode ser chamado mais de
  // uma vez, e o destrutor o chama.
  void Abandona();

  const std::string& Caminho() const { return caminho_; }
  // As linhas que o gravador aceitou.
  int Linhas() const { return linhas_; }
  // Criado e ainda recebendo linhas: nenhuma gravação falhou e ele não foi concluído nem
  // abandonado.
  bool Aberto() const;

 private:
  bool CriaTemporario();
  GravadorSaida& Gravador();
  // Entrega o bloco do gravador, força o temporário ao disco e fecha; false quando algo falhou.
  bool Fecha();

  std::string caminho_;
  EscolhaGravador* gravadores_;
  std::optional<TravaArquivo> trava_;
  // Vazio quando as linhas vão direto ao nome final (um dispositivo, que não se troca).
  std::string temporario_;
  std::optional<Arquivo> arquivo_;
  // Nasce com a primeira linha do pedido.
  std::unique_ptr<GravadorSaida> gravador_;
  int linhas_ = 0;
};

}  // namespace quiramo
