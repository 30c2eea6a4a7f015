#include "apresentacao/seletor_pastas.h"

#include <array>
#include <optional>

#include "apresentacao/mudancas.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo::apresentacao {

namespace {

using C = ControlePastas;
using E = EstadoPastas;

const std::array<LinhaDeControle<C, E>, 7> kControles{{
    {C::frmDiretorios, &Mudou<&E::frmDiretorios>},
    {C::Label1, &Mudou<&E::Label1>},
    {C::drive, &Mudou<&E::drive>},
    {C::Label2, &Mudou<&E::Label2>},
    {C::diret, &Mudou<&E::diret>},
    {C::bt_ok, &Mudou<&E::bt_ok>},
    {C::bt_cancelar, &Mudou<&E::bt_cancelar>},
}};

constexpr int kRecuoPorNivel = 2;

LinhaPasta Linha(const std::string& nome, const std::string& caminho, int nivel, bool aberta) {
  return LinhaPasta{std::string(static_cast<std::size_t>(nivel * kRecuoPorNivel), ' ') + nome,
                    caminho, nivel, aberta};
}

// A raiz aparece inteira ("/", "C:\"); as outras pastas, pelo nome.
std::string NomeDaLinha(const std::string& caminho, bool raiz) {
  return raiz ? caminho : NomeDe(caminho);
}

}  // namespace

std::vector<ControlePastas> ControlesPastas() {
  return Todos(kControles);
}

SeletorPastas::SeletorPastas() {
  estado_.Label1 = RotuloDe("Pastas:");
  estado_.Label2 = RotuloDe("Unidades:");
  estado_.bt_ok = RotuloDe("Ok");
  estado_.bt_cancelar = RotuloDe("Cancelar");
  estado_.drive.unidades = Unidades();
  Abre(PastaAtual());
  visto_ = estado_;
}

template <typename Regra>
ReacaoPastas SeletorPastas::Acao(Regra regra) {
  return ReacaoDaRegra(kControles, visto_, estado_, regra);
}

bool SeletorPastas::Abre(const std::string& pasta) {
  if (pasta.empty()) return false;
  std::string absoluta = CaminhoCanonico(pasta);
  // Sem separador no fim, a não ser na raiz ("/", "C:\"), que é a pasta de si mesma.
  while (absoluta.size() > 1 && absoluta.back() == kSeparador && PastaDe(absoluta) != absoluta) {
    absoluta.pop_back();
  }
  const std::optional<std::vector<std::string>> subpastas = SubpastasVisiveis(absoluta);
  if (!subpastas) return false;

  ListaDePastas lista;
  const std::vector<std::string> acima = PastasAte(absoluta);
  for (std::size_t i = 0; i < acima.size(); ++i) {
    const int nivel = static_cast<int>(i);
    lista.linhas.push_back(Linha(NomeDaLinha(acima[i], i == 0), acima[i], nivel, true));
  }
  lista.marcada = static_cast<int>(lista.linhas.size()) - 1;
  const int nivel_de_dentro = static_cast<int>(acima.size());
  for (const std::string& nome : *subpastas) {
    lista.linhas.push_back(Linha(nome, JuntaCaminho(absoluta, nome), nivel_de_dentro, false));
  }
  estado_.diret = std::move(lista);
  pasta_aberta_ = std::move(absoluta);
  // A unidade mostrada é a que guarda a pasta aberta.
  if (const auto unidade = UnidadeDaPasta(estado_.drive.unidades, pasta_aberta_)) {
    estado_.drive.marcada = static_cast<int>(*unidade);
  }
  return true;
}

ReacaoPastas SeletorPastas::AbrePasta(const std::string& pasta) {
  return Acao([&](ReacaoPastas&) { Abre(pasta); });
}

ReacaoPastas SeletorPastas::diretClick(int linha) {
  const int total = static_cast<int>(estado_.diret.linhas.size());
  if (linha >= 0 && linha < total) visto_.diret.marcada = estado_.diret.marcada = linha;
  return Acao([](ReacaoPastas&) {});
}

ReacaoPastas SeletorPastas::diretDblClick(int linha) {
  visto_.diret.marcada = linha;
  return Acao([this, linha](ReacaoPastas&) {
    const std::vector<LinhaPasta>& linhas = estado_.diret.linhas;
    if (linha < 0 || linha >= static_cast<int>(linhas.size())) return;
    const std::string caminho = linhas[static_cast<std::size_t>(linha)].caminho;
    Abre(caminho);
  });
}

ReacaoPastas SeletorPastas::driveChange(int indice) {
  visto_.drive.marcada = indice;
  return Acao([this, indice](ReacaoPastas&) {
    const std::vector<Unidade>& unidades = estado_.drive.unidades;
    if (indice < 0 || indice >= static_cast<int>(unidades.size())) return;
    // Uma unidade sem disco (o leitor de CD vazio) não abre: a lista fica onde estava, e a
    // unidade mostrada volta a ser a da pasta aberta.
    Abre(unidades[static_cast<std::size_t>(indice)].raiz);
  });
}

ReacaoPastas SeletorPastas::bt_okClick() {
  return Acao([](ReacaoPastas& reacao) { reacao.fecha = Resultado::Aceito; });
}

ReacaoPastas SeletorPastas::bt_cancelarClick() {
  return Acao([](ReacaoPastas& reacao) { reacao.fecha = Resultado::Recusado; });
}

}  // namespace quiramo::apresentacao
