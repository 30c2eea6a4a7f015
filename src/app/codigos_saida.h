#pragma once

#include <span>

namespace quiramo {

// Códigos de saída do processo numa execução pela linha de comando. Uma lista só dá o enum e a
// tabela que a ajuda mostra, para que um código novo apareça nos dois. O README repete a tabela.
//
//   X(nome, valor, significado em Windows-1252)
//
// Só o código 0 troca o arquivo convertido: em todos os outros o arquivo anterior de mesmo nome,
// quando há um, fica como estava.
#define QUIRAMO_CODIGOS_SAIDA(X)                                                               \
  X(kSaidaSucesso, 0, "um arquivo convertido n\xe3o vazio foi gravado")                        \
  X(kSaidaNadaConvertido, 1,                                                                   \
    "nenhum log achado ou nenhuma linha gravada; o arquivo anterior fica")                     \
  X(kSaidaArquivoNaoCriado, 2,                                                                 \
    "o arquivo convertido n\xe3o p\xf4"                                                        \
    "de ser criado ou gravado; o arquivo anterior fica")                                       \
  X(kSaidaPedidoAbandonado, 3, "o pedido foi abandonado por um erro; o arquivo anterior fica") \
  X(kSaidaLinhaComandoInvalida, 4, "par\xe2metros inv\xe1lidos")                               \
  X(kSaidaConfiguracaoInvalida, 5, "Configuracao.ini n\xe3o permite converter")                \
  X(kSaidaInterrompido, 6,                                                                     \
    "o pedido foi interrompido (Ctrl+C ou t\xe9rmino); o arquivo anterior fica")               \
  X(kSaidaDestinoOcupado, 7, "outra convers\xe3o est\xe1 gravando o mesmo arquivo")            \
  X(kSaidaLogEncolhido, 8, "um log diminuiu durante a leitura; o arquivo anterior fica")

#define QUIRAMO_ENUM_CODIGO(nome, valor, significado) nome = valor,
enum CodigoSaida : int { QUIRAMO_CODIGOS_SAIDA(QUIRAMO_ENUM_CODIGO) };
#undef QUIRAMO_ENUM_CODIGO

struct DescricaoCodigoSaida {
  CodigoSaida codigo;
  const char* significado;
};

#define QUIRAMO_LINHA_CODIGO(nome, valor, significado) {nome, significado},
inline constexpr DescricaoCodigoSaida kDescricoesCodigosSaida[] = {
    QUIRAMO_CODIGOS_SAIDA(QUIRAMO_LINHA_CODIGO)};
#undef QUIRAMO_LINHA_CODIGO

inline std::span<const DescricaoCodigoSaida> DescricoesCodigosSaida() {
  return kDescricoesCodigosSaida;
}

}  // namespace quiramo
