#include "extensoes/extensao_comum.h"

#include <algorithm>

#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "extensoes/gera_txt_extensao.h"
#include "extensoes/rastro_extensao.h"
#include "platform/ajustes_texto.h"
#include "platform/caminhos.h"
#include "platform/le_campo.h"
#include "platform/leitura_posicionada.h"

namespace quiramo {

namespace {

namespace cab = cabecalho_extensao;

// O MMDD com que o cabeçalho é conferido: o do log ou o do próprio nome do arquivo.
std::string DiaDeConferencia(const ContextoRegistro& contexto, const RegistroCorrente& atual,
                             RegraCabecalho regra) {
  if (regra == RegraCabecalho::DataDoNomeArquivo) {
    return Trecho(NomeDe(atual.NomeArqExtensao), 5, 4);
  }
  return contexto.log.DiaLog;
}

// Vazio quando o cabeçalho não pôde ser lido (o arquivo não é um arquivo comum).
std::optional<std::size_t> EscolheTamanho(const LeitorPosicionado& arquivo,
                                          const ContextoRegistro& contexto,
                                          const RegistroCorrente& atual,
                                          const LayoutExtensao& layout) {
  RastroConversao* rastro = contexto.rastro;
  if (layout.regra == RegraCabecalho::SemCabecalho) {
    if (rastro != nullptr) AnotaSemCabecalho(rastro, atual.NomeArqExtensao, layout);
    return layout.tam_padrao;
  }
  std::array<std::uint8_t, cab::kTamanho> bytes{};
  if (!arquivo.LeEm(0, bytes.data(), bytes.size())) {
    if (rastro != nullptr) AnotaCabecalhoIlegivel(rastro, atual.NomeArqExtensao);
    return std::nullopt;
  }
  const CabecalhoExtensao cabecalho = LeCabecalhoExtensao(bytes);
  const std::string mmdd = DiaDeConferencia(contexto, atual, layout.regra);
  const std::size_t tamanho =
      TamanhoRegistroExtensao(cabecalho, layout.regra, layout.tam_padrao, mmdd);
  if (rastro != nullptr) {
    AnotaCabecalho(rastro, atual.NomeArqExtensao, layout, cabecalho, mmdd, tamanho);
  }
  return tamanho;
}

// Um arquivo achado na listagem é aberto pelo nome já pronto, na pasta aberta do log; um nome
// que veio de outro lugar, pelo caminho, com a caixa resolvida no disco.
std::optional<LeitorPosicionado> AbreExtensao(const ContextoRegistro& contexto,
                                              const RegistroCorrente& atual,
                                              const ArquivoExtensaoDoLog* do_log) {
  if (do_log != nullptr) {
    return LeitorPosicionado::Abre(contexto.log.PastaExtensoes, do_log->no_sistema);
  }
  const PastaLeitura sem_pasta;
  return LeitorPosicionado::Abre(sem_pasta,
                                 sem_pasta.Prepara(ResolveSemCaixa(atual.NomeArqExtensao)));
}

// Uma abertura, o cabeçalho quando o leitor o usa e o registro, cada um numa leitura posicionada;
// o arquivo fecha ao sair. Sem `lida.aberto` quando ele não abriu ou não se deixou ler.
void LeDoArquivo(const ContextoRegistro& contexto, const ArquivoExtensaoDoLog* do_log,
                 const RegistroCorrente& atual, const LayoutExtensao& layout,
                 ExtensoesLidas::Lida& lida) {
  RastroConversao* rastro = contexto.rastro;
  const std::optional<LeitorPosicionado> arquivo = AbreExtensao(contexto, atual, do_log);
  if (!arquivo) {
    if (rastro != nullptr) AnotaExtensaoNaoAbre(rastro, atual.NomeArqExtensao);
    return;
  }
  const std::optional<std::size_t> tamanho = EscolheTamanho(*arquivo, contexto, atual, layout);
  if (!tamanho) return;
  const std::uint64_t numero = atual.reg.U16(layout.desl_numero);
  const std::optional<std::size_t> lidos =
      arquivo->LeEm(numero * *tamanho, lida.bytes.data(), lida.bytes.size());
  if (!lidos) {
    if (rastro != nullptr) AnotaExtensaoNaoAbre(rastro, atual.NomeArqExtensao);
    return;
  }
  lida.lidos = *lidos;
  lida.aberto = true;
  if (rastro != nullptr)
    AnotaRegistroLido(rastro, layout, numero, *tamanho, lida.bytes, lida.lidos);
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

std::string_view RegistroExtensao::Texto(std::size_t deslocamento,
                                         std::size_t max_caracteres) const {
  return LeCampo(bytes_, deslocamento, max_caracteres);
}

std::string_view SemBrancosNasPontasVista(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::uint8_t RegistroExtensao::Byte(std::size_t deslocamento) const {
  return deslocamento < bytes_.size() ? bytes_[deslocamento] : 0;
}

std::uint16_t RegistroExtensao::U16(std::size_t deslocamento) const {
  return static_cast<std::uint16_t>(Byte(deslocamento) | (Byte(deslocamento + 1) << 8));
}

std::optional<RegistroExtensao> LeRegistroExtensao(const ContextoRegistro& contexto,
                                                   const RegistroCorrente& atual,
                                                   const LayoutExtensao& layout) {
  std::optional<RegistroExtensao> registro = LeRegistroExtensaoAteOFim(contexto, atual, layout);
  // Um registro que começa depois do fim ainda não existe (ou o número está errado): ler zeros
  // daria, por exemplo, um estado de pré-autorização 0 que o registro nunca teve.
  if (registro && registro->Lidos() == 0) return std::nullopt;
  return registro;
}

std::optional<RegistroExtensao> LeRegistroExtensaoAteOFim(const ContextoRegistro& contexto,
                                                          const RegistroCorrente& atual,
                                                          const LayoutExtensao& layout) {
  if (atual.NomeArqExtensao.empty()) return std::nullopt;
  RastroConversao* rastro = contexto.rastro;
  const ArquivoExtensaoDoLog* do_log = ExtensaoDoLogDoRegistro(contexto.log, atual);
  // O arquivo que não estava na pasta quando o log começou fica ausente até o fim dele: nada de
  // procurá-lo de novo a cada registro.
  if (do_log != nullptr && !do_log->presente) {
    if (rastro != nullptr) AnotaExtensaoAusente(rastro, atual.NomeArqExtensao);
    return std::nullopt;
  }
  const ExtensoesLidas::Lida* lida = atual.extensoes_lidas.Procura(layout);
  if (lida == nullptr) {
    ExtensoesLidas::Lida& nova = atual.extensoes_lidas.Nova(layout);
    LeDoArquivo(contexto, do_log, atual, layout, nova);
    lida = &nova;
  } else if (lida->aberto && rastro != nullptr) {
    AnotaRegistroJaLido(rastro, atual.NomeArqExtensao, atual.reg.U16(layout.desl_numero));
  }
  if (!lida->aberto) return std::nullopt;
  return RegistroExtensao(lida->bytes, lida->lidos, rastro);
}

}  // namespace quiramo
