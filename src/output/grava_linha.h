#pragma once

#include <string_view>

namespace quiramo {

struct EstadoExecucao;
struct Servicos;

// A gravação no arquivo convertido, comum às duas linhas.
//
// Uma falha de gravação mostra "Problemas ao gravar no arquivo [<ArqConvertido>]." (ícone de
// erro), fecha e apaga o arquivo convertido e zera BytesLidos e QtdeRegistros, o que encerra a
// execução sobre o log corrente. Um arquivo pela metade nunca fica para trás.

// Acrescenta `linha` (já com CRLF) ao arquivo convertido; false quando a gravação falhou.
bool GravaLinhaConvertida(EstadoExecucao& exec, const Servicos& servicos, std::string_view linha);

// Fecha o arquivo convertido no fim do pedido. Como Arquivo guarda as gravações num buffer, um
// erro pode aparecer só aqui: então o caminho de falha acima é seguido e a resposta é false.
// Sem arquivo aberto não há o que fechar: true.
bool FechaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos);

}  // namespace quiramo
