#pragma once

namespace quiramo {

struct Contexto;

// Depois de um pedido da linha de comando que não gravou linha nenhuma, diz ao terminal por quê:
// a pasta de logs não existe (o programa foi chamado de fora da pasta conv), nenhum log do pedido
// foi achado, ou os logs achados não deram registro nenhum (por exemplo pelo filtro da empresa).
void AvisaNadaConvertido(Contexto& ctx);

}  // namespace quiramo
