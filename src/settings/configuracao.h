#pragma once

#include <string>

#include "estado/configuracao.h"

namespace quiramo {

struct OpcoesPedido;
struct Referencias;

struct CaminhosInstalacao;

// Configuracao.ini, pelas chaves de settings/chaves_configuracao.h.

// Carrega Configuracao.ini em opcoes.config; false quando o arquivo não foi achado (e então só os
// campos com valor de fábrica mudam: a pasta lst, os separadores e o desprezo dos inválidos).
bool LeArqConfiguracao(const Referencias& ref, OpcoesPedido& opcoes);
// DirConfig + "\Configuracao.ini".
std::string CaminhoConfiguracao(const CaminhosInstalacao& caminhos);
// false quando Configuracao.ini existe mas não se deixa ler (em UTF-16, travado, sem
// permissão): LeArqConfiguracao o achou e não leu chave nenhuma.
bool ConfiguracaoLegivel(const CaminhosInstalacao& caminhos);
// Grava `valores` (os do diálogo de configuração) em Configuracao.ini, na ordem das chaves,
// removendo os pares automáticos desligados; as chaves e seções alheias ficam. Não toca em
// opcoes.config. false quando o arquivo não pôde ser gravado (a pasta config não existe, o
// arquivo está travado): o anterior fica como estava.
bool GravaArqConfiguracao(const Referencias& ref, const Configuracao& valores);
// Desliga os campos que o programa começa desligados (as chaves de liga e desliga, os
// agendamentos e o modo Stone); os textos e DataRedeLocal ficam.
void DesligaChaves(Configuracao& config);

}  // namespace quiramo
