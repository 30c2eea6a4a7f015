#include "platform/arquivo_ini.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/gravacao_atomica.h"
#include "platform/sistema/sistema.h"
#include "platform/texto_cp1252.h"

namespace quiramo {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kBomUtf8 = "\xef\xbb\xbf";

enum class TipoLinha { Vazia, Comentario, Secao, Chave, Outra };

// The views point into the line passed to Analisa, so they are valid only while that string is
// alive and unchanged.
struct LinhaIni {
  TipoLinha tipo = TipoLinha::Vazia;
  std::string_view nome;   // da seção ou da chave
  std::string_view valor;  // aparado, ainda com as aspas
};

std::string_view Apara(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(" \t");
  if (inicio == std::string_view::npos) return {};
  const std::size_t fim = texto.find_last_not_of(" \t");
  return texto.substr(inicio, fim - inicio + 1);
}

// Como as funções de perfil: um par de aspas iguais em volta do valor não faz parte dele.
std::string_view TiraAspas(std::string_view valor) {
  if (valor.size() >= 2 && valor.front() == valor.back() &&
      (valor.front() == '"' || valor.front() == '\'')) {
    return valor.substr(1, valor.size() - 2);
  }
  return valor;
}

// Como as funções de perfil, que leem textos terminados em NUL: o que vem depois de um NUL na
// linha não existe (um "Rede_Especifica=\0..." é um valor vazio, não um modo ligado).
std::string_view AteNul(std::string_view linha) {
  return linha.substr(0, linha.find('\0'));
}

LinhaIni Analisa(std::string_view linha) {
  const std::string_view aparada = Apara(AteNul(linha));
  if (aparada.empty()) return {};
  if (aparada.front() == ';') return {TipoLinha::Comentario, {}, {}};
  if (aparada.front() == '[') {
    const std::size_t fecha = aparada.find(']');
    const std::string_view nome =
        aparada.substr(1, fecha == std::string_view::npos ? std::string_view::npos : fecha - 1);
    return {TipoLinha::Secao, Apara(nome), {}};
  }
  const std::size_t igual = aparada.find('=');
  if (igual == std::string_view::npos) return {TipoLinha::Outra, aparada, {}};
  return {TipoLinha::Chave, Apara(aparada.substr(0, igual)), Apara(aparada.substr(igual + 1))};
}

// Accepts an optional sign followed by digits alone, with blanks around: "+7" gives 7, while
// "12abc" and "-" fail. valor is written only on success.
bool LeInteiroEstrito(std::string_view texto, int& valor) {
  texto = Apara(texto);
  bool negativo = false;
  if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  if (texto.empty()) return false;
  long long acumulado = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
    acumulado = acumulado * 10 + (c - '0');
    // Leaving here keeps a long run of digits from overflowing the accumulator. The extra 1 lets
    // "-2147483648" through; the same digits without the minus are refused by the range test
    // below.
    if (acumulado > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negativo) acumulado = -acumulado;
  if (acumulado > INT_MAX || acumulado < INT_MIN) return false;
  valor = static_cast<int>(acumulado);
  return true;
}

// A chave de comparação de IguaisSemCaixaAscii.
std::string MinusculasAscii(std::string_view texto) {
  std::string minusculas(texto);
  for (char& c : minusculas) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return minusculas;
}

// Ausente and Falhou are kept apart because a missing file counts as an empty document, while a
// failed read must not lead to a save over content that was not read.
enum class Leitura { Lido, Ausente, Falhou };

Leitura LeConteudo(const std::string& caminho, std::string& conteudo) {
  const sistema::ArquivoAberto aberto = sistema::Abre(caminho, sistema::Abertura::LeituraLivre);
  if (aberto.descritor == sistema::kSemDescritor) {
    return aberto.ausente ? Leitura::Ausente : Leitura::Falhou;
  }
  char bloco[16 * 1024];
  Leitura resultado = Leitura::Lido;
  for (;;) {
    const std::int64_t r = sistema::Le(aberto.descritor, bloco, sizeof bloco);
    if (r < 0) {
      resultado = Leitura::Falhou;
      break;
    }
    conteudo.append(bloco, static_cast<std::size_t>(r));
    // A block that comes back partly filled, or empty, ends the reading; a file of exactly 16384
    // bytes takes a second read that returns 0.
    if (static_cast<std::size_t>(r) < sizeof bloco) break;
  }
  sistema::Fecha(aberto.descritor);
  return resultado;
}

// O "Unicode" do Bloco de Notas: com a marca FF FE (ou FE FF), ou sem ela, um texto ASCII com
// um NUL em cada par de bytes. Lido como Windows-1252, cada chave teria NULs no meio e nenhuma
// seria achada.
bool EmUtf16(std::string_view conteudo) {
  if (conteudo.starts_with("\xff\xfe") || conteudo.starts_with("\xfe\xff")) return true;
  if (conteudo.size() < 4) return false;
  const auto nul = [&](std::size_t i) { return conteudo[i] == '\0'; };
  return (!nul(0) && nul(1) && !nul(2) && nul(3)) || (nul(0) && !nul(1) && nul(2) && !nul(3));
}

}  // namespace

ArquivoIni ArquivoIni::Carrega(const std::string& caminho) {
  ArquivoIni ini;
  ini.caminho_ = ResolveSemCaixa(caminho);
  std::string conteudo;
  const Leitura leitura = LeConteudo(ini.caminho_, conteudo);
  if (leitura == Leitura::Falhou) {
    ini.legivel_ = false;
    return ini;
  }
  if (EmUtf16(conteudo)) {
    ini.legivel_ = false;
    ini.utf16_ = true;
    return ini;
  }
  // A marca que um editor põe à frente de um arquivo UTF-8 não é parte da primeira linha. O texto
  // depois dela é UTF-8, e vira Windows-1252 quando todo caractere tem forma exata (e volta a
  // UTF-8 ao salvar); senão os bytes ficam como estão.
  if (conteudo.starts_with(kBomUtf8)) {
    conteudo.erase(0, kBomUtf8.size());
    ini.bom_utf8_ = true;
    std::string cp1252 = Utf8ParaCp1252(conteudo);
    if (Cp1252ParaUtf8(cp1252) == conteudo) {
      conteudo = std::move(cp1252);
      ini.texto_utf8_ = true;
    }
  }
  // CRLF, LF e um CR sozinho terminam uma linha: um arquivo salvo por um editor antigo, ou
  // cortado logo depois do CR, não pode deixar o CR dentro do último valor ("5\r" não é número e
  // "1\r" não liga a chave).
  std::size_t inicio = 0;
  while (inicio < conteudo.size()) {
    const std::size_t fim = conteudo.find_first_of("\r\n", inicio);
    if (fim == std::string::npos) {
      ini.linhas_.push_back(conteudo.substr(inicio));
      ini.finais_.emplace_back();
      break;
    }
    const bool crlf =
        conteudo[fim] == '\r' && fim + 1 < conteudo.size() && conteudo[fim + 1] == '\n';
    const std::size_t tamanho_fim = crlf ? 2 : 1;
    ini.linhas_.push_back(conteudo.substr(inicio, fim - inicio));
    ini.finais_.push_back(conteudo.substr(fim, tamanho_fim));
    inicio = fim + tamanho_fim;
  }
  return ini;
}

namespace {

// As linhas [cabecalho, fim) da primeira seção com esse nome; cabecalho == fim quando não há.
struct Faixa {
  std::size_t cabecalho = 0;
  std::size_t fim = 0;
  bool achou = false;
};

Faixa AchaSecao(const std::vector<std::string>& linhas, std::string_view secao) {
  Faixa faixa;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const LinhaIni linha = Analisa(linhas[i]);
    if (linha.tipo != TipoLinha::Secao) continue;
    // Any following header closes the range, even one that repeats the same name, so the keys
    // under a repeated section are not found by reads.
    if (faixa.achou) {
      faixa.fim = i;
      return faixa;
    }
    if (IguaisSemCaixaAscii(linha.nome, secao)) {
      faixa.achou = true;
      faixa.cabecalho = i;
    }
  }
  // Reached when the section runs to the end of the file, and also when it was not found; callers
  // tell the two apart by achou.
  faixa.fim = linhas.size();
  return faixa;
}

// O índice da primeira linha da chave dentro da seção, ou `faixa.fim` quando ela não está lá.
std::size_t AchaChave(const std::vector<std::string>& linhas, const Faixa& faixa,
                      std::string_view chave) {
  if (!faixa.achou) return faixa.fim;
  for (std::size_t i = faixa.cabecalho + 1; i < faixa.fim; ++i) {
    const LinhaIni linha = Analisa(linhas[i]);
    if (linha.tipo == TipoLinha::Chave && IguaisSemCaixaAscii(linha.nome, chave)) return i;
  }
  return faixa.fim;
}

}  // namespace

// nullopt means the section or key is missing; "chave=" gives an empty string instead. Blanks are
// trimmed before the quotes come off, so blanks inside the quotes survive.
std::optional<std::string> ArquivoIni::Le(const std::string& secao,
                                          const std::string& chave) const {
  const Faixa faixa = AchaSecao(linhas_, secao);
  const std::size_t indice = AchaChave(linhas_, faixa, chave);
  if (indice == faixa.fim) return std::nullopt;
  return std::string(TiraAspas(Analisa(linhas_[indice]).valor));
}

// padrao replaces a missing key, not an empty value.
std::string ArquivoIni::LeTexto(const std::string& secao, const std::string& chave,
                                const std::string& padrao) const {
  std::optional<std::string> valor = Le(secao, chave);
  return valor ? std::move(*valor) : padrao;
}

int ArquivoIni::LeInteiro(const std::string& secao, const std::string& chave, int padrao) const {
  const std::optional<std::string> valor = Le(secao, chave);
  int numero = 0;
  // A value that is present but is not a whole int also gives padrao.
  return (valor && LeInteiroEstrito(*valor, numero)) ? numero : padrao;
}

bool ArquivoIni::TemSecao(const std::string& secao) const {
  return AchaSecao(linhas_, secao).achou;
}

std::vector<std::string> ArquivoIni::Secoes() const {
  std::vector<std::string> nomes;
  // Os nomes já vistos, em minúsculas: comparar cada seção com todas as anteriores levaria
  // minutos num arquivo estragado com centenas de milhares de linhas "[...]".
  std::unordered_set<std::string> vistos;
  for (const std::string& texto : linhas_) {
    const LinhaIni linha = Analisa(texto);
    if (linha.tipo != TipoLinha::Secao) continue;
    // insert reports whether the name is new, so the result keeps file order and the spelling of
    // the first occurrence.
    if (vistos.insert(MinusculasAscii(linha.nome)).second) nomes.emplace_back(linha.nome);
  }
  return nomes;
}

std::vector<std::string> ArquivoIni::LinhasSecao(const std::string& secao) const {
  std::vector<std::string> resultado;
  const Faixa faixa = AchaSecao(linhas_, secao);
  if (!faixa.achou) return resultado;
  for (std::size_t i = faixa.cabecalho + 1; i < faixa.fim; ++i) {
    const TipoLinha tipo = Analisa(linhas_[i]).tipo;
    if (tipo == TipoLinha::Chave || tipo == TipoLinha::Outra) {
      resultado.emplace_back(Apara(AteNul(linhas_[i])));
    }
  }
  return resultado;
}

namespace {

// O fim de linha das linhas novas: CRLF, a não ser que o arquivo use só LF.
std::string FimDeLinhaNovo(const std::vector<std::string>& finais) {
  bool algum = false;
  for (const std::string& fim : finais) {
    if (fim.empty()) continue;
    // One CRLF or lone CR anywhere is enough to choose CRLF.
    if (fim != kLf) return std::string(kCrLf);
    algum = true;
  }
  // With no terminator at all, as in an empty or single-line file, new lines get CRLF.
  return std::string(algum ? kLf : kCrLf);
}

}  // namespace

// Replaces the line of an existing key, adds the key to an existing section, or appends a new
// section at the end of the file.
void ArquivoIni::GravaTexto(const std::string& secao, const std::string& chave,
                            const std::string& valor) {
  const std::string fim_novo = FimDeLinhaNovo(finais_);
  const Faixa faixa = AchaSecao(linhas_, secao);
  const std::size_t indice = AchaChave(linhas_, faixa, chave);
  if (indice != faixa.fim) {
    // Keeps the key's spelling from the file but not its blanks or quotes: "Porta = 1" set to 2
    // becomes "Porta=2".
    std::string nova = std::string(Analisa(linhas_[indice]).nome) + "=" + valor;
    if (nova != linhas_[indice]) {
      linhas_[indice] = std::move(nova);
      alterado_ = true;
    }
    return;
  }
  alterado_ = true;
  if (!faixa.achou) {
    // Without this, the new header would be glued to a last line that has no terminator.
    if (!finais_.empty() && finais_.back().empty()) finais_.back() = fim_novo;
    linhas_.push_back("[" + secao + "]");
    finais_.push_back(fim_novo);
    linhas_.push_back(chave + "=" + valor);
    finais_.push_back(fim_novo);
    return;
  }
  // The new key goes after the last line that is not blank, so the blank lines before the next
  // section stay there. With "[A]", "x=1", "" and "[B]" at 0 to 3, ultima is 1 and the key enters
  // at index 2.
  std::size_t ultima = faixa.cabecalho;
  for (std::size_t i = faixa.cabecalho + 1; i < faixa.fim; ++i) {
    if (Analisa(linhas_[i]).tipo != TipoLinha::Vazia) ultima = i;
  }
  if (finais_[ultima].empty()) finais_[ultima] = fim_novo;
  const auto posicao = static_cast<std::ptrdiff_t>(ultima + 1);
  linhas_.insert(linhas_.begin() + posicao, chave + "=" + valor);
  finais_.insert(finais_.begin() + posicao, fim_novo);
}

void ArquivoIni::RemoveChave(const std::string& secao, const std::string& chave) {
  // Remove todas as repetições da chave na seção, para que a leitura seguinte não ache outra.
  for (;;) {
    // The range is searched again on each turn because erasing shifts the indices.
    const Faixa faixa = AchaSecao(linhas_, secao);
    const std::size_t indice = AchaChave(linhas_, faixa, chave);
    if (indice == faixa.fim) return;
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(indice));
    finais_.erase(finais_.begin() + static_cast<std::ptrdiff_t>(indice));
    alterado_ = true;
  }
}

// Removes each section with this name, along with the comments and blank lines up to the next
// header.
void ArquivoIni::RemoveSecao(const std::string& secao) {
  for (;;) {
    const Faixa faixa = AchaSecao(linhas_, secao);
    if (!faixa.achou) return;
    const auto inicio = static_cast<std::ptrdiff_t>(faixa.cabecalho);
    const auto fim = static_cast<std::ptrdiff_t>(faixa.fim);
    linhas_.erase(linhas_.begin() + inicio, linhas_.begin() + fim);
    finais_.erase(finais_.begin() + inicio, finais_.begin() + fim);
    alterado_ = true;
  }
}

bool ArquivoIni::Salva() const {
  if (!legivel_) return false;
  std::string conteudo;
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    conteudo += linhas_[i];
    conteudo += finais_[i];
  }
  if (texto_utf8_) conteudo = Cp1252ParaUtf8(conteudo);
  if (bom_utf8_) conteudo.insert(0, kBomUtf8);
  return GravaArquivoAtomico(ResolveSemCaixa(caminho_), conteudo);
}

std::string LeTextoIni(const std::string& caminho, const std::string& secao,
                       const std::string& chave, const std::string& padrao) {
  // Reads and splits the whole file for a single value; to read several keys, load one ArquivoIni
  // and reuse it.
  return ArquivoIni::Carrega(caminho).LeTexto(secao, chave, padrao);
}

int LeInteiroIni(const std::string& caminho, const std::string& secao, const std::string& chave,
                 int padrao) {
  return ArquivoIni::Carrega(caminho).LeInteiro(secao, chave, padrao);
}

bool GravaTextoIni(const std::string& caminho, const std::string& secao, const std::string& chave,
                   const std::string& valor) {
  ArquivoIni ini = ArquivoIni::Carrega(caminho);
  if (!ini.Legivel()) return false;
  ini.GravaTexto(secao, chave, valor);
  // Saves even when the value was already there, unlike the two removals below.
  return ini.Salva();
}

bool RemoveChaveIni(const std::string& caminho, const std::string& secao,
                    const std::string& chave) {
  ArquivoIni ini = ArquivoIni::Carrega(caminho);
  if (!ini.Legivel()) return false;
  ini.RemoveChave(secao, chave);
  // Nothing to remove counts as success and leaves the file unwritten.
  return !ini.Alterado() || ini.Salva();
}

bool RemoveSecaoIni(const std::string& caminho, const std::string& secao) {
  ArquivoIni ini = ArquivoIni::Carrega(caminho);
  if (!ini.Legivel()) return false;
  ini.RemoveSecao(secao);
  return !ini.Alterado() || ini.Salva();
}

}  // namespace quiramo
