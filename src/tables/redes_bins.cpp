#include "tables/redes_bins.h"

#include <algorithm>
#include <string>

#include "estado/rastro_conversao.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"

#include "decoding/redes_registro.h"
#include "platform/ajustes_texto.h"
#include "tables/redes.h"

namespace quiramo {

namespace {

// `c` já sem os brancos das pontas.
bool CartaoLimpoNosLados(std::string_view c, const LadosFaixa& lados) {
  // Uma faixa vazia (entre dois ";") ou "-hi" compara zero caracteres do cartão: vale para
  // todo cartão da rede cujo tipo combine, o que o RELKAVOR.INI pode usar de propósito.
  const std::string_view inicio = c.substr(0, lados.baixo.size());
  return inicio >= lados.baixo && inicio <= lados.cima;
}

// A primeira faixa da entrada que contém o cartão (sem brancos nas pontas); -1 quando nenhuma
// contém ou o tipo não combina.
int FaixaQueCasa(const EntradaBin& entrada, int cod_trn, std::string_view cartao) {
  if (!TipoBinCompativel(entrada.tipo, cod_trn)) return -1;
  if (!cartao.empty() && !entrada.primeiros[static_cast<unsigned char>(cartao.front())]) return -1;
  const int faixas = std::clamp(entrada.qtde_faixas, 0, kMaxFaixasBin);
  for (int i = 0; i < faixas; ++i) {
    if (CartaoLimpoNosLados(cartao, LadosDaFaixa(entrada, static_cast<std::size_t>(i)))) return i;
  }
  return -1;
}

}  // namespace

bool CartaoNaFaixa(const std::string& cartao, const std::string& faixa) {
  // A coluna do cartão chega alinhada à direita com brancos.
  return CartaoLimpoNosLados(SemControlesNasPontas(cartao), LadosDaFaixa(faixa));
}

bool TipoBinCompativel(char tipo, int cod_trn) {
  switch (tipo) {
    case 'C':
      return EhCodigoCredito(cod_trn) || cod_trn == 29 || cod_trn == 64 || cod_trn == 65;
    case 'D':
      return EhCodigoDebito(cod_trn);
    case 'P':
      return cod_trn >= 160 && cod_trn <= 175;
    default:
      return false;
  }
}

bool TipoBinCompativel(const RegistroCorrente& atual, const EntradaBin& entrada) {
  return TipoBinCompativel(entrada.tipo, CodTrn(atual));
}

std::optional<AcertoBin> ProcuraAcertoBin(const TabelaBins& tabela, int cod_rede, int cod_trn,
                                          std::string_view cartao) {
  if (cod_rede < 0 || cod_rede >= static_cast<int>(tabela.redes_do_codigo.size())) {
    return std::nullopt;
  }
  const auto& posicoes = tabela.redes_do_codigo[static_cast<std::size_t>(cod_rede)];
  if (posicoes.empty()) return std::nullopt;
  const std::string_view texto = SemControlesNasPontas(cartao);
  if (texto.empty()) return std::nullopt;
  const auto& primeiros = tabela.primeiros_do_codigo[static_cast<std::size_t>(cod_rede)];
  if (!primeiros[static_cast<unsigned char>(texto.front())]) return std::nullopt;
  std::optional<AcertoBin> acerto;
  for (const std::uint8_t posicao : posicoes) {
    const RedeBins& rede = tabela.redes[posicao];
    // Os limites protegem de uma tabela montada à mão com contadores fora dela.
    const int primeira = std::clamp(rede.primeira_entrada - 1, 0, kMaxEntradasBins);
    const int ultima = std::clamp(primeira + rede.qtde_entradas, primeira, kMaxEntradasBins);
    // A procura não para no primeiro acerto: uma entrada posterior que também casa vence.
    for (int i = primeira; i < ultima; ++i) {
      if (const int faixa = FaixaQueCasa(tabela.entradas[i], cod_trn, texto); faixa >= 0) {
        acerto = AcertoBin{i, faixa};
      }
    }
  }
  return acerto;
}

std::optional<std::string> ProcuraProdutoBin(const TabelaBins& tabela, int cod_rede, int cod_trn,
                                             std::string_view cartao) {
  const auto acerto = ProcuraAcertoBin(tabela, cod_rede, cod_trn, cartao);
  if (!acerto) return std::nullopt;
  return tabela.entradas[acerto->entrada].nome;
}

bool BuscaProdutoBin(const Referencias& ref, RastroConversao* rastro, RegistroCorrente& atual) {
  // A coluna do cartão é a do passo do cartão da linha, que roda antes deste: montá-la de novo
  // daria o mesmo texto, porque ela sai só dos bytes do cartão no registro, e nenhum passo entre
  // os dois os muda.
  const auto acerto = ProcuraAcertoBin(ref.tabela_bins, CodRede(atual), CodTrn(atual),
                                       atual.campos.cartao_linha.str());
  Anota(rastro, [&] {
    if (!acerto) {
      return "nenhuma entrada de BIN da rede [" + CodigoRedeBins(CodRede(atual)) +
             "] de RELKAVOR.INI casou com o cart\xe3o";
    }
    const EntradaBin& entrada = ref.tabela_bins.entradas[acerto->entrada];
    return "BIN de RELKAVOR.INI: entrada " + std::to_string(acerto->entrada + 1) + " da rede [" +
           CodigoRedeBins(CodRede(atual)) + "], tipo " + std::string(1, entrada.tipo) +
           ", faixa [" + entrada.faixas[acerto->faixa] + "]: produto [" + entrada.nome +
           "], que nenhuma regra da rede troca";
  });
  if (!acerto) return false;
  atual.campos.nome_produto = ref.tabela_bins.entradas[acerto->entrada].nome;
  return true;
}

}  // namespace quiramo
