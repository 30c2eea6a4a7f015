#pragma once

#include <string>
#include <vector>

#include "app/estado_execucao.h"
#include "app/painel_conversao.h"
#include "app/rastro_conversao.h"
#include "decoding/campos_transacao.h"
#include "decoding/registro_log.h"
#include "logs/caminhos_instalacao.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"
#include "platform/relogio.h"
#include "settings/configuracao.h"
#include "settings/dados_adicionais.h"
#include "settings/tabela_bins.h"
#include "tables/extensao_comum.h"
#include "tables/valores_trabalho.h"

namespace quiramo {

// As constantes do embaralhamento do número do cartão, que o arquivo opcional
// DirConfig + "\Quiramo.ini", seção [CartaoEmbaralhado], pode trocar.
struct ConfigEmbaralhamento {
  char PrimeiraLetra = 'K';
  int Deslocamento = 43;
  int Mascara = 85;
};

// Os serviços da plataforma pelos quais o motor fala com o mundo.
struct Servicos {
  SaidaMensagens& mensagens;
  SaidaProgresso& progresso;
  Relogio& relogio;
  PainelConversao& painel;
};

// Todo o estado do processo: configuração, caminhos, estado da execução, registros correntes e
// CamposTransacao. Um objeto, passado por referência às rotinas que agem sobre ele.
struct Contexto {
  explicit Contexto(Servicos s) : servicos(s) {}

  Servicos servicos;

  // Os parâmetros da linha de comando; a posição 0 é o próprio programa.
  std::vector<std::string> parametros;
  int ParamCount() const {
    return parametros.empty() ? 0 : static_cast<int>(parametros.size()) - 1;
  }
  std::string ParamStr(int posicao) const {
    return posicao >= 0 && posicao < static_cast<int>(parametros.size()) ? parametros[posicao]
                                                                         : std::string();
  }

  CaminhosInstalacao caminhos;
  Configuracao config;
  DadosAdicionais dados_adicionais;
  TabelaBins tabela_bins;
  std::string NomeCartaoClubCard;
  ConfigEmbaralhamento embaralhamento;

  EstadoExecucao exec;
  RegistroLog reg;
  RegistroLogStone reg_stone;
  CamposTransacao campos;
  ValoresTrabalho valores;
  // As leituras de extensão do registro corrente: só evitam reler o mesmo registro de extensão,
  // nunca mudam o que um leitor vê, por isso os leitores as usam sobre um contexto constante.
  mutable ExtensoesLidas extensoes_lidas;

  // Só o inspetor e o resumo passam um; a conversão roda sem rastro (rastro_conversao.h).
  RastroConversao* rastro = nullptr;

  void Mostra(IconeMensagem icone, const std::string& texto) {
    servicos.mensagens.Mostra(icone, texto);
  }
};

}  // namespace quiramo
