// Um registro padrão pela decodificação e pela linha: o registro, as chaves da configuração, a
// tabela de BINs (RELKAVOR.INI) e o arquivo de extensão da rede do registro vêm da entrada.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "apoio_fuzz.h"
#include "app/gera_txt.h"
#include "extensoes/gera_txt_extensao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "settings/tabela_bins.h"
#include "support/arquivo_convertido.h"

namespace {

namespace p = quiramo::padrao;

constexpr std::size_t kTamanhoBins = 200;
constexpr int kRedeCartaoCurto = 275;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quiramo;
  fuzz::Entrada entrada(dados, tamanho);
  teste::InstalacaoTeste& inst = fuzz::Instalacao();
  inst.CriaPasta("lst");
  teste::ProgramaTeste t(inst);

  RegistroLog reg;
  const std::string bytes = entrada.Bytes(p::kTamRegistro);
  std::copy(bytes.begin(), bytes.end(), reg.Bytes().begin());
  const std::uint8_t chaves = entrada.Byte();
  Configuracao& c = t->opcoes.config;
  c.IncluirSeparadores = true;  // o invariante vale campo a campo
  c.IncluirAnoLancamento = chaves & 1;
  c.DesprezaRegInvalido = chaves & 2;
  c.DataRedeLocal = (chaves >> 2) & 1;
  c.IncluirRedeAutoriz = chaves & 8;
  c.IncluirCNPJ = chaves & 16;
  c.Nsu_host_tam12 = chaves & 32;
  inst.GravaIni("config/RELKAVOR.INI", entrada.Bytes(kTamanhoBins));
  LeCodRedeIni(t->ref);

  inst.GravaLogPadrao("log/log_0914.dat", {RegistroLog{}, reg});
  t.PreparaDia0914(inst, "lst/convertido.txt");
  t->log.ArqLogAtual = inst.Caminho("log/log_0914.dat");
  // A extensão que o próprio registro nomeia recebe o resto da entrada.
  t->atual.reg = reg;
  ResolveExtensoesDoLog(t->log);
  DefineExtensaoDoRegistro(t->log, t->atual);
  const std::string extensao = t->atual.NomeArqExtensao;
  const std::string resto = entrada.Resto();
  if (!extensao.empty()) {
    std::ofstream(extensao, std::ios::binary)
        .write(resto.data(), static_cast<std::streamsize>(resto.size()));
  }
  t->ref.dados_adicionais = {"Doc Cancel", "Valor Saque", "Terminal L\xf3gico",
                             "Produtos da Compra"};

  t.AbreConvertido();
  Gera_txt(t.Contexto(), t->atual);
  const std::string convertido = teste::FechaELeConvertido(t);
  fuzz::CampoDoCartao campo =
      fuzz::CampoClaro(reg.Bytes(), p::num_cartao, p::kTamNumCartao, t->ref.embaralhamento);
  // A rede estendida 275 lê o número do começo do campo, com "B" ou sem.
  if (reg.I16(p::cod_rede_ext) == kRedeCartaoCurto) campo.inicio_texto = 0;
  const CamposTransacao& campos = t->atual.campos;
  fuzz::ConfereCartaoDaLinhaPadrao(
      convertido, {campos.cartao_linha.str(), campos.cartao.str()}, campo,
      fuzz::CartoesDoCampo(reg.Bytes(), p::num_cartao, p::kTamNumCartao, t->ref.embaralhamento));
  if (!extensao.empty()) ApagaArquivo(extensao);
  return 0;
}
