#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct Contexto;

// Os extratores: cada um lê um campo do registro corrente, confere seus caracteres e grava
// seu campo de CamposTransacao (ou a marca de inválido).

bool ExtraiEmpresa(Contexto& ctx);
bool ExtraiHora(Contexto& ctx);
bool ExtraiNsu(Contexto& ctx);
bool ExtraiTerminal(Contexto& ctx);
bool ExtraiAutorizacao(Contexto& ctx);
bool ExtraiTaxaServico(Contexto& ctx);
bool ExtraiDocCancel(Contexto& ctx);
bool ExtraiDocumento(Contexto& ctx);
bool ExtraiNsuHost(Contexto& ctx);
bool ExtraiIndicador(Contexto& ctx);
bool ExtraiValor(Contexto& ctx);
bool ExtraiParcelas(Contexto& ctx);
// Stone.
void ExtraiNomeTrnStone(Contexto& ctx);
void ExtraiNsuHostStone(Contexto& ctx);
void ExtraiCartaoStone(Contexto& ctx);
void ExtraiValorStone(Contexto& ctx);
// O texto sem nenhum branco.
std::string RetiraEspacos(std::string_view texto);

}  // namespace quiramo
