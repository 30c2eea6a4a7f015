#pragma once

#include <optional>
#include <string>

namespace quiramo {

struct AndamentoPedido;
struct OpcoesPedido;
struct Referencias;
struct Servicos;

// Depois de um pedido da linha de comando que não gravou linha nenhuma, diz ao terminal por quê:
// a pasta de logs não existe (o programa foi chamado de fora da pasta conv), nenhum log do pedido
// foi achado, ou os logs achados não deram registro nenhum (por exemplo pelo filtro da empresa).
void AvisaNadaConvertido(const Referencias& ref, const OpcoesPedido& opcoes,
                         const AndamentoPedido& andamento, const Servicos& servicos);

// Os dois primeiros motivos, depois de uma busca: a pasta de logs que não existe ou nenhum log
// achado. Vazio quando algum log foi achado.
std::optional<std::string> MotivoSemLog(const Referencias& ref, const OpcoesPedido& opcoes,
                                        const AndamentoPedido& andamento, const Servicos& servicos);

}  // namespace quiramo
