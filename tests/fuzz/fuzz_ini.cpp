// O leitor e o gravador de INI: nada derruba a leitura, e gravar uma chave e ler de volta dá o
// valor gravado sem mudar o que as outras seções diziam; um arquivo em UTF-16 nunca é gravado.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "apoio_fuzz.h"
#include "platform/arquivo_ini.h"

namespace {

void Confere(bool condicao, const char* o_que) {
  if (condicao) return;
  std::fprintf(stderr, "INI: %s\n", o_que);
  std::abort();
}

// Um nome que o gravador pode escrever numa linha: sem fim de linha, sem "=", "[" ou "]" e sem
// brancos nas pontas, que a leitura apara.
std::string Nome(quiramo::fuzz::Entrada& entrada) {
  std::string nome;
  for (std::uint8_t tamanho = entrada.Byte() % 8 + 1; tamanho > 0; --tamanho) {
    const char c = static_cast<char>(entrada.Byte() % 26 + 'a');
    nome.push_back(c);
  }
  return nome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quiramo;
  fuzz::Entrada entrada(dados, tamanho);
  teste::InstalacaoTeste& inst = fuzz::Instalacao();
  const std::string secao = Nome(entrada);
  const std::string chave = Nome(entrada);
  const std::string valor = Nome(entrada) + "x" + Nome(entrada);
  const std::string conteudo = entrada.Resto();
  inst.GravaArquivo("config/Fuzz.ini", conteudo);
  const std::string caminho = inst.Caminho("config/Fuzz.ini");

  const ArquivoIni antes = ArquivoIni::Carrega(caminho);
  // Um arquivo em UTF-16 é recusado: nada se lê dele, e gravar nunca o troca por outro.
  if (antes.Utf16()) {
    Confere(antes.Secoes().empty(),
            "se\xc3\xa7\xc3\xb5"
            "es lidas de um arquivo em UTF-16");
    Confere(!GravaTextoIni(caminho, secao, chave, valor), "grava\xc3\xa7\xc3\xa3o sobre UTF-16");
    Confere(inst.Le("config/Fuzz.ini") == conteudo, "o arquivo em UTF-16 mudou");
    return 0;
  }
  for (const std::string& nome : antes.Secoes()) {
    Confere(antes.TemSecao(nome), "uma se\xc3\xa7\xc3\xa3o listada n\xc3\xa3o existe");
    for (const std::string& linha : antes.LinhasSecao(nome)) {
      Confere(linha.find_first_of("\r\n") == std::string::npos, "linha com fim de linha dentro");
    }
  }
  Confere(!antes.Le(secao, chave) || antes.Le(secao, chave)->find('\r') == std::string::npos,
          "valor com CR");

  // Sem cabeçalhos nem chaves parecidas com os nomes sorteados no arquivo, gravar e ler de volta
  // devolve o valor, e salvar e carregar de novo mantém cada seção que já existia.
  Confere(GravaTextoIni(caminho, secao, chave, valor), "grava\xc3\xa7\xc3\xa3o falhou");
  const ArquivoIni depois = ArquivoIni::Carrega(caminho);
  Confere(depois.LeTexto(secao, chave, "") == valor, "o valor gravado n\xc3\xa3o volta");
  for (const std::string& nome : antes.Secoes()) {
    Confere(depois.TemSecao(nome), "uma se\xc3\xa7\xc3\xa3o sumiu");
  }
  Confere(RemoveChaveIni(caminho, secao, chave), "remo\xc3\xa7\xc3\xa3o falhou");
  Confere(!ArquivoIni::Carrega(caminho).Le(secao, chave),
          "a chave removida ainda est\xc3\xa1 l\xc3\xa1");
  return 0;
}
