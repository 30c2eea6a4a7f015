#pragma once

#include <string>

namespace quiramo {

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
};

}  // namespace quiramo
