#include "decoding/formatacao.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "decoding/codigos_registro.h"
#include "estado/estado_execucao.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "logs/acesso_log.h"
#include "platform/ajustes_texto.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/le_campo.h"
#include "platform/validadores.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace p = padrao;

// Os grupos de milhar da parte inteira, contados da direita.
std::string ComMilhares(std::string_view inteiro) {
  std::string resultado;
  for (std::size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) resultado += '.';
    resultado += inteiro[i];
  }
  return resultado;
}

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

// Na rede estendida 275 o cartão vem só com o que a rede deixa ver; a coluna esconde o meio.
constexpr int kRedeExtCartaoCurto = 275;

std::string MascaraCartaoCurto(std::string texto) {
  const std::size_t n = texto.size();
  if (n >= 6 && n <= 8) {
    std::fill(texto.begin() + 3, texto.end() - 2, '*');
  } else if (n > 8) {
    std::fill_n(texto.begin() + 3, n - 8, '*');
  }
  return texto;
}

// As redes 5 e 8 mandam o cartão aberto nas compras de crédito (códigos 48 a 63); a coluna o
// mascara de novo para que ele nunca saia claro.
bool PedeSegundaMascara(const RegistroCorrente& atual, const std::string& texto) {
  const int rede = CodRede(atual);
  const int trn = CodTrn(atual);
  return !texto.empty() && texto.front() != '-' && texto.size() > 10 && (rede == 8 || rede == 5) &&
         (trn >> 4) == 3;
}

// As redes 219 e 221 gravam no campo do cartão um texto que não é número.
bool CartaoSemConferencia(const RegistroCorrente& atual) {
  const int rede = CodRede(atual);
  return rede == 221 || rede == 219;
}

constexpr std::size_t kMaxCartao = 46;
constexpr std::size_t kLarguraCartao = 19;

}  // namespace

std::string FormataValor(std::string_view centavos) {
  if (centavos.empty()) return {};
  std::string digitos = RetiraPontuacao(centavos);
  digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
  switch (digitos.size()) {
    case 0:
      return {};
    case 1:
      return "0,0" + digitos;
    case 2:
      return "0," + digitos;
    default: {
      const std::size_t inteiros = digitos.size() - 2;
      return ComMilhares(std::string_view(digitos).substr(0, inteiros)) + "," +
             digitos.substr(inteiros);
    }
  }
}

std::string RetiraPontuacao(std::string_view texto) {
  std::string resultado;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado),
               [](char c) { return c != '.' && c != ','; });
  return resultado;
}

std::string ExtraiResposta(const EstadoExecucao& exec, RegistroCorrente& atual) {
  TrataStatus(exec, atual);
  const auto bytes = atual.reg.Bytes();
  if (CodRede(atual) == 125) return std::string(LeCampo(bytes, p::cod_resposta, 3));
  if (CodRedeExt(atual) == 296) {
    const std::string_view resposta = LeCampo(bytes, p::cod_resposta, 3);
    return resposta.size() == 2 ? "0" + std::string(resposta) : std::string(resposta);
  }
  const std::string_view resposta = LeCampo(bytes, p::cod_resposta, 2);
  return resposta.empty() ? std::string(3, ' ') : "0" + std::string(resposta);
}

void ExtraiCnpj(const Referencias& ref, EstadoExecucao& exec, RegistroCorrente& atual) {
  const std::string& empresa = atual.campos.empresa.str();
  auto& cache = exec.CnpjPorEmpresa;
  auto achado = cache.find(empresa);
  if (achado == cache.end()) {
    // O arquivo da empresa não muda durante um pedido: lê-lo uma vez por empresa poupa uma
    // abertura de arquivo a cada linha. Um arquivo que falta também fica guardado (vazio).
    const std::string caminho = ref.caminhos.DirConfig + CaminhoNativo("\\") + empresa + ".cnf";
    const std::string cnpj = ArquivoExiste(caminho) ? LeCnpjDoArquivo(caminho) : std::string();
    achado = cache.emplace(empresa, cnpj).first;
  }
  atual.campos.cnpj = achado->second;
}

bool ExtraiCartao(RegistroCorrente& atual) {
  auto& campos = atual.campos;
  campos.cartao.clear();
  campos.cartao_lido.clear();
  campos.cartao_linha.clear();
  bool valido = true;
  const auto bytes = atual.reg.Bytes();

  std::string texto;
  if (CodRedeExt(atual) == kRedeExtCartaoCurto) {
    texto = LeCampo(bytes, p::num_cartao, kMaxCartao);
    if (texto.empty()) return true;
    texto = MascaraCartaoCurto(texto);
  } else {
    // Um "B" à frente do número marca a trilha lida da tarja; o número começa no byte seguinte.
    const std::size_t inicio = bytes[p::num_cartao] == 'B' ? p::num_cartao + 1 : p::num_cartao;
    texto = LeCampo(bytes, inicio, kMaxCartao);
    campos.cartao_lido = texto;
    if (!CartaoSemConferencia(atual) && !SoDigitosOuAsterisco(texto)) {
      texto = kMarcaInvalidoLonga;
      valido = false;
    }
    if (PedeSegundaMascara(atual, texto)) std::fill(texto.begin() + 6, texto.end() - 4, '*');
  }

  campos.cartao = texto;
  if (texto.size() < kLarguraCartao) texto.insert(0, kLarguraCartao - texto.size(), ' ');
  campos.cartao_linha = texto;
  return valido;
}

bool LiberaMascaraClubCard(const Referencias& ref) {
  const std::string caminho = ref.caminhos.DirConfig + CaminhoNativo("\\KavorLiberacao.ini");
  if (!ArquivoExiste(caminho)) return false;
  return LeTextoIni(caminho, "ConsultaCartao", "23", "") == "1";
}

}  // namespace quiramo
