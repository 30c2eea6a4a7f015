#include "platform/historico_arquivo.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"
#include "platform/trava_arquivo.h"

namespace quiramo {

namespace {

constexpr const char* kNomeTrava = "historico.trava";

// A pasta e as que faltam acima dela, de cima para baixo.
bool CriaPastas(const std::string& pasta) {
  std::vector<std::string> faltam;
  for (std::string atual = pasta; !atual.empty() && !PastaExiste(atual);) {
    faltam.push_back(atual);
    const std::string mae = PastaDe(atual);
    if (mae == atual) break;
    atual = mae;
  }
  for (auto it = faltam.rbegin(); it != faltam.rend(); ++it) {
    if (!sistema::CriaPasta(*it)) return false;
  }
  return PastaExiste(pasta);
}

// Sob a trava, o tamanho é conferido de novo: quem esperava por ela pode achar o rodízio já feito.
// Sem a trava (outro processo está no rodízio agora), a linha vai para o arquivo como está.
void FazRodizioSePreciso(const std::string& pasta, std::uint64_t acrescimo, std::uint64_t limite) {
  const std::string arquivo = JuntaCaminho(pasta, kNomeHistorico);
  const auto passa = [&] {
    const std::optional<std::uint64_t> tamanho = TamanhoDoArquivo(arquivo);
    return tamanho && *tamanho > 0 && *tamanho + acrescimo > limite;
  };
  if (!passa()) return;
  std::optional<TravaArquivo> trava;
  if (TravaArquivo::Obtem(JuntaCaminho(pasta, kNomeTrava), trava) !=
      TravaArquivo::Resultado::Obtida) {
    return;
  }
  if (passa()) TrocaArquivo(arquivo, JuntaCaminho(pasta, kNomeHistoricoAnterior));
}

std::string LeInteiro(const std::string& caminho) {
  std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  if (!arquivo) return std::string();
  std::string texto;
  std::array<char, 64 * 1024> bloco{};
  for (std::size_t lidos; (lidos = arquivo->Le(bloco.data(), bloco.size())) > 0;) {
    texto.append(bloco.data(), lidos);
  }
  return texto;
}

}  // namespace

std::optional<std::string> PastaDoHistorico() {
  if (const std::optional<std::string> escolhida = sistema::VariavelDeAmbiente(kVariavelHistorico))
    return CaminhoCanonico(*escolhida);
  return sistema::PastaDeEstado();
}

bool AcrescentaAoHistorico(const std::string& pasta, std::string_view cabecalho,
                           std::string_view linha, std::uint64_t limite) {
  if (!CriaPastas(pasta)) return false;
  FazRodizioSePreciso(pasta, linha.size(), limite);
  return sistema::AcrescentaNumaGravacao(JuntaCaminho(pasta, kNomeHistorico), cabecalho, linha);
}

std::string LeHistorico(const std::string& pasta) {
  return LeInteiro(JuntaCaminho(pasta, kNomeHistoricoAnterior)) +
         LeInteiro(JuntaCaminho(pasta, kNomeHistorico));
}

}  // namespace quiramo
