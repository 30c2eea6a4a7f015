#include "app/gera_txt_extensao.h"

#include <algorithm>
#include <iterator>

#include "app/contexto.h"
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

template <std::size_t N>
const char* Procura(const ExtensaoRede (&tabela)[N], int rede) {
  const auto linha = std::find_if(std::begin(tabela), std::end(tabela),
                                  [&](const ExtensaoRede& l) { return l.rede == rede; });
  return linha == std::end(tabela) ? nullptr : linha->digitos;
}

const char* DigitosDaExtensao(const Contexto& ctx) {
  if (const char* digitos = Procura(kPorCodRede, ctx.reg.Byte(padrao::cod_rede))) return digitos;
  return Procura(kPorCodRedeExt, ctx.reg.I16(padrao::cod_rede_ext));
}

// O mês e o dia vêm do nome do padrão de busca do dia, "log_MMDD.*".
constexpr std::size_t kInicioMesDia = 4;
constexpr std::size_t kTamMesDia = 4;

}  // namespace

std::string NomeArqExtensaoDoRegistro(const Contexto& ctx) {
  const char* digitos = DigitosDaExtensao(ctx);
  if (digitos == nullptr) return {};
  const auto& exec = ctx.exec;
  const std::string& mascara = exec.LogNaPastaPrincipal ? exec.MascaraLog : exec.MascaraLogEmpresa;
  const std::string nome_dia = NomeDe(exec.MascaraLog);
  const std::string mes_dia =
      nome_dia.size() > kInicioMesDia ? nome_dia.substr(kInicioMesDia, kTamMesDia) : "";
  return PastaDe(mascara) + kSeparador + "ext_" + mes_dia + "." + digitos;
}

}  // namespace quiramo
