#pragma once

#include <string>

namespace quiramo {

struct Contexto;
struct CaminhosInstalacao;

// As escolhas do usuário lidas de Configuracao.ini (e, na linha de comando, dos parâmetros).
// Antes da primeira leitura toda chave está desligada e todo texto vazio.
struct Configuracao {
  std::string PathArqDestino;
  bool IncluirSeparadores = false;
  std::string Empresa;
  bool IncluirAnoLancamento = false;
  bool DesprezaRegInvalido = false;
  int DataRedeLocal = 0;  // 0 data local, 1 data da rede
  bool IncluirRedeAutoriz = false;
  bool IncluirCNPJ = false;
  bool Nsu_host_tam12 = false;
  bool GerarAutomaticamente = false;
  std::string HorarioAutomatico;
  bool GerarAutomaticamenteStone = false;
  std::string Rede_Especifica;
  bool ModoStone = false;
  int AumentaTamNomeProduto = 0;  // de Converte.ini
};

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

// Carrega Configuracao.ini em ctx.config; false quando o arquivo não foi achado.
bool LeArqConfiguracao(Contexto& ctx);
// DirConfig + "\Configuracao.ini".
std::string CaminhoConfiguracao(const CaminhosInstalacao& caminhos);
// Grava os valores do diálogo em Configuracao.ini, na ordem das chaves, removendo os pares
// automáticos desligados; não toca em ctx.config. false quando o arquivo não pôde ser gravado
// (a pasta config não existe, o arquivo está travado): o anterior fica como estava.
bool GravaArqConfiguracao(Contexto& ctx, const ValoresDialogoConfiguracao& valores);

}  // namespace quiramo
