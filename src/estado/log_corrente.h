#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "estado/colunas_adicionais.h"
#include "platform/arquivos.h"
#include "platform/leitura_posicionada.h"
#include "platform/medidor_progresso.h"

namespace quiramo {

// Um arquivo de extensão do dia, como a listagem da pasta do log o achou quando o log começou.
struct ArquivoExtensaoDoLog {
  std::string caminho;  // com a grafia do disco quando presente
  bool presente = false;
  NomeNoSistema no_sistema;  // quando presente, o nome como a pasta do log o abre
};

// O log que uma execução (Gera_txt, Gera_txt_Stone) lê agora. O condutor dá o caminho, o dia e a
// parte do medidor; a execução abre o log, prepara o resto no começo e o fecha no fim, e tudo vale
// só até o log seguinte.
struct LogCorrente {
  std::string ArqLogAtual;
  std::string DiaLog;       // MMDD do dia do log
  FaixaProgresso FaixaLog;  // a parte do medidor do log, dentro do pedido inteiro
  std::optional<Arquivo> HandleArqLog;
  std::size_t TamRegistro = 0;
  std::uint64_t TamArqLog = 0;
  // Os registros que o montador da linha aceitou (validade e filtro de empresa).
  int QtdeRegistros = 0;
  // De Converte.ini, lido no começo de cada execução: 1 alarga a coluna do produto da largura
  // fixa de 11 para 20.
  int AumentaTamNomeProduto = 0;
  // Os arquivos de extensão do dia na pasta do log, de todas as redes que os têm, e a pasta de
  // onde são abertos (ResolveExtensoesDoLog).
  PastaLeitura PastaExtensoes;
  std::vector<ArquivoExtensaoDoLog> ExtensoesDoLog;
  // As colunas adicionais de Converte.ini resolvidas para o log (PreparaColunasAdicionais).
  ColunasAdicionais ColunasAdicionaisDoLog;
};

}  // namespace quiramo
