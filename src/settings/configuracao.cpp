#include "settings/configuracao.h"

#include <string>
#include <variant>

#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "settings/chaves_configuracao.h"
#include "settings/horario_automatico.h"

namespace quiramo {

namespace {

constexpr const char* kSecao = "Configuracao";
constexpr const char* kNomeArquivo = "Configuracao.ini";
constexpr std::size_t kMaxTexto = 255;

std::string& Texto(Configuracao& config, const ChaveConfiguracao& linha) {
  return config.*std::get<std::string Configuracao::*>(linha.campo);
}
const std::string& Texto(const Configuracao& config, const ChaveConfiguracao& linha) {
  return config.*std::get<std::string Configuracao::*>(linha.campo);
}
bool& Chave(Configuracao& config, const ChaveConfiguracao& linha) {
  return config.*std::get<bool Configuracao::*>(linha.campo);
}
bool Chave(const Configuracao& config, const ChaveConfiguracao& linha) {
  return config.*std::get<bool Configuracao::*>(linha.campo);
}

// O agendamento que um horário acompanha, como `config` o tem.
bool AgendamentoLigado(const Configuracao& config, const ChaveConfiguracao& horario) {
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) {
    if (linha.chave != nullptr && std::string_view(linha.chave) == horario.agendamento) {
      return Chave(config, linha);
    }
  }
  return false;
}

// Só o texto exato "1" liga uma chave; "true", "01" e o vazio desligam.
bool Ligada(const ArquivoIni& ini, const char* chave) {
  return ini.LeTexto(kSecao, chave, "") == "1";
}

std::string TextoCurto(const ArquivoIni& ini, const char* chave) {
  return ini.LeTexto(kSecao, chave, "").substr(0, kMaxTexto);
}

void LeChave(const ArquivoIni& ini, const ChaveConfiguracao& linha, Configuracao& config) {
  switch (linha.forma) {
    case FormaChave::Texto:
      Texto(config, linha) = ini.LeTexto(kSecao, linha.chave, "");
      break;
    case FormaChave::TextoCurto:
      Texto(config, linha) = TextoCurto(ini, linha.chave);
      break;
    case FormaChave::LigaDesliga:
    case FormaChave::Agendamento:
      Chave(config, linha) = Ligada(ini, linha.chave);
      break;
    case FormaChave::UmOuZero:
      config.*std::get<int Configuracao::*>(linha.campo) = Ligada(ini, linha.chave) ? 1 : 0;
      break;
    case FormaChave::Horario:
      if (AgendamentoLigado(config, linha)) Texto(config, linha) = TextoCurto(ini, linha.chave);
      break;
    case FormaChave::RedeEspecifica:
      config.ModoStone = false;
      if (std::string rede = TextoCurto(ini, linha.chave); !rede.empty()) {
        Texto(config, linha) = std::move(rede);
        config.ModoStone = true;
      }
      break;
    case FormaChave::SemChave:
      break;
  }
}

void LeChaves(const ArquivoIni& ini, Configuracao& config) {
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) LeChave(ini, linha, config);
  // O campo de horário de versões anteriores gravava a hora digitada com um dígito como
  // "9 :30:00", que nunca seria igual à hora do relógio: lido, ele vale 09:30:00.
  if (const auto horario = HorarioCompleto(config.HorarioAutomatico)) {
    config.HorarioAutomatico = *horario;
  }
}

void ValoresDeFabrica(const Referencias& ref, Configuracao& config) {
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) {
    switch (linha.sem_arquivo) {
      case SemArquivo::Fica:
        break;
      case SemArquivo::Liga:
        Chave(config, linha) = true;
        break;
      case SemArquivo::PastaLst:
        Texto(config, linha) = ref.caminhos.DirRaiz + "lst";
        break;
    }
  }
}

const char* UmOuZero(bool ligada) {
  return ligada ? "1" : "0";
}

// O par automático desligado sai do arquivo em vez de ser gravado com "0".
void GravaChave(ArquivoIni& ini, const ChaveConfiguracao& linha, const Configuracao& v) {
  switch (linha.forma) {
    case FormaChave::Texto:
    case FormaChave::TextoCurto:
    case FormaChave::RedeEspecifica:
      ini.GravaTexto(kSecao, linha.chave, Texto(v, linha));
      break;
    case FormaChave::LigaDesliga:
      ini.GravaTexto(kSecao, linha.chave, UmOuZero(Chave(v, linha)));
      break;
    case FormaChave::UmOuZero:
      ini.GravaTexto(kSecao, linha.chave,
                     UmOuZero(v.*std::get<int Configuracao::*>(linha.campo) == 1));
      break;
    case FormaChave::Agendamento:
      if (Chave(v, linha)) {
        ini.GravaTexto(kSecao, linha.chave, "1");
      } else {
        ini.RemoveChave(kSecao, linha.chave);
      }
      break;
    case FormaChave::Horario:
      if (AgendamentoLigado(v, linha)) {
        ini.GravaTexto(kSecao, linha.chave, Texto(v, linha));
      } else {
        ini.RemoveChave(kSecao, linha.chave);
      }
      break;
    case FormaChave::SemChave:
      break;
  }
}

}  // namespace

std::string CaminhoConfiguracao(const CaminhosInstalacao& caminhos) {
  return caminhos.DirConfig + CaminhoNativo("\\Configuracao.ini");
}

bool ConfiguracaoLegivel(const CaminhosInstalacao& caminhos) {
  return ArquivoIni::Carrega(CaminhoConfiguracao(caminhos)).Legivel();
}

bool LeArqConfiguracao(const Referencias& ref, OpcoesPedido& opcoes) {
  Configuracao& config = opcoes.config;
  config.HorarioAutomatico.clear();
  if (ProcuraArquivo(kNomeArquivo, ref.caminhos.DirConfig).empty()) {
    ValoresDeFabrica(ref, config);
    return false;
  }
  // Um arquivo achado que não se deixa ler (travado, sem permissão) encerra a leitura antes da
  // primeira chave: a configuração em uso fica, em vez de virar tudo desligado sem aviso.
  const ArquivoIni ini = ArquivoIni::Carrega(CaminhoConfiguracao(ref.caminhos));
  if (ini.Legivel()) LeChaves(ini, config);
  return true;
}

bool GravaArqConfiguracao(const Referencias& ref, const Configuracao& valores) {
  // Carrega o arquivo inteiro para que chaves, seções e comentários alheios fiquem como estão.
  ArquivoIni ini = ArquivoIni::Carrega(CaminhoConfiguracao(ref.caminhos));
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) GravaChave(ini, linha, valores);
  // Uma gravação que falha deixa o arquivo anterior inteiro; o diálogo relê o que ficou.
  return ini.Salva();
}

void DesligaChaves(Configuracao& config) {
  for (const ChaveConfiguracao& linha : ChavesConfiguracao()) {
    if (linha.desligada_no_inicio) Chave(config, linha) = false;
  }
}

}  // namespace quiramo
