#pragma once

#include <string>

#include "../platform/pasta_atual_teste.h"
#include "apoio_instalacao.h"
#include "apresentacao/controles.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// Os diálogos sobre uma instalação de teste, com a pasta atual na do programa enquanto existem:
// tanto o modelo quanto o do Qt, que se criam com os mesmos parâmetros.

// O diálogo de configuração, com o relógio da janela principal ligado. `configuracao_ini` são as
// linhas da seção [Configuracao], gravadas só com `grava_arquivo`.
template <typename Pastas, typename Dialogo>
struct ConfiguracaoTeste {
  explicit ConfiguracaoTeste(const std::string& configuracao_ini = {}, bool grava_arquivo = false)
      : pasta_atual(Prepara(instalacao, configuracao_ini, grava_arquivo)),
        ctx(instalacao),
        dialogo(*ctx, Timer1, pastas) {}

  std::string Ini() const { return instalacao.Caminho("config/Configuracao.ini"); }
  std::string Valor(const std::string& chave) const {
    return ValorIni(Ini(), "Configuracao", chave);
  }

  static std::string Prepara(const InstalacaoTeste& inst, const std::string& ini, bool grava) {
    if (grava) inst.GravaIni("config/Configuracao.ini", "[Configuracao]\n" + ini);
    return inst.PastaPrograma();
  }

  InstalacaoTeste instalacao;
  PastaAtualTrocada pasta_atual;
  ProgramaTeste ctx;
  apresentacao::Temporizador Timer1{true, 1000};
  Pastas pastas;
  Dialogo dialogo;
};

// O diálogo dos campos adicionais; `converte_ini`, quando não está vazio, é o Converte.ini.
template <typename Dialogo>
struct CamposTeste {
  explicit CamposTeste(const std::string& converte_ini = {})
      : pasta_atual(Prepara(instalacao, converte_ini)), ctx(instalacao), dialogo(*ctx) {}

  std::string Converte() const { return instalacao.Caminho("config/Converte.ini"); }

  static std::string Prepara(const InstalacaoTeste& inst, const std::string& ini) {
    if (!ini.empty()) inst.GravaIni("config/Converte.ini", ini);
    return inst.PastaPrograma();
  }

  InstalacaoTeste instalacao;
  PastaAtualTrocada pasta_atual;
  ProgramaTeste ctx;
  Dialogo dialogo;
};

}  // namespace quiramo::teste
