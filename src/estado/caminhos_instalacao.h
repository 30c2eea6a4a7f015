#pragma once

#include <string>

namespace quiramo {

// Os caminhos da instalação do servidor TEF, derivados uma vez no início da pasta atual.
// Nenhum caminho é cortado em 100 ou 255 caracteres: um caminho cortado apontaria para lugar
// nenhum.
struct CaminhosInstalacao {
  std::string DirRaiz;        // a pasta-mãe da pasta atual, com separador final
  std::string DirConfig;      // DirRaiz + "config", sem separador final
  std::string ArqComunic;     // DirConfig + "\COMUNIC.cnf"
  std::string PastaLog;       // DirRaiz + "log"
  std::string PastaLogAno;    // DirRaiz + "LOG" (verificação do ano de lançamento)
  std::string PastaEmpresas;  // DirRaiz + "Log\empresas\", com separador final
  // As pastas de empresa da verificação do ano de lançamento: "\kavor\log\empresas" da unidade
  // atual, fixo (no Linux, /kavor/log/empresas). Os testes apontam para outro lugar.
  std::string PastaEmpresasAno;
};

}  // namespace quiramo
