#include "settings/configuracao.h"

#include <array>
#include <string>

#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "settings/horario_automatico.h"

namespace quiramo {

namespace {

constexpr const char* kSecao = "Configuracao";
constexpr const char* kNomeArquivo = "Configuracao.ini";
constexpr std::size_t kMaxTexto = 255;

// Os textos da configuração guardam no máximo 255 caracteres. PathArqDestino fica fora: um
// caminho cortado apontaria para uma pasta que não existe.
std::string TextoCurto(const ArquivoIni& ini, const char* chave) {
  return ini.LeTexto(kSecao, chave, "").substr(0, kMaxTexto);
}

// Só o texto exato "1" liga uma chave; "true", "01" e o vazio desligam.
bool Ligada(const ArquivoIni& ini, const char* chave) {
  return ini.LeTexto(kSecao, chave, "") == "1";
}

struct ChaveLigaDesliga {
  const char* chave;
  bool Configuracao::*campo;
};

// Na ordem em que são lidas.
constexpr std::array<ChaveLigaDesliga, 6> kChavesLigaDesliga = {{
    {"IncluirSeparadores", &Configuracao::IncluirSeparadores},
    {"Nsu_host_tam12", &Configuracao::Nsu_host_tam12},
    {"IncluirAnoLancamento", &Configuracao::IncluirAnoLancamento},
    {"DesprezaRegInvalido", &Configuracao::DesprezaRegInvalido},
    {"IncluirRedeAutoriz", &Configuracao::IncluirRedeAutoriz},
    {"IncluirCNPJ", &Configuracao::IncluirCNPJ},
}};

void LeChaves(const ArquivoIni& ini, Configuracao& config) {
  config.PathArqDestino = ini.LeTexto(kSecao, "PathArqDestino", "");
  config.Empresa = TextoCurto(ini, "Empresa");
  for (const ChaveLigaDesliga& c : kChavesLigaDesliga) config.*c.campo = Ligada(ini, c.chave);
  config.DataRedeLocal = Ligada(ini, "DataRedeLocal") ? 1 : 0;

  config.GerarAutomaticamente = Ligada(ini, "GerarAutomaticamente");
  if (config.GerarAutomaticamente) config.HorarioAutomatico = TextoCurto(ini, "HorarioAutomatico");
  // Um só horário serve aos dois agendamentos; o da Stone, lido por último, prevalece.
  config.GerarAutomaticamenteStone = Ligada(ini, "GerarAutomaticamenteStone");
  if (config.GerarAutomaticamenteStone) {
    config.HorarioAutomatico = TextoCurto(ini, "HorarioAutomaticoStone");
  }
  // O campo de horário de versões anteriores gravava a hora digitada com um dígito como
  // "9 :30:00", que nunca seria igual à hora do relógio: lido, ele vale 09:30:00.
  if (const auto horario = HorarioCompleto(config.HorarioAutomatico)) {
    config.HorarioAutomatico = *horario;
  }

  config.ModoStone = false;
  const std::string rede = TextoCurto(ini, "Rede_Especifica");
  if (!rede.empty()) {
    config.Rede_Especifica = rede;
    config.ModoStone = true;
  }
}

const char* UmOuZero(bool ligada) {
  return ligada ? "1" : "0";
}

// O par automático desligado sai do arquivo em vez de ser gravado com "0".
void GravaPar(ArquivoIni& ini, const char* chave, const char* chave_horario, bool ligada,
              const std::string& horario) {
  if (ligada) {
    ini.GravaTexto(kSecao, chave, "1");
    ini.GravaTexto(kSecao, chave_horario, horario);
  } else {
    ini.RemoveChave(kSecao, chave);
    ini.RemoveChave(kSecao, chave_horario);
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
    config.PathArqDestino = ref.caminhos.DirRaiz + "lst";
    config.IncluirSeparadores = true;
    config.DesprezaRegInvalido = true;
    return false;
  }
  // Um arquivo achado que não se deixa ler (travado, sem permissão) encerra a leitura antes da
  // primeira chave: a configuração em uso fica, em vez de virar tudo desligado sem aviso.
  const ArquivoIni ini = ArquivoIni::Carrega(CaminhoConfiguracao(ref.caminhos));
  if (ini.Legivel()) LeChaves(ini, config);
  return true;
}

bool GravaArqConfiguracao(const Referencias& ref, const ValoresDialogoConfiguracao& v) {
  // Carrega o arquivo inteiro para que chaves, seções e comentários alheios fiquem como estão.
  ArquivoIni ini = ArquivoIni::Carrega(CaminhoConfiguracao(ref.caminhos));
  ini.GravaTexto(kSecao, "PathArqDestino", v.PathArqDestino);
  ini.GravaTexto(kSecao, "IncluirSeparadores", UmOuZero(v.IncluirSeparadores));
  ini.GravaTexto(kSecao, "Empresa", v.Empresa);
  ini.GravaTexto(kSecao, "IncluirAnoLancamento", UmOuZero(v.IncluirAnoLancamento));
  ini.GravaTexto(kSecao, "DesprezaRegInvalido", UmOuZero(v.DesprezaRegInvalido));
  ini.GravaTexto(kSecao, "DataRedeLocal", UmOuZero(v.DataRedeLocal == 1));
  ini.GravaTexto(kSecao, "IncluirRedeAutoriz", UmOuZero(v.IncluirRedeAutoriz));
  ini.GravaTexto(kSecao, "IncluirCNPJ", UmOuZero(v.IncluirCNPJ));
  ini.GravaTexto(kSecao, "Nsu_host_tam12", UmOuZero(v.Nsu_host_tam12));
  GravaPar(ini, "GerarAutomaticamente", "HorarioAutomatico", v.GerarAutomaticamente, v.Horario);
  GravaPar(ini, "GerarAutomaticamenteStone", "HorarioAutomaticoStone", v.GerarAutomaticamenteStone,
           v.Horario);
  ini.GravaTexto(kSecao, "Rede_Especifica", v.RedeStone ? "265" : "");
  // Uma gravação que falha deixa o arquivo anterior inteiro; o diálogo relê o que ficou.
  return ini.Salva();
}

}  // namespace quiramo
