#include "apoio_apresentacao.h"

#include "platform/arquivo_ini.h"
#include "support/registros.h"

namespace quiramo::teste {

void PinturasGravadas::Pinta(apresentacao::ControlePrincipal controle) {
  if (janela) pinturas.emplace_back(controle, janela->Estado());
}

std::vector<int> PinturasGravadas::PosicoesDoMedidor() const {
  std::vector<int> posicoes;
  for (const auto& [controle, estado] : pinturas) {
    if (controle == apresentacao::ControlePrincipal::Gauge)
      posicoes.push_back(estado.Gauge.posicao);
  }
  return posicoes;
}

JanelaTeste::JanelaTeste(const std::function<void(const InstalacaoTeste&)>& preparo,
                         std::vector<std::string> parametros)
    : pasta_atual(Preparada(instalacao, preparo).PastaPrograma()),
      janela(std::move(parametros), relogio, mensagens, pinturas) {
  pinturas.janela = &janela;
  criacao = janela.FormCreate();
}

void GravaConfiguracao(const InstalacaoTeste& inst, const std::string& extras) {
  inst.CriaPasta("lst");
  inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nPathArqDestino=" + inst.Caminho("lst") +
                                               "\nIncluirSeparadores=1\n" + extras);
}

std::vector<RegistroLog> TresCompras() {
  return {RegistroPadrao().nsu_tef("000001"), RegistroPadrao().nsu_tef("000002"),
          RegistroPadrao().nsu_tef("000003")};
}

int ContaLinhasCrlf(const std::string& texto) {
  int linhas = 0;
  for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] == '\r' && texto[i + 1] == '\n') ++linhas;
  }
  return linhas;
}

std::string ValorIni(const std::string& caminho, const std::string& secao,
                     const std::string& chave) {
  return ArquivoIni::Carrega(caminho).Le(secao, chave).value_or("<ausente>");
}

}  // namespace quiramo::teste
