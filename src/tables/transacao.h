#pragma once

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Nomes de transação do layout padrão.

// atual.campos.nome_trn pelo código da transação e suas regras; "TRN NOVA" quando o código é
// desconhecido.
void TrataTransacao(const EstadoExecucao& exec, RegistroCorrente& atual);
// O teste do código 21.
bool EhConsultaOnline(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
