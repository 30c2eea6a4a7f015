#pragma once

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Referencias;
struct RegistroCorrente;
struct Servicos;

// A linha Stone do arquivo convertido.

// Como MontaLinha, para o registro Stone corrente; false quando a gravação falhou.
bool MontaLinhaStone(const Referencias& ref, const OpcoesPedido& opcoes, EstadoExecucao& exec,
                     RegistroCorrente& atual, const Servicos& servicos);
// nome_produto := st_nome_produto, no máximo 21 caracteres.
void TrataNomeProduto(RegistroCorrente& atual);

}  // namespace quiramo
