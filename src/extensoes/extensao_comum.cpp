#include "extensoes/extensao_comum.h"

#include <algorithm>

#include "estado/estado_execucao.h"
#include "estado/registro_corrente.h"
#include "logs/acesso_log.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/le_campo.h"

namespace quiramo {

namespace {

namespace cab = cabecalho_extensao;

// O MMDD com que o cabeçalho é conferido: o do log ou o do próprio nome do arquivo.
std::string DiaDeConferencia(const EstadoExecucao& exec, RegraCabecalho regra) {
  if (regra == RegraCabecalho::DataDoNomeArquivo) {
    return Trecho(NomeDe(exec.NomeArqExtensao), 5, 4);
  }
  return exec.DiaLog;
}

std::size_t EscolheTamanho(Arquivo& arquivo, const EstadoExecucao& exec,
                           const LayoutExtensao& layout) {
  if (layout.regra == RegraCabecalho::SemCabecalho) return layout.tam_padrao;
  std::array<std::uint8_t, cab::kTamanho> bytes{};
  arquivo.LeEm(0, bytes.data(), bytes.size());
  return TamanhoRegistroExtensao(LeCabecalhoExtensao(bytes), layout.regra, layout.tam_padrao,
                                 DiaDeConferencia(exec, layout.regra));
}

}  // namespace

CabecalhoExtensao LeCabecalhoExtensao(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, cab::kTamanho> completo{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), completo.size()), completo.begin());
  CabecalhoExtensao cabecalho;
  cabecalho.data = LeCampo(completo, cab::data, cab::kMaxData);
  cabecalho.versao = LeCampo(completo, cab::versao, cab::kMaxVersao);
  cabecalho.tam_registro = static_cast<std::uint16_t>(completo[cab::tam_registro] |
                                                      (completo[cab::tam_registro + 1] << 8));
  return cabecalho;
}

bool CabecalhoValeParaDia(const CabecalhoExtensao& cabecalho, std::string_view mmdd) {
  const bool mesmo_dia = Trecho(cabecalho.data, 1, 2) == Trecho(mmdd, 3, 2);
  const bool mesmo_mes = Trecho(cabecalho.data, 4, 2) == Trecho(mmdd, 1, 2);
  return mesmo_dia && mesmo_mes && cabecalho.versao == cab::kVersaoAceita;
}

std::size_t TamanhoRegistroExtensao(const CabecalhoExtensao& cabecalho, RegraCabecalho regra,
                                    std::size_t tam_padrao, std::string_view mmdd) {
  switch (regra) {
    case RegraCabecalho::SemCabecalho:
      return tam_padrao;
    case RegraCabecalho::SoTamanho:
      break;
    case RegraCabecalho::DataDoLog:
    case RegraCabecalho::DataDoNomeArquivo:
      if (!CabecalhoValeParaDia(cabecalho, mmdd)) return tam_padrao;
      break;
  }
  return cabecalho.tam_registro != 0 ? cabecalho.tam_registro : tam_padrao;
}

std::string RegistroExtensao::Texto(std::size_t deslocamento, std::size_t max_caracteres) const {
  return std::string(LeCampo(bytes_, deslocamento, max_caracteres));
}

std::uint8_t RegistroExtensao::Byte(std::size_t deslocamento) const {
  return deslocamento < bytes_.size() ? bytes_[deslocamento] : 0;
}

std::uint16_t RegistroExtensao::U16(std::size_t deslocamento) const {
  return static_cast<std::uint16_t>(Byte(deslocamento) | (Byte(deslocamento + 1) << 8));
}

std::optional<RegistroExtensao> LeRegistroExtensao(const EstadoExecucao& exec,
                                                   const RegistroCorrente& atual,
                                                   const LayoutExtensao& layout) {
  std::optional<RegistroExtensao> registro = LeRegistroExtensaoAteOFim(exec, atual, layout);
  // Um registro que começa depois do fim ainda não existe (ou o número está errado): ler zeros
  // daria, por exemplo, um estado de pré-autorização 0 que o registro nunca teve.
  if (registro && registro->Lidos() == 0) return std::nullopt;
  return registro;
}

std::optional<RegistroExtensao> LeRegistroExtensaoAteOFim(const EstadoExecucao& exec,
                                                          const RegistroCorrente& atual,
                                                          const LayoutExtensao& layout) {
  if (exec.NomeArqExtensao.empty() || exec.NomeArqExtensao == exec.ExtensaoAusente) {
    return std::nullopt;
  }
  const ExtensoesLidas::Lida* lida = atual.extensoes_lidas.Procura(layout);
  if (lida == nullptr) {
    ExtensoesLidas::Lida& nova = atual.extensoes_lidas.Nova(layout);
    auto arquivo = Arquivo::AbreLeitura(exec.NomeArqExtensao, Compartilhamento::Compartilhado);
    if (arquivo) {
      const std::uint64_t tamanho = EscolheTamanho(*arquivo, exec, layout);
      const std::uint64_t numero = atual.reg.U16(layout.desl_numero);
      nova.lidos = arquivo->LeEm(numero * tamanho, nova.bytes.data(), nova.bytes.size());
      nova.aberto = true;
      arquivo->Fecha();
    }
    lida = &nova;
  }
  if (!lida->aberto) return std::nullopt;
  return RegistroExtensao(lida->bytes, lida->lidos);
}

}  // namespace quiramo
