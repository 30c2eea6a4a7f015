#include "logs/arquivo_empresa.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "logs/acesso_log.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

// O CNPJ ocupa os bytes 610 a 624 do arquivo da empresa; o resto do arquivo não interessa.
constexpr std::size_t kInicioCnpj = 610;
constexpr std::size_t kTamAreaCnpj = 15;
constexpr std::size_t kBytesLidosEmpresa = kInicioCnpj + kTamAreaCnpj;
constexpr std::size_t kTamCnpj = 14;

std::string AreaCnpj(const std::string& caminho) {
  auto arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  if (!arquivo) return {};
  std::array<std::uint8_t, kBytesLidosEmpresa> bytes{};
  const std::size_t lidos = LeBlocoInteiro(*arquivo, bytes);
  arquivo->Fecha();
  if (lidos == 0) return {};
  // Os bytes além do fim de um arquivo curto contam como brancos.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(lidos), bytes.end(), ' ');
  return std::string(bytes.begin() + kInicioCnpj, bytes.end());
}

std::string LeCnpjDoArquivo(const std::string& caminho) {
  const std::string area = AreaCnpj(caminho);
  std::string cnpj(SemControlesNasPontas(area));
  if (cnpj.empty()) return {};
  if (cnpj.size() < kTamCnpj) cnpj.insert(0, kTamCnpj - cnpj.size(), '0');
  return cnpj.substr(0, kTamCnpj);
}

}  // namespace

void ExtraiCnpj(const Referencias& ref, CnpjsPorEmpresa& cnpjs, RegistroCorrente& atual) {
  const std::string_view empresa = atual.campos.empresa.str();
  auto& cache = cnpjs;
  auto achado = cache.find(empresa);
  if (achado == cache.end()) {
    // O arquivo da empresa não muda durante um pedido: lê-lo uma vez por empresa poupa uma
    // abertura de arquivo a cada linha. Um arquivo que falta também fica guardado (vazio).
    const std::string caminho =
        ref.caminhos.DirConfig + CaminhoNativo("\\") + std::string(empresa) + ".cnf";
    const std::string cnpj = ArquivoExiste(caminho) ? LeCnpjDoArquivo(caminho) : std::string();
    achado = cache.emplace(std::string(empresa), cnpj).first;
  }
  atual.campos.cnpj = achado->second;
}

}  // namespace quiramo
