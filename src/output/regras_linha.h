#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "estado/campo_texto.h"
#include "estado/colunas_adicionais.h"
#include "output/colunas_linha.h"

namespace quiramo {

struct CamposTransacao;
struct ContextoPedido;
struct OpcoesPedido;
struct PedidoConversao;
class RastroConversao;
struct Referencias;
struct RegistroCorrente;
struct Servicos;

// As regras que a linha padrão e a linha Stone têm em comum.

// O começo das duas linhas: esvazia CamposTransacao e o modo de entrada decidido, valida o
// registro (um inválido só segue com DesprezaRegInvalido desligado), aplica o filtro de empresa
// da configuração a `empresa_lida` e conta o registro (c.log.QtdeRegistros). false quando o
// registro não vira linha.
bool ComecaLinha(const ContextoPedido& c, RegistroCorrente& atual, std::string_view empresa_lida);

// ExtraiEmpresa, ExtraiNsu e ExtraiDocumento, nesta ordem e sempre os três (cada campo fica
// com seu texto ou sua marca); true quando os três responderam true.
bool ValidaRegistro(const OpcoesPedido& opcoes, RastroConversao* rastro, RegistroCorrente& atual);
// O filtro de empresa da configuração sobre o código lido do registro (no máximo 8 caracteres).
bool EmpresaAceita(const OpcoesPedido& opcoes, std::string_view empresa_lida);
// O filtro de saída: EmpresaFiltro vazio ou igual a `empresa`.
bool LinhaDaEmpresaFiltro(const PedidoConversao& pedido, const RegistroCorrente& atual);

// "DD/MM", ou "DD/MM/AAAA" com IncluirAnoLancamento, a partir de um texto MMDD, escrito em
// `data`. As posições que um texto curto não tem ficam em branco.
void MontaDataTrn(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                  const Servicos& servicos, std::string_view mmdd, CampoTexto<10>& data);
// O mesmo como texto, para quem não escreve num campo.
std::string MontaDataTrn(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                         const Servicos& servicos, std::string_view mmdd);
// O ano de DataMovimento (até 2 parâmetros) ou de DataLancamento (mais de 2), o de DataInicial
// quando a escolhida não há; o ano de hoje quando nenhuma das duas há (um pedido da linha de
// comando, que dá só o mês e o dia).
CampoTexto<4> AnoLancamento(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                            const Servicos& servicos);

// A coluna das parcelas: "0" à frente até 2 caracteres, os 2 primeiros, "00" vira "01".
CampoTexto<2> ParcelasDaColuna(std::string_view lidas);
// A largura fixa da coluna do produto: 20 com AumentaTamNomeProduto 1 (LogCorrente), senão 11.
std::size_t LarguraNomeProduto(int aumenta_tam_nome_produto);
// A autorização vazia vira "000000" só na forma de largura fixa. A vista é `autorizacao` ou
// um texto constante.
std::string_view AutorizacaoDaColuna(std::string_view autorizacao, bool separadores);

// A coluna da rede autorizadora (parâmetro 8) e a do CNPJ (parâmetro 12).
bool ColunaRedeEscrita(const OpcoesPedido& opcoes);
bool ColunaCnpjEscrita(const OpcoesPedido& opcoes);
// O parâmetro 4 pede a coluna de cancelamento da forma de largura fixa (lista de campos
// adicionais vazia).
bool ColunaCancelamentoPedida(const OpcoesPedido& opcoes);

// Acrescenta a `linha` os campos adicionais da lista escolhida, em ordem, cada um por
// AcrescentaTextoAdicional, resolvendo os nomes a cada linha (a linha Stone).
void AcrescentaCamposAdicionais(std::string& linha, const Referencias& ref,
                                const RegistroCorrente& atual, bool separadores,
                                std::string_view fim_separado);

// A linha padrão resolve os nomes da lista uma vez, quando o log começa: a lista só muda entre
// dois pedidos (o diálogo grava Converte.ini e o pedido seguinte a relê).
void PreparaColunasAdicionais(const Referencias& ref, ColunasAdicionais& colunas);
// Uma coluna adicional da linha padrão: o valor do campo entre aspas seguido de ";" e, na largura
// fixa, a largura e o enchimento dele (que valem também para a coluna de cancelamento do
// parâmetro 4).
Coluna ColunaAdicional(const CamposTransacao& campos, CampoAdicional campo);
// Acrescenta a `colunas` as colunas adicionais escolhidas, na ordem; devolve as que não couberam,
// que vão para a linha depois das outras por AcrescentaColunasAdicionais.
std::span<const CampoAdicional> ColunasAdicionaisNaLinha(ColunasLinha& colunas,
                                                         const ColunasAdicionais& escolhidas,
                                                         const CamposTransacao& campos);
void AcrescentaColunasAdicionais(std::string& linha, std::span<const CampoAdicional> escolhidas,
                                 const CamposTransacao& campos, bool separadores);

}  // namespace quiramo
