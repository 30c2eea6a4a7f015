#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estado/extensoes_lidas.h"
#include "extensoes/rastro_extensao.h"

namespace quiramo {

struct ContextoRegistro;
class RastroConversao;
struct RegistroCorrente;

// O passo comum dos leitores dos arquivos de extensão das redes (ext_MMDD.NNN): abrir
// atual.NomeArqExtensao compartilhado (o servidor TEF pode estar gravando nele), ler o
// cabeçalho numa leitura posicionada quando o leitor o usa, escolher o tamanho do registro, ler
// só o registro do log corrente noutra e fechar. Durante a conversão de um registro do log
// (GuardaExtensoesDoRegistro) o registro de extensão de cada leitor é lido uma vez só; nada passa
// de um registro do log ao seguinte: cada registro vê o arquivo como ele está agora.

// O cabeçalho das extensões com versão: só os primeiros 118 bytes interessam.
//
//   desl. tam. conteúdo
//     0    9   data "DD/MM/AA" (dia nos caracteres 1-2, mês nos 4-5)
//     9    5   versão ("0200")
//    39    2   tamanho do registro (u16 little-endian; 0 = o padrão do leitor)
namespace cabecalho_extensao {
inline constexpr std::size_t kTamanho = 118;
inline constexpr std::size_t data = 0;
inline constexpr std::size_t kMaxData = 9;
inline constexpr std::size_t versao = 9;
inline constexpr std::size_t kMaxVersao = 5;
inline constexpr std::size_t tam_registro = 39;
inline constexpr std::string_view kVersaoAceita = "0200";
}  // namespace cabecalho_extensao

struct CabecalhoExtensao {
  std::string data;
  std::string versao;
  std::uint16_t tam_registro = 0;
};

// Lê os campos do cabeçalho; bytes que faltam contam como zero.
CabecalhoExtensao LeCabecalhoExtensao(std::span<const std::uint8_t> bytes);

// O cabeçalho só vale para o dia do log (MMDD) e para a versão "0200"; um arquivo de outro dia
// que ficou na pasta tem outro layout e não pode ditar o tamanho.
bool CabecalhoValeParaDia(const CabecalhoExtensao& cabecalho, std::string_view mmdd);

// O tamanho do registro dado pelo cabeçalho quando ele vale, senão o padrão.
std::size_t TamanhoRegistroExtensao(const CabecalhoExtensao& cabecalho, RegraCabecalho regra,
                                    std::size_t tam_padrao, std::string_view mmdd);

// Os bytes lidos de um registro de extensão, vistos no lugar onde a leitura os guardou (valem até a
// próxima leitura de extensão). Um registro cortado pelo fim do arquivo tem os bytes que faltam em
// zero: textos vazios e números 0, nunca restos de outro registro.
//
// Com um rastro, cada valor tirado com o nome do `campo` que o recebe fica anotado nele, com o
// lugar de onde veio: o inspetor mostra o que cada leitor tirou do registro.
class RegistroExtensao {
 public:
  RegistroExtensao(std::span<const std::uint8_t> bytes, std::size_t lidos,
                   RastroConversao* rastro = nullptr)
      : bytes_(bytes), lidos_(lidos), rastro_(rastro) {}

  // Quantos bytes do registro o arquivo tinha; todos quando o registro está inteiro.
  std::size_t Lidos() const { return lidos_; }
  bool Completo() const { return lidos_ == bytes_.size(); }

  // Texto terminado em NUL a partir de `deslocamento`, no máximo `max_caracteres` (LeCampo). A
  // vista aponta para os bytes lidos e vale como eles, até a próxima leitura de extensão.
  std::string_view Texto(std::size_t deslocamento, std::size_t max_caracteres) const;
  std::uint8_t Byte(std::size_t deslocamento) const;
  std::uint16_t U16(std::size_t deslocamento) const;
  // Os mesmos, anotando no rastro o valor tirado para `campo`; sem rastro, só o teste do ponteiro.
  std::string_view Texto(std::size_t deslocamento, std::size_t max_caracteres,
                         const char* campo) const {
    const std::string_view valor = Texto(deslocamento, max_caracteres);
    if (rastro_ != nullptr) AnotaTextoExtensao(rastro_, campo, deslocamento, max_caracteres, valor);
    return valor;
  }
  std::uint8_t Byte(std::size_t deslocamento, const char* campo) const {
    const std::uint8_t valor = Byte(deslocamento);
    if (rastro_ != nullptr) AnotaNumeroExtensao(rastro_, campo, deslocamento, 1, valor);
    return valor;
  }
  std::uint16_t U16(std::size_t deslocamento, const char* campo) const {
    const std::uint16_t valor = U16(deslocamento);
    if (rastro_ != nullptr) AnotaNumeroExtensao(rastro_, campo, deslocamento, 2, valor);
    return valor;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t lidos_;
  RastroConversao* rastro_;
};

// Sem os brancos (" ") das duas pontas, como SemBrancosNasPontas, mas dentro do próprio texto:
// os nomes lidos de um registro de extensão são aparados sem alocar.
std::string_view SemBrancosNasPontasVista(std::string_view texto);

// Lê o registro de extensão do registro de log corrente. Vazio quando não há nome de arquivo,
// quando o arquivo não abre ou quando o registro começa depois do fim do arquivo: nos três
// casos não há registro de extensão e o leitor fica com os seus padrões.
std::optional<RegistroExtensao> LeRegistroExtensao(const ContextoRegistro& contexto,
                                                   const RegistroCorrente& atual,
                                                   const LayoutExtensao& layout);
// O mesmo passo, mas um registro depois do fim do arquivo também volta (com Lidos() 0): vazio
// só quando não há arquivo para o registro ou ele não abre.
std::optional<RegistroExtensao> LeRegistroExtensaoAteOFim(const ContextoRegistro& contexto,
                                                          const RegistroCorrente& atual,
                                                          const LayoutExtensao& layout);

}  // namespace quiramo
