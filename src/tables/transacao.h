#pragma once

namespace quiramo {

struct ContextoRegistro;
struct RegistroCorrente;
struct ValoresTrabalho;

// Nomes de transação do layout padrão.

// atual.campos.nome_trn pelo código da transação e suas regras; "TRN NOVA" quando o código é
// desconhecido. true quando o nome saiu só dos bytes do registro, do indicador e do sufixo do
// modo de entrada: nenhuma regra leu arquivo de extensão nem gravou outro campo.
bool TrataTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual);
// O mesmo com os valores das extensões já dados, sem ler os arquivos de cada rede.
bool TrataTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual,
                    const ValoresTrabalho& valores);
// O teste do código 21.
bool EhConsultaOnline(const RegistroCorrente& atual);

}  // namespace quiramo
