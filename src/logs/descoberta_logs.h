#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiramo {

struct Referencias;
struct Servicos;

// O ano de cada log da instalação. O nome do log só tem mês e dia (log_MMDD.ext); o ano vem da
// data de modificação do arquivo, corrigida quando põe o dia longe demais no futuro.

// Os padrões dos logs que entram na verificação: o diário e os numerados de extensão 0 a 7.
inline constexpr const char* kPadroesLogsAno =
    "log_*.dat;log_*.0*;log_*.1*;log_*.2*;log_*.3*;log_*.4*;log_*.5*;log_*.6*;log_*.7*";

// As datas dos logs ("DD/MM/YYYY", na ordem achada: a lista ListBox3) de PastaLogAno e, sem
// repetir datas, das pastas de PastaEmpresasAno.
std::vector<std::string> VerificaAnoLancamento(const Referencias& ref, const Servicos& servicos);

// Os arquivos de `pasta` que casam com kPadroesLogsAno, na ordem da listagem.
std::vector<std::string> ListaLogsAno(const std::string& pasta);

// Tira de `nomes` (arquivos de `pasta`) cada nome cuja parte MMDD não é uma data válida; o 29
// de fevereiro vale só num log modificado em ano bissexto.
void Trata_arquivos_da_log(const std::string& pasta, std::vector<std::string>& nomes);

// `data` ("DD/MM/YYYY") no ano `ano` − 1 quando cai mais de 90 dias depois de hoje; vazio
// quando `data` não é uma data válida.
std::optional<std::string> CorrigeAnoLog(const Servicos& servicos, const std::string& data,
                                         int ano);

bool IsLeapYear(int ano);

}  // namespace quiramo
