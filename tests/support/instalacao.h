#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "estado/registro_log.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {

// Uma instalação pequena do servidor TEF numa pasta temporária:
//
//   <tmp>/kavor/           DirRaiz
//   <tmp>/kavor/conv/      a pasta do programa (pasta atual do processo)
//   <tmp>/kavor/config/    configuração, arquivos de empresa, INIs de referência
//   <tmp>/kavor/log/       logs e extensões do dia (pasta principal)
//   <tmp>/kavor/log/empresas/<código>/   logs de cada empresa
//
// Os caminhos relativos usam "/"; o programa acha "Log/empresas" e "LOG" sem levar em conta a
// caixa das letras, como a instalação os nomeia.
class InstalacaoTeste {
 public:
  InstalacaoTeste();

  // DirRaiz, com separador final.
  std::string Raiz() const;
  std::string PastaPrograma() const;
  std::string Caminho(std::string_view relativo) const;

  // Grava bytes quaisquer, criando as pastas que faltam.
  void GravaArquivo(std::string_view relativo, std::string_view bytes) const;
  // Grava um texto INI: cada "\n" vira CRLF; os bytes vão como estão (acentos em Windows-1252,
  // por exemplo "Servi\xe7o").
  void GravaIni(std::string_view relativo, std::string_view texto) const;
  void CriaPasta(std::string_view relativo) const;

  // Um log padrão: o cabeçalho (versão "020") seguido dos registros.
  void GravaLogPadrao(std::string_view relativo, const std::vector<RegistroLog>& registros,
                      std::string_view versao = "020") const;
  void GravaLogStone(std::string_view relativo,
                     const std::vector<RegistroLogStone>& registros) const;

  // config/COMUNIC.cnf: cabeçalho de 2 bytes e registros de 130 bytes (tipo, texto).
  void GravaComunic(const std::vector<std::pair<std::uint16_t, std::string>>& registros) const;
  // config/<empresa>.cnf com `area_cnpj` nos bytes 610-624.
  void GravaEmpresa(std::string_view empresa, std::string_view area_cnpj) const;

  std::string Le(std::string_view relativo) const;
  bool Existe(std::string_view relativo) const;

 private:
  PastaTemporaria pasta_;
  std::string raiz_;
};

// Roda `preparo` (quando há) sobre a instalação e a devolve: os testes das janelas gravam INIs e
// logs antes de a janela existir, na ordem em que os membros nascem.
const InstalacaoTeste& Preparada(const InstalacaoTeste& instalacao,
                                 const std::function<void(const InstalacaoTeste&)>& preparo);

// Bytes de um arquivo inteiro, para conferências.
std::string LeArquivoInteiro(const std::string& caminho);

// Um arquivo de registros de tamanho fixo (por exemplo uma extensão de rede), com um cabeçalho
// opcional à frente que não desloca os registros: o registro n começa em n × tamanho.
class ArquivoRegistros {
 public:
  explicit ArquivoRegistros(std::size_t tamanho_registro) : tamanho_(tamanho_registro) {}

  // O registro n, criado com zeros quando ainda não existe.
  std::span<std::uint8_t> Registro(std::size_t n);
  // Os primeiros bytes do arquivo (dentro do registro 0).
  std::span<std::uint8_t> Inicio(std::size_t bytes);
  std::string Bytes() const { return std::string(dados_.begin(), dados_.end()); }

 private:
  std::size_t tamanho_;
  std::vector<std::uint8_t> dados_;
};

}  // namespace quiramo::teste
