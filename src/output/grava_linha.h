#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct EstadoExecucao;
struct Servicos;

// A gravação no arquivo convertido, comum às duas linhas, pelo gravador do pedido
// (estado/gravador_saida.h).
//
// Uma falha de gravação mostra "Problemas ao gravar no arquivo [<ArqConvertido>]." (ícone de
// erro), com o que ficou no nome final, e fecha e apaga o temporário do pedido. Um arquivo pela
// metade nunca fica para trás, e o que já estava no nome final fica como estava.

// `texto` seguido do que ficou no nome final de um pedido que não o trocou: " O arquivo anterior
// [<convertido>] ficou como estava." quando há um, " O arquivo [<convertido>] não foi gravado."
// quando não; nada num dispositivo, que recebe as linhas direto.
std::string ComArquivoAnterior(std::string texto, const std::string& convertido);

// Acrescenta `linha` (já com CRLF) ao arquivo convertido; false quando a gravação falhou, e
// então quem lê o log para: nenhuma linha a mais deste pedido tem onde ficar.
bool GravaLinhaConvertida(EstadoExecucao& exec, const Servicos& servicos, std::string_view linha);

// Fecha o arquivo convertido no fim do pedido. Como o gravador junta as linhas em blocos, um
// erro pode aparecer só aqui: então o caminho de falha acima é seguido e a resposta é false.
// Sem arquivo aberto não há o que fechar: true. Uma gravação que desistiu porque a parada foi
// pedida (parada.h) também dá false, sem aviso nem apagar nada: isso fica com quem a atende.
bool FechaArquivoConvertido(EstadoExecucao& exec, const Servicos& servicos);

}  // namespace quiramo
