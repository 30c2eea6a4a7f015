#include "output/arquivo_convertido.h"

#include <string>
#include <string_view>
#include <utility>

#include "output/gravador_arquivo.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Os nomes auxiliares começam com "." e terminam em ".tmp" ou ".trava": um importador que lê
// "*.txt" não os vê, a busca "log_MMDD.*" de uma pasta de log não os acha, e nenhum tem nome de
// arquivo da instalação (log_*, ext_*, .ini, .cnf). O nome final é cortado para que o
// auxiliar caiba no limite de 255 caracteres de um nome.
constexpr std::size_t kMaiorNomeNoAuxiliar = 200;
constexpr const char* kSufixoTemporario = ".tmp";
constexpr const char* kFimTrava = "trava";
// Único por processo: a reserva garante que nenhum outro processo grava ao lado ao mesmo tempo,
// e o contador cobre os pedidos seguidos de um mesmo processo (a janela).
constexpr int kTentativasTemporario = 16;

// "." + nome final + ".": o começo comum dos auxiliares de um arquivo convertido.
std::string PrefixoAuxiliar(const std::string& final) {
  return "." + NomeDe(final).substr(0, kMaiorNomeNoAuxiliar) + ".";
}

std::string CaminhoAuxiliar(const std::string& final, const std::string& resto) {
  return JuntaCaminho(PastaDe(final), PrefixoAuxiliar(final) + resto);
}

// Ao menos um dígito, e só dígitos.
bool Numero(std::string_view texto) {
  return !texto.empty() && SoDigitos(texto);
}

// O nome exato que CriaTemporario dá: prefixo + "<processo>-<n>.tmp". Um arquivo do usuário
// que só se pareça com ele (".log_0914.txt.copia.tmp") não é nosso, e fica.
bool EhTemporarioDe(const std::string& nome, const std::string& prefixo) {
  const std::string_view sufixo = kSufixoTemporario;
  if (nome.size() <= prefixo.size() + sufixo.size() || !nome.starts_with(prefixo) ||
      !nome.ends_with(sufixo)) {
    return false;
  }
  const std::string_view meio =
      std::string_view(nome).substr(prefixo.size(), nome.size() - prefixo.size() - sufixo.size());
  const std::size_t traco = meio.find('-');
  return traco != std::string_view::npos && Numero(meio.substr(0, traco)) &&
         Numero(meio.substr(traco + 1));
}

// Com a reserva na mão, um temporário deste arquivo convertido só pode ter sobrado de uma
// conversão morta (SIGKILL, queda de energia).
void ApagaTemporariosAbandonados(const std::string& final) {
  const std::string prefixo = PrefixoAuxiliar(final);
  BuscaArquivos busca;
  for (int status = busca.Inicia(JuntaCaminho(PastaDe(final), "*")); status == 0;
       status = busca.Proximo()) {
    const std::string& nome = busca.Nome();
    if (!busca.EhPasta() && EhTemporarioDe(nome, prefixo)) {
      ApagaArquivo(JuntaCaminho(PastaDe(final), nome));
    }
  }
}

// Um dispositivo no lugar do arquivo convertido recebe as linhas direto: trocá-lo por um
// arquivo tiraria do sistema o dispositivo.
bool GravaNoProprioDestino(const std::string& final) {
  return EntradaEspecial(final) && !EhAtalho(final);
}

}  // namespace

ArquivoConvertido::ArquivoConvertido(std::string caminho, EscolhaGravador* gravadores)
    : caminho_(std::move(caminho)), gravadores_(gravadores) {}

ArquivoConvertido::~ArquivoConvertido() {
  Abandona();
}

ArquivoConvertido::ResultadoReserva ArquivoConvertido::Reserva() {
  const std::string final = ResolveSemCaixa(caminho_);
  switch (TravaArquivo::Obtem(CaminhoAuxiliar(final, kFimTrava), trava_)) {
    case TravaArquivo::Resultado::Obtida:
      ApagaTemporariosAbandonados(final);
      return ResultadoReserva::Reservado;
    case TravaArquivo::Resultado::Ocupada:
      return ResultadoReserva::Ocupado;
    case TravaArquivo::Resultado::Falhou:
      break;
  }
  return ResultadoReserva::Falhou;
}

ArquivoConvertido::ResultadoCriacao ArquivoConvertido::Cria() {
  if (PastaExiste(caminho_)) return ResultadoCriacao::NaoCriado;
  if (GravaNoProprioDestino(caminho_)) {
    // Aberto uma vez só, para gravar: uma fila aberta e fechada antes das linhas daria ao leitor
    // um fim de arquivo, e uma aberta também para ler seria lida por este processo (as linhas
    // sumiriam nela quando ninguém mais lê).
    arquivo_ = Arquivo::AbreDispositivo(caminho_);
    return arquivo_ ? ResultadoCriacao::Criado : ResultadoCriacao::DispositivoNaoAbre;
  }
  return CriaTemporario() ? ResultadoCriacao::Criado : ResultadoCriacao::NaoCriado;
}

bool ArquivoConvertido::CriaTemporario() {
  const std::string final = ResolveSemCaixa(caminho_);
  const std::string processo = std::to_string(IdentificadorDoProcesso());
  for (int tentativa = 0; tentativa < kTentativasTemporario; ++tentativa) {
    const std::string caminho =
        CaminhoAuxiliar(final, processo + "-" + std::to_string(tentativa) + kSufixoTemporario);
    arquivo_ = Arquivo::CriaNovo(caminho);
    if (arquivo_) {
      temporario_ = caminho;
      return true;
    }
    if (!ArquivoExiste(caminho)) return false;
  }
  return false;
}

bool ArquivoConvertido::Aberto() const {
  return arquivo_ && arquivo_->Aberto();
}

GravadorSaida& ArquivoConvertido::Gravador() {
  if (!gravador_) {
    std::unique_ptr<GravadorSaida> do_arquivo = std::make_unique<GravadorArquivo>(arquivo_);
    gravador_ =
        gravadores_ != nullptr ? gravadores_->Para(std::move(do_arquivo)) : std::move(do_arquivo);
  }
  return *gravador_;
}

bool ArquivoConvertido::Grava(std::string_view linha) {
  if (!Aberto()) return false;
  if (Gravador().Escreve(linha)) {
    ++linhas_;
    return true;
  }
  // O temporário que falhou não é confiável: alguma linha pode ter ficado de fora, e um arquivo
  // convertido incompleto importado como se estivesse inteiro é pior do que arquivo nenhum. A
  // reserva sai já, antes de qualquer caixa que diga o que houve.
  Abandona();
  return false;
}

bool ArquivoConvertido::Fecha() {
  const bool entregou = !gravador_ || gravador_->Conclui();
  gravador_.reset();
  // Um temporário vai ao disco antes de tomar o lugar do nome final: depois de uma queda de
  // energia o nome final tem o arquivo novo inteiro ou o antigo, nunca um vazio.
  const bool fechou =
      entregou && (temporario_.empty() || arquivo_->GravaNoDisco()) && arquivo_->Fecha();
  arquivo_.reset();
  return fechou;
}

ArquivoConvertido::ResultadoConclusao ArquivoConvertido::Conclui(bool descarta) {
  if (!Aberto() || !Fecha()) {
    Abandona();
    return ResultadoConclusao::Falhou;
  }
  if (descarta) {
    Abandona();
    return ResultadoConclusao::Descartado;
  }
  ResultadoConclusao resultado = ResultadoConclusao::NoLugar;
  if (temporario_.empty()) {
    // Um dispositivo ou uma fila recebeu as linhas direto e não tem tamanho que diga algo: as
    // linhas que o gravador aceitou são o que conta.
    if (linhas_ == 0) resultado = ResultadoConclusao::Vazio;
  } else if (const std::optional<std::uint64_t> tamanho = TamanhoDoArquivo(temporario_);
             !tamanho || *tamanho == 0) {
    // Linhas gravadas num temporário que saiu da pasta (a pasta de saída foi apagada no meio do
    // pedido) se perderam: isso é uma falha de gravação, não "nada convertido".
    resultado = !tamanho && linhas_ > 0 ? ResultadoConclusao::Falhou : ResultadoConclusao::Vazio;
  } else if (TrocaArquivo(temporario_, ResolveSemCaixa(caminho_))) {
    // O temporário, inteiro no disco, tomou o lugar do nome final; um atalho ali foi trocado,
    // nunca o arquivo para onde ele aponta.
    temporario_.clear();
  } else {
    resultado = ResultadoConclusao::Falhou;
  }
  Abandona();
  return resultado;
}

void ArquivoConvertido::Abandona() {
  gravador_.reset();
  arquivo_.reset();
  if (!temporario_.empty()) {
    ApagaArquivo(temporario_);
    temporario_.clear();
  }
  trava_.reset();
}

}  // namespace quiramo
