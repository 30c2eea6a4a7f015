#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct RegistroCorrente;

// Os extratores: cada um lê um campo do registro corrente, confere seus caracteres e grava
// seu campo de CamposTransacao (ou a marca de inválido).

bool ExtraiEmpresa(const OpcoesPedido& opcoes, RegistroCorrente& atual);
bool ExtraiHora(const OpcoesPedido& opcoes, RegistroCorrente& atual);
bool ExtraiNsu(const OpcoesPedido& opcoes, RegistroCorrente& atual);
bool ExtraiTerminal(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// O código de autorização do log; o da rede CardSE, que vem do arquivo de extensão, é trocado
// depois por AutorizacaoCardSE.
bool ExtraiAutorizacao(const OpcoesPedido& opcoes, RegistroCorrente& atual);
bool ExtraiTaxaServico(RegistroCorrente& atual);
bool ExtraiDocCancel(RegistroCorrente& atual);
bool ExtraiDocumento(const OpcoesPedido& opcoes, RegistroCorrente& atual);
bool ExtraiNsuHost(RegistroCorrente& atual);
bool ExtraiIndicador(RegistroCorrente& atual);
bool ExtraiValor(RegistroCorrente& atual);
bool ExtraiParcelas(RegistroCorrente& atual);
// Stone.
void ExtraiNomeTrnStone(const EstadoExecucao& exec, RegistroCorrente& atual);
void ExtraiNsuHostStone(RegistroCorrente& atual);
void ExtraiCartaoStone(RegistroCorrente& atual);
void ExtraiValorStone(RegistroCorrente& atual);
// O texto sem nenhum branco.
std::string RetiraEspacos(std::string_view texto);

}  // namespace quiramo
