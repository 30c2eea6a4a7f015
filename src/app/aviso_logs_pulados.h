#pragma once

namespace quiramo {

struct AndamentoPedido;
struct Servicos;

// Os logs numerados que o pedido deixou de fora porque o tamanho deles não dá registros inteiros
// (o servidor pode estar no meio de um), um aviso por log, com o caminho e o tamanho: 600 linhas
// de um dia de 800 não podem passar pelo dia inteiro. A conversão, o resumo do dia e a procura
// deixam de fora os mesmos logs e dizem o mesmo; `fora_de` é de onde o log ficou fora.
inline constexpr const char* kForaDoConvertido = "do arquivo convertido";
void AvisaLogsNumeradosPulados(const AndamentoPedido& andamento, const Servicos& servicos,
                               const char* fora_de = kForaDoConvertido);

}  // namespace quiramo
