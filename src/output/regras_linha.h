#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Referencias;
struct RegistroCorrente;
struct Servicos;

// As regras que a linha padrão e a linha Stone têm em comum.

// O começo das duas linhas: esvazia CamposTransacao e o modo de entrada decidido, valida o
// registro (um inválido só segue com DesprezaRegInvalido desligado), aplica o filtro de empresa
// da configuração a `empresa_lida` e conta o registro. false quando o registro não vira linha.
bool ComecaLinha(const OpcoesPedido& opcoes, EstadoExecucao& exec, RegistroCorrente& atual,
                 std::string_view empresa_lida);

// ExtraiEmpresa, ExtraiNsu e ExtraiDocumento, nesta ordem e sempre os três (cada campo fica
// com seu texto ou sua marca); true quando os três responderam true.
bool ValidaRegistro(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                    RegistroCorrente& atual);
// O filtro de empresa da configuração sobre o código lido do registro (no máximo 8 caracteres).
bool EmpresaAceita(const OpcoesPedido& opcoes, std::string_view empresa_lida);
// O filtro de saída: EmpresaFiltro vazio ou igual a `empresa`.
bool LinhaDaEmpresaFiltro(const EstadoExecucao& exec, const RegistroCorrente& atual);

// "DD/MM", ou "DD/MM/AAAA" com IncluirAnoLancamento, a partir de um texto MMDD. As posições
// que um texto curto não tem ficam em branco.
std::string MontaDataTrn(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                         const Servicos& servicos, std::string_view mmdd);
// Os caracteres 7-10 de DataMovimento (até 2 parâmetros) ou de DataLancamento (mais de 2), de
// DataInicial quando a escolhida está vazia; o ano de hoje quando eles não são quatro dígitos.
std::string AnoLancamento(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                          const Servicos& servicos);

// A coluna das parcelas: "0" à frente até 2 caracteres, os 2 primeiros, "00" vira "01".
std::string ParcelasDaColuna(std::string_view lidas);
// A largura fixa da coluna do produto: 20 com AumentaTamNomeProduto 1, senão 11.
std::size_t LarguraNomeProduto(const OpcoesPedido& opcoes);
// A autorização vazia vira "000000" só na forma de largura fixa.
std::string AutorizacaoDaColuna(std::string_view autorizacao, bool separadores);

// A coluna da rede autorizadora (parâmetro 8) e a do CNPJ (parâmetro 12).
bool ColunaRedeEscrita(const OpcoesPedido& opcoes);
bool ColunaCnpjEscrita(const OpcoesPedido& opcoes);
// O parâmetro 4 pede a coluna de cancelamento da forma de largura fixa (lista de campos
// adicionais vazia).
bool ColunaCancelamentoPedida(const OpcoesPedido& opcoes);

// Acrescenta a `linha` os campos adicionais da lista escolhida, em ordem, cada um por
// AcrescentaTextoAdicional.
void AcrescentaCamposAdicionais(std::string& linha, const Referencias& ref,
                                const RegistroCorrente& atual, bool separadores,
                                std::string_view fim_separado);

}  // namespace quiramo
