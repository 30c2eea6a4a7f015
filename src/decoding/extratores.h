#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

struct OpcoesPedido;
class RastroConversao;
struct RegistroCorrente;

// Os extratores: cada um lê um campo do registro corrente, confere seus caracteres e grava
// seu campo de CamposTransacao (ou a marca de inválido); true quando o campo é válido. Cada um
// diz abaixo o que lê (o campo do registro padrão e, entre parênteses, o do Stone quando
// ModoStone troca a fonte; "até N" é o máximo de caracteres até o primeiro NUL) e o que grava.

// cod_empresa (st_empresa no Stone), até 9: `empresa`; válida só com 8 letras ou dígitos.
bool ExtraiEmpresa(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// hora_local (st_hora), até 7 dígitos: `hora` como "hh:mm:ss", brancos onde falta dígito.
bool ExtraiHora(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// nsu_tef (st_nsu_tef), até 7 dígitos: `nsu` como lido; false também quando tem menos de 6.
bool ExtraiNsu(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// cod_terminal (st_terminal), até 9: `terminal`, só caracteres de identificador.
bool ExtraiTerminal(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// cod_autorizacao (st_autorizacao), até 7: `autorizacao`, sem conferência; na rede CardSE
// AutorizacaoCardSE a troca depois pela do arquivo de extensão.
bool ExtraiAutorizacao(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// Bytes 93 a 138, só na rede 122 fora do código 64: `taxa_servico` como valor; senão vazia.
bool ExtraiTaxaServico(RegistroCorrente& atual);
// doc_cancel, até 10 (na rede 207 os bytes 90 a 101): `doc_cancelamento`, letras e dígitos.
bool ExtraiDocCancel(RegistroCorrente& atual);
// cod_documento, até 16 (st_documento, até 33): `documento`, letras e dígitos.
bool ExtraiDocumento(const OpcoesPedido& opcoes, RegistroCorrente& atual);
// nsu_host, até 10, ou a área da rede (até 12) nas redes da tabela: `nsu_autorizador`, dígitos.
bool ExtraiNsuHost(RegistroCorrente& atual);
// cod_indicador, 1 caractere: `indicador`, sem conferência.
bool ExtraiIndicador(RegistroCorrente& atual);
// valor, até 13 dígitos em centavos: `valor_txt` como 1.234,56 (vazio quando inválido ou zero).
bool ExtraiValor(RegistroCorrente& atual);
// num_parcelas, até 3 dígitos: `parcelas`, vazio para 0 e "??" quando não é número.
bool ExtraiParcelas(RegistroCorrente& atual);
// Stone.
// st_cod_trn (u16), st_ind_parcelado e st_parcelas: `nome_trn` da tabela Stone, ou "TRN NOVA".
void ExtraiNomeTrnStone(RastroConversao* rastro, RegistroCorrente& atual);
// st_nsu_host, até 21: `nsu_host_stone`, sem conferência.
void ExtraiNsuHostStone(RegistroCorrente& atual);
// st_cartao, até 20: `cartao_stone`, sem conferência.
void ExtraiCartaoStone(RegistroCorrente& atual);
// st_valor, até 13, em centavos: `valor_stone` como 1.234,56.
void ExtraiValorStone(RegistroCorrente& atual);
// O texto sem nenhum branco.
std::string RetiraEspacos(std::string_view texto);

// Por que o extrator do campo `campo` (o nome do campo de CamposTransacao) dá o registro corrente
// por inválido, lido da mesma fonte e com a mesma regra; vazio quando ele é válido ou não é
// conferido aqui (decoding/motivo_invalido.h).
std::optional<std::string> MotivoDoExtratorInvalido(std::string_view campo,
                                                    const OpcoesPedido& opcoes,
                                                    const RegistroCorrente& atual);

}  // namespace quiramo
