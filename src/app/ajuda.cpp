#include "app/ajuda.h"

#include <cstdio>
#include <string_view>

#include "app/codigos_saida.h"
#include "app/versao.h"
#include "platform/caminhos.h"

namespace quiramo {

namespace {

constexpr std::string_view kParametrosAjuda[] = {"--help", "-h", "/?"};
constexpr std::string_view kParametroVersao = "--version";
constexpr std::string_view kParametroOntem = "--ontem";

constexpr const char* kUso =
    "Uso (da pasta conv da instala\xe7\xe3o do servidor TEF):\n"
    "  quiramo                               abre a janela\n"
    "  quiramo -dMMDD -d<pasta> [chaves]     converte um dia e termina\n"
    "  quiramo -pMMDDMMDD -d<pasta> -x -x -x -x -x -x -ps   converte um per\xedodo\n"
    "  quiramo -dMMDD -CONFIG                converte com a configura\xe7\xe3o de "
    "Configuracao.ini\n"
    "  quiramo --explica <log> <n\xfamero>[-<\xfaltimo>] [-e<empresa>] [-x] [-n]\n"
    "                                        explica como um registro (ou uma faixa) vira linha\n"
    "  quiramo --resumo <MMDD> [-e<empresa>] [--csv]\n"
    "                                        totais do dia, por empresa e por rede\n"
    "  quiramo --procura <MMDD> --nsu <n> | --documento <n> [-e<empresa>] [-n]\n"
    "                                        o log e o n\xfamero dos registros com esse NSU ou\n"
    "                                        documento, para o --explica\n"
    "  quiramo --historico [N]               as \xfaltimas N convers\xf5"
    "es (20 sem N), de\n"
    "                                        qualquer pasta; o hist\xf3rico fica na pasta de\n"
    "                                        estado do usu\xe1rio, ou na de QUIRAMO_HISTORICO\n"
    "  quiramo --help | -h | /?              esta ajuda\n"
    "  quiramo --version                     a vers\xe3o\n"
    "  quiramo --ontem                       o dia anterior, MMDD (para scripts de agendamento)\n"
    "\n"
    "No Windows s\xe3o dois programas lado a lado. O quiramo.com \xe9 o de console, que o cmd\n"
    "e o PowerShell escolhem quando se digita \"quiramo\": use-o em scripts e no Agendador\n"
    "de Tarefas, que esperam o fim dele e leem o c\xf3"
    "digo de sa\xed"
    "da. O quiramo.exe \xe9 o de\n"
    "janela, o do clique duplo; com dois ou mais par\xe2metros ele tamb\xe9m converte sem\n"
    "janela e escreve no console de quem o chamou, mas o cmd n\xe3o espera o fim dele\n"
    "(start /wait espera).\n"
    "\n"
    "Posi\xe7\xf5"
    "es da convers\xe3o (as chaves t\xeam tr\xeas caracteres e o terceiro decide):\n"
    "   1  dois caracteres livres + MMDD (um dia) ou + MMDDMMDD (per\xedodo)\n"
    "   2  dois caracteres livres + pasta de sa\xed"
    "da, ou -CONFIG\n"
    "   3  -xs / -xn  separadores\n"
    "   4  -xs        coluna de cancelamento da largura fixa\n"
    "   5  -xs / -xn  ano na data de lan\xe7"
    "amento\n"
    "   6  -xl / -xr  data local ou data da rede\n"
    "   7  -xs / -xn  despreza registros inv\xe1lidos\n"
    "   8  -xs        rede autorizadora\n"
    "   9  -ps        pedido de per\xedodo\n"
    "  10  -xs        modo Stone (log_MMDD.265)\n"
    "  11  dois caracteres livres + nome do arquivo convertido\n"
    "  12  -xs        CNPJ\n"
    "  13  -xn        NSU do autorizador com 9 posi\xe7\xf5"
    "es (largura fixa)\n"
    "  -e + c\xf3"
    "digo de 8 caracteres, em qualquer posi\xe7\xe3o: s\xf3 esta empresa\n"
    "\n"
    "C\xf3"
    "digos de sa\xed"
    "da:\n";

}  // namespace

PedidoAjuda PedidoDeAjuda(const std::vector<std::string>& parametros) {
  if (parametros.size() != 2) return PedidoAjuda::Nenhum;
  const std::string_view parametro = parametros[1];
  for (std::string_view ajuda : kParametrosAjuda) {
    if (parametro == ajuda) return PedidoAjuda::Ajuda;
  }
  if (parametro == kParametroVersao) return PedidoAjuda::Versao;
  return parametro == kParametroOntem ? PedidoAjuda::Ontem : PedidoAjuda::Nenhum;
}

std::string TextoAjuda() {
  std::string texto = kUso;
  for (const DescricaoCodigoSaida& linha : DescricoesCodigosSaida()) {
    // kSaidaSucesso, whose value is 0, becomes a row starting with "  0  " and then its meaning.
    texto +=
        "  " + std::to_string(static_cast<int>(linha.codigo)) + "  " + linha.significado + "\n";
  }
  return texto;
}

std::string TextoVersao() {
  return std::string("Quiramo ") + kVersaoPrograma + "\n";
}

std::string TextoOntem(const Data& hoje) {
  const Data ontem = SomaDias(hoje, -1);
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", ontem.mes, ontem.dia);
  return std::string(mmdd) + "\n";
}

std::string RespostaAjuda(PedidoAjuda pedido, const Data& hoje) {
  switch (pedido) {
    case PedidoAjuda::Ajuda:
      return TextoAjuda();
    case PedidoAjuda::Versao:
      return TextoVersao();
    default:
      return TextoOntem(hoje);
  }
}

std::string TextoConverteSemJanela() {
  const std::string saida = kExemploPastaSaida;
  std::string texto =
      "Para converter pela linha de comando, rode-o da pasta conv da instala\xe7\xe3o com ao "
      "menos dois par\xe2metros, por exemplo:\n";
  const auto exemplo = [&texto](const std::string& comando, const char* nota) {
    texto += "  " + comando + std::string(comando.size() < 38 ? 38 - comando.size() : 1, ' ') +
             nota + "\n";
  };
  exemplo("quiramo -d0914 -d" + saida, "(um dia, 14 de setembro)");
  exemplo("quiramo -p09140920 -d" + saida + " -xx -xx -xx -xx -xx -xx -ps", "(um per\xedodo)");
  exemplo("quiramo -d0914 -CONFIG", "(com a configura\xe7\xe3o de Configuracao.ini)");
  exemplo("quiramo --help", "(o uso inteiro)");
  return texto + "A pasta conv fica na instala\xe7\xe3o do servidor TEF (" + kExemploPastaConv +
         ", por exemplo).\n";
}

}  // namespace quiramo
