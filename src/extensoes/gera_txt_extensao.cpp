#include "extensoes/gera_txt_extensao.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "estado/log_corrente.h"
#include "estado/registro_corrente.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caixa.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

// Rede do registro e os três dígitos da extensão do seu arquivo.
struct ExtensaoRede {
  int rede;
  const char* digitos;
};

// Por cod_rede (um byte). A rede 206 grava no arquivo de final 203.
constexpr ExtensaoRede kPorCodRede[] = {
    {5, "005"},   {21, "021"},  {70, "070"},  {125, "125"}, {146, "146"},
    {181, "181"}, {186, "186"}, {206, "203"}, {207, "207"}, {229, "229"},
};
// Por cod_rede_ext, só quando cod_rede não está na tabela acima.
constexpr ExtensaoRede kPorCodRedeExt[] = {
    {271, "271"}, {296, "296"}, {297, "297"}, {302, "302"},
    {303, "303"}, {308, "308"}, {309, "309"},
};
constexpr std::size_t kQtdeExtensoes = std::size(kPorCodRede) + std::size(kPorCodRedeExt);

// A linha da rede do registro nas duas tabelas, contadas uma depois da outra.
std::optional<std::size_t> LinhaDoRegistro(const RegistroLog& reg) {
  const auto procura = [](const auto& tabela, int rede) -> std::optional<std::size_t> {
    const auto linha = std::find_if(std::begin(tabela), std::end(tabela),
                                    [&](const ExtensaoRede& l) { return l.rede == rede; });
    if (linha == std::end(tabela)) return std::nullopt;
    return static_cast<std::size_t>(linha - std::begin(tabela));
  };
  if (const auto linha = procura(kPorCodRede, reg.Byte(padrao::cod_rede))) return linha;
  if (const auto linha = procura(kPorCodRedeExt, reg.I16(padrao::cod_rede_ext))) {
    return std::size(kPorCodRede) + *linha;
  }
  return std::nullopt;
}

const char* DigitosDaLinha(std::size_t linha) {
  return linha < std::size(kPorCodRede) ? kPorCodRede[linha].digitos
                                        : kPorCodRedeExt[linha - std::size(kPorCodRede)].digitos;
}

// O nome que está na pasta para `nome`: ele mesmo quando está escrito assim, senão o que casa
// sem caixa, o menor em bytes quando há mais de um (a mesma escolha de ResolveSemCaixa).
std::optional<std::string> NaListagem(const std::vector<std::string>& nomes,
                                      const std::string& nome) {
  std::optional<std::string> achado;
  for (const std::string& candidato : nomes) {
    if (candidato == nome) return candidato;
    if (IguaisSemCaixa(candidato, nome) && (!achado || candidato < *achado)) achado = candidato;
  }
  return achado;
}

}  // namespace

void ResolveExtensoesDoLog(LogCorrente& log) {
  const std::string pasta =
      PastaDe(log.ArqLogAtual).empty() ? PastaAtual() : PastaDe(log.ArqLogAtual);
  const std::string prefixo = "ext_" + log.DiaLog + ".";

  std::vector<std::string> nomes;
  BuscaArquivos busca;
  for (int status = busca.Inicia(JuntaCaminho(pasta, prefixo + "???")); status == 0;
       status = busca.Proximo()) {
    nomes.push_back(busca.Nome());
  }
  busca.Encerra();
  const std::string pasta_no_disco = nomes.empty() ? pasta : ResolveSemCaixa(pasta);
  // Aberta só quando há o que ler nela; a do log anterior fecha aqui.
  log.PastaExtensoes = nomes.empty() ? PastaLeitura() : PastaLeitura(pasta_no_disco);

  log.ExtensoesDoLog.assign(kQtdeExtensoes, {});
  for (std::size_t linha = 0; linha < kQtdeExtensoes; ++linha) {
    ArquivoExtensaoDoLog& arquivo = log.ExtensoesDoLog[linha];
    const std::string nome = prefixo + DigitosDaLinha(linha);
    const std::optional<std::string> no_disco = NaListagem(nomes, nome);
    arquivo.presente = no_disco.has_value();
    arquivo.caminho =
        no_disco ? pasta_no_disco + kSeparador + *no_disco : pasta + kSeparador + nome;
    if (no_disco) arquivo.no_sistema = log.PastaExtensoes.Prepara(*no_disco);
  }
}

void DefineExtensaoDoRegistro(const LogCorrente& log, RegistroCorrente& atual) {
  const std::optional<std::size_t> linha = LinhaDoRegistro(atual.reg);
  if (!linha || *linha >= log.ExtensoesDoLog.size()) {
    atual.NomeArqExtensao.clear();
    return;
  }
  atual.NomeArqExtensao = log.ExtensoesDoLog[*linha].caminho;
  atual.ExtensaoDoRegistro = *linha;
}

const ArquivoExtensaoDoLog* ExtensaoDoLogDoRegistro(const LogCorrente& log,
                                                    const RegistroCorrente& atual) {
  if (atual.ExtensaoDoRegistro >= log.ExtensoesDoLog.size()) return nullptr;
  const ArquivoExtensaoDoLog& arquivo = log.ExtensoesDoLog[atual.ExtensaoDoRegistro];
  return !atual.NomeArqExtensao.empty() && arquivo.caminho == atual.NomeArqExtensao ? &arquivo
                                                                                    : nullptr;
}

}  // namespace quiramo
