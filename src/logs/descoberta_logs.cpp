#include "logs/descoberta_logs.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "estado/referencias.h"
#include "estado/servicos.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"
#include "platform/datas.h"
#include "platform/parada.h"

namespace quiramo {

namespace {

std::vector<std::string> Padroes() {
  std::vector<std::string> padroes;
  std::string_view lista = kPadroesLogsAno;
  while (!lista.empty()) {
    const std::size_t fim = std::min(lista.find(';'), lista.size());
    padroes.emplace_back(lista.substr(0, fim));
    lista.remove_prefix(std::min(fim + 1, lista.size()));
  }
  return padroes;
}

// O ano da última modificação, abrindo o arquivo como os logs são abertos (só leitura,
// compartilhado): um arquivo que o servidor segura com exclusividade não é datado.
std::optional<int> AnoModificacao(const std::string& caminho) {
  std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  if (!arquivo) return std::nullopt;
  const std::optional<Data> data = DataModificacao(caminho);
  arquivo->Fecha();
  if (!data) return std::nullopt;
  return data->ano;
}

// A parte MMDD: depois dos quatro primeiros caracteres ("log_") e antes do ponto seguinte.
std::string MesDiaDoNome(const std::string& nome) {
  if (nome.size() <= 4) return std::string();
  const std::size_t ponto = nome.find('.', 4);
  return nome.substr(4, ponto == std::string::npos ? std::string::npos : ponto - 4);
}

bool Digito(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool FormaDeMesDia(const std::string& mmdd) {
  return mmdd.size() == 4 && (mmdd[0] == '0' || mmdd[0] == '1') && Digito(mmdd[1]) &&
         mmdd[2] >= '0' && mmdd[2] <= '3' && Digito(mmdd[3]);
}

// Sem ano conhecido (o primeiro nome não pôde ser datado) o 29 de fevereiro passa aqui; a
// datação que vem depois o deixa de fora de qualquer jeito.
bool MesDiaValido(const std::string& mmdd, std::optional<int> ano) {
  constexpr int kAnoQueTem29DeFevereiro = 2000;
  if (!FormaDeMesDia(mmdd)) return false;
  const int mes = std::stoi(mmdd.substr(0, 2));
  const int dia = std::stoi(mmdd.substr(2, 2));
  return dia >= 1 && dia <= DiasNoMes(ano.value_or(kAnoQueTem29DeFevereiro), mes);
}

// A data completa de um log, ou vazio quando não se forma.
std::optional<std::string> DataDoLog(const Servicos& servicos, const std::string& pasta,
                                     const std::string& nome) {
  const std::optional<int> ano = AnoModificacao(JuntaCaminho(pasta, nome));
  if (!ano) return std::nullopt;
  const std::string data = nome.substr(6, 2) + "/" + nome.substr(4, 2) + "/" + std::to_string(*ano);
  std::optional<std::string> corrigida = CorrigeAnoLog(servicos, data, *ano);
  // A correção pode levar um 29 de fevereiro a um ano que não o tem.
  if (!corrigida || !LeData(*corrigida)) return std::nullopt;
  return corrigida;
}

void AcrescentaDatasDaPasta(std::vector<std::string>& datas, const Servicos& servicos,
                            const std::string& pasta, bool sem_repetir) {
  std::vector<std::string> nomes = ListaLogsAno(pasta);
  Trata_arquivos_da_log(pasta, nomes);
  for (const std::string& nome : nomes) {
    // Anos de logs de muitas empresas são milhares de arquivos: uma parada pedida no meio não
    // espera o resto, e a conversão que vem depois a atende.
    if (ParadaPedida()) return;
    const std::optional<std::string> data = DataDoLog(servicos, pasta, nome);
    if (!data) continue;
    if (sem_repetir && std::find(datas.begin(), datas.end(), *data) != datas.end()) continue;
    datas.push_back(*data);
  }
}

}  // namespace

bool IsLeapYear(int ano) {
  return AnoBissexto(ano);
}

std::vector<std::string> ListaLogsAno(const std::string& pasta) {
  const std::vector<std::string> padroes = Padroes();
  std::vector<std::string> nomes;
  BuscaArquivos busca;
  for (int status = busca.Inicia(JuntaCaminho(pasta, "*")); status == 0; status = busca.Proximo()) {
    if (busca.EhPasta()) continue;
    const std::string& nome = busca.Nome();
    if (std::any_of(padroes.begin(), padroes.end(),
                    [&](const std::string& padrao) { return CasaPadrao(nome, padrao); })) {
      nomes.push_back(nome);
    }
  }
  return nomes;
}

void Trata_arquivos_da_log(const std::string& pasta, std::vector<std::string>& nomes) {
  std::optional<int> ano;
  std::vector<std::string> validos;
  for (const std::string& nome : nomes) {
    // Um arquivo que não pôde ser datado fica com o ano do nome anterior.
    if (const auto ano_arquivo = AnoModificacao(JuntaCaminho(pasta, nome))) ano = ano_arquivo;
    if (MesDiaValido(MesDiaDoNome(nome), ano)) validos.push_back(nome);
  }
  nomes = std::move(validos);
}

std::optional<std::string> CorrigeAnoLog(const Servicos& servicos, const std::string& data,
                                         int ano) {
  const std::optional<Data> dia = LeData(data);
  if (!dia) return std::nullopt;
  const Data limite = SomaDias(servicos.relogio.Hoje(), 90);
  if (*dia > limite) return data.substr(0, 6) + std::to_string(ano - 1);
  return data;
}

std::vector<std::string> VerificaAnoLancamento(const Referencias& ref, const Servicos& servicos) {
  std::vector<std::string> datas;
  AcrescentaDatasDaPasta(datas, servicos, ref.caminhos.PastaLogAno, false);

  const std::string& empresas = ref.caminhos.PastaEmpresasAno;
  for (const std::string& pasta : Subpastas(empresas)) {
    if (ParadaPedida()) break;
    AcrescentaDatasDaPasta(datas, servicos, JuntaCaminho(empresas, pasta), true);
  }
  return datas;
}

}  // namespace quiramo
