#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

// O arquivo do histórico das conversões, fora da instalação: onde ele fica, o acréscimo de uma
// linha e o rodízio por tamanho. O que vai em cada linha é do motor (app/historico.h).

// A pasta do histórico, quando o usuário quer outra que a do sistema.
inline constexpr const char* kVariavelHistorico = "QUIRAMO_HISTORICO";
inline constexpr const char* kNomeHistorico = "historico.log";
// O arquivo que o rodízio deixa: o histórico anterior inteiro, até o próximo rodízio.
inline constexpr const char* kNomeHistoricoAnterior = "historico.1.log";
// Uns dois mil pedidos por arquivo: anos de conversões diárias nos dois, sem que um disco pequeno
// de servidor se encha com eles.
inline constexpr std::uint64_t kLimiteHistorico = 1024 * 1024;
// O fim de linha dos arquivos de texto do sistema, como o Bloco de Notas e os coletores de logs o
// esperam em cada um.
#ifdef _WIN32
inline constexpr const char* kFimDeLinhaHistorico = "\r\n";
#else
inline constexpr const char* kFimDeLinhaHistorico = "\n";
#endif

// A pasta do histórico: a de QUIRAMO_HISTORICO (relativa à pasta atual), senão a pasta de estado do
// usuário (sistema::PastaDeEstado); vazio quando o ambiente não dá nenhuma.
std::optional<std::string> PastaDoHistorico();

// Acrescenta `linha` (bytes prontos, com o fim de linha) ao histórico da `pasta`, criada com as
// pastas que faltam. Quando a linha levaria o arquivo além de `limite` bytes, antes disso, sob uma
// trava entre processos, ele vira kNomeHistoricoAnterior (o anterior some); o arquivo novo começa
// por `cabecalho`, gravado junto com a primeira linha. false quando a linha não foi gravada.
bool AcrescentaAoHistorico(const std::string& pasta, std::string_view cabecalho,
                           std::string_view linha, std::uint64_t limite = kLimiteHistorico);

// Os bytes dos dois arquivos do histórico da `pasta`, o anterior primeiro; um que não existe ou não
// abre fica de fora.
std::string LeHistorico(const std::string& pasta);

}  // namespace quiramo
