#pragma once

#include <string>

#include "estado/configuracao.h"

namespace quiramo {

struct OpcoesPedido;
struct Referencias;

struct CaminhosInstalacao;

// Os valores dos controles do diálogo de configuração, na ordem em que as chaves são gravadas.
// O diálogo só preenche esta estrutura; GravaArqConfiguracao faz o resto.
struct ValoresDialogoConfiguracao {
  std::string PathArqDestino;
  bool IncluirSeparadores = false;
  std::string Empresa;
  bool IncluirAnoLancamento = false;
  bool DesprezaRegInvalido = false;
  int DataRedeLocal = 0;
  bool IncluirRedeAutoriz = false;
  bool IncluirCNPJ = false;
  bool Nsu_host_tam12 = false;
  bool GerarAutomaticamente = false;
  bool GerarAutomaticamenteStone = false;
  std::string Horario;     // gravado nas duas chaves de horário
  bool RedeStone = false;  // Rede_Especifica "265"
};

// Carrega Configuracao.ini em opcoes.config; false quando o arquivo não foi achado.
bool LeArqConfiguracao(const Referencias& ref, OpcoesPedido& opcoes);
// DirConfig + "\Configuracao.ini".
std::string CaminhoConfiguracao(const CaminhosInstalacao& caminhos);
// false quando Configuracao.ini existe mas não se deixa ler (em UTF-16, travado, sem
// permissão): LeArqConfiguracao o achou e não leu chave nenhuma.
bool ConfiguracaoLegivel(const CaminhosInstalacao& caminhos);
// Grava os valores do diálogo em Configuracao.ini, na ordem das chaves, removendo os pares
// automáticos desligados; não toca em opcoes.config. false quando o arquivo não pôde ser gravado
// (a pasta config não existe, o arquivo está travado): o anterior fica como estava.
bool GravaArqConfiguracao(const Referencias& ref, const ValoresDialogoConfiguracao& valores);

}  // namespace quiramo
