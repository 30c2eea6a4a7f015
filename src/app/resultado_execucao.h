#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "estado/andamento_pedido.h"

namespace quiramo {

// Um log que não rende ao menos dois registros aceitos não conta como convertido.
inline constexpr int kMinimoRegistrosAceitos = 2;

// Como terminou uma execução sobre um log (Gera_txt, Gera_txt_Stone), com as contas dela: quem a
// chamou decide o que dizer ao usuário e se o pedido segue.
struct ResultadoExecucao {
  enum class Fim {
    Convertido,       // lido até o fim, com ao menos dois registros aceitos
    PoucosRegistros,  // lido até o fim, com menos de dois (um log só com o cabeçalho, por exemplo)
    Encolheu,         // lido até o fim, mas o log diminuiu no meio da leitura (`encolhido`)
    NaoAbriu,         // o log não abriu
    ErroNaAbertura,        // um erro inesperado no meio da abertura do log Stone
    ConfiguracaoInvalida,  // a instalação não deixa converter: `motivo` diz por quê
    GravacaoFalhou,        // uma linha não pôde ser gravada, e a leitura parou nela
    // O sistema devolveu um erro no meio da leitura do log (um disco ou uma pasta da rede que
    // falha): os registros dali em diante não foram lidos, e o log não acabou nem diminuiu.
    ErroDeLeitura,
    Parado,  // a parada foi pedida (Ctrl+C, término) no meio do log
  };
  Fim fim = Fim::NaoAbriu;
  long long lidos = 0;  // registros lidos depois do cabeçalho
  int aceitos = 0;      // os que o montador da linha aceitou (validade e filtro de empresa)
  int linhas = 0;       // as linhas gravadas deles
  // Os bytes de um registro incompleto no fim que a leitura deixou de fora: o registro que o
  // servidor ainda está gravando.
  std::uint64_t sobra = 0;
  std::optional<LogEncolhido> encolhido;  // com Encolheu: o caminho e os tamanhos
  std::string motivo;                     // com ConfiguracaoInvalida

  // O log foi lido até o fim (tenha ou não diminuído no meio).
  bool LidoAteOFim() const {
    return fim == Fim::Convertido || fim == Fim::PoucosRegistros || fim == Fim::Encolheu;
  }
  // Dois registros aceitos: o que um log diário precisa para que a pasta dele siga no dia.
  bool RendeuDois() const { return aceitos >= kMinimoRegistrosAceitos; }
};

}  // namespace quiramo
