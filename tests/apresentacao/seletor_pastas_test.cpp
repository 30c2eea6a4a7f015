// O seletor de pastas sem toolkit: a lista mostra a pasta aberta com as de cima e as de dentro,
// o duplo clique abre, "Ok" entrega a pasta aberta (não a marcada), "Cancelar" não entrega
// nada, e as unidades abrem a raiz delas.
#include "apresentacao/seletor_pastas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "platform/caminhos.h"
#include "platform/pastas.h"

namespace quiramo::teste {
namespace {

using apresentacao::LinhaPasta;
using apresentacao::ReacaoPastas;
using apresentacao::Resultado;
using apresentacao::SeletorPastas;
using C = apresentacao::ControlePastas;

// Uma árvore pequena: raiz com as subpastas "b" (com "dentro"), "A2" e "a1", e um arquivo, que
// não aparece.
struct ArvoreTeste {
  ArvoreTeste() {
    for (const char* pasta : {"raiz/b/dentro", "raiz/A2", "raiz/a1"}) inst.CriaPasta(pasta);
    inst.GravaArquivo("raiz/log_0914.dat", "x");
    raiz = CaminhoCanonico(inst.Caminho("raiz"));
  }
  std::string Sub(const std::string& nome) const { return JuntaCaminho(raiz, nome); }

  InstalacaoTeste inst;
  std::string raiz;
};

std::vector<std::string> Caminhos(const SeletorPastas& seletor) {
  std::vector<std::string> caminhos;
  for (const LinhaPasta& linha : seletor.Estado().diret.linhas) caminhos.push_back(linha.caminho);
  return caminhos;
}

int LinhaDe(const SeletorPastas& seletor, const std::string& pasta) {
  const std::vector<std::string> caminhos = Caminhos(seletor);
  for (std::size_t i = 0; i < caminhos.size(); ++i) {
    if (caminhos[i] == pasta) return static_cast<int>(i);
  }
  return -1;
}

TEST(SeletorPastas, ComecaNaPastaAtualComAUnidadeDela) {
  ArvoreTeste arvore;
  PastaAtualTrocada atual(arvore.Sub("b"));
  SeletorPastas seletor;
  EXPECT_EQ(seletor.PastaAberta(), arvore.Sub("b"));
  const auto& drive = seletor.Estado().drive;
  EXPECT_EQ(drive.unidades, Unidades());
  ASSERT_GE(drive.marcada, 0);
  EXPECT_EQ(drive.marcada, static_cast<int>(*UnidadeDaPasta(drive.unidades, arvore.raiz)));
  EXPECT_EQ(seletor.Estado().Label1.texto, "Pastas:");
  EXPECT_EQ(seletor.Estado().Label2.texto, "Unidades:");
  EXPECT_TRUE(seletor.Estado().frmDiretorios.texto.empty());
}

TEST(SeletorPastas, ListaMostraAsDeCimaAbertasEAsDeDentroFechadas) {
  ArvoreTeste arvore;
  SeletorPastas seletor;
  const int unidade_antes = seletor.Estado().drive.marcada;
  const ReacaoPastas r = seletor.AbrePasta(arvore.raiz);
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);

  std::vector<std::string> esperada = PastasAte(arvore.raiz);
  const int linha_aberta = static_cast<int>(esperada.size()) - 1;
  // As de dentro sem distinguir maiúsculas; arquivos não entram.
  for (const char* nome : {"a1", "A2", "b"}) esperada.push_back(arvore.Sub(nome));
  EXPECT_EQ(Caminhos(seletor), esperada);
  EXPECT_EQ(seletor.Estado().diret.marcada, linha_aberta);
  const std::vector<LinhaPasta>& linhas = seletor.Estado().diret.linhas;
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
    const LinhaPasta& linha = linhas[static_cast<std::size_t>(i)];
    const int nivel = std::min(i, linha_aberta + 1);
    EXPECT_EQ(linha.nivel, nivel) << linha.caminho;
    EXPECT_EQ(linha.aberta, i <= linha_aberta) << linha.caminho;
    // Cada nível fica um degrau mais para dentro; a raiz aparece inteira, as outras pelo nome.
    const std::string nome = i == 0 ? linha.caminho : NomeDe(linha.caminho);
    EXPECT_EQ(linha.texto, std::string(static_cast<std::size_t>(2 * nivel), ' ') + nome);
  }
  // A unidade só volta para a tela quando a pasta aberta está em outra (no Windows, a pasta
  // temporária e a pasta atual podem estar em letras diferentes).
  std::vector<C> mudados{C::diret};
  if (seletor.Estado().drive.marcada != unidade_antes) mudados.insert(mudados.begin(), C::drive);
  EXPECT_EQ(r.atualiza, mudados);

  // Uma pasta que não existe, ou um arquivo, deixa tudo como estava.
  EXPECT_TRUE(seletor.AbrePasta(arvore.Sub("nao_existe")).atualiza.empty());
  EXPECT_TRUE(seletor.AbrePasta(arvore.Sub("log_0914.dat")).atualiza.empty());
  EXPECT_EQ(Caminhos(seletor), esperada);
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);
}

// Uma pasta pedida com o separador no fim abre como a mesma pasta, sem linha vazia.
TEST(SeletorPastas, SeparadorNoFimNaoMudaAPasta) {
  ArvoreTeste arvore;
  SeletorPastas seletor;
  seletor.AbrePasta(arvore.raiz + kSeparador);
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);
  EXPECT_EQ(seletor.Estado().diret.linhas.back().caminho, arvore.Sub("b"));
}

TEST(SeletorPastas, OkDaAPastaAbertaNaoAMarcada) {
  ArvoreTeste arvore;
  SeletorPastas seletor;
  seletor.AbrePasta(arvore.raiz);

  // Um clique só marca "b": "Ok" entrega a pasta aberta.
  const int linha_b = LinhaDe(seletor, arvore.Sub("b"));
  EXPECT_TRUE(seletor.diretClick(linha_b).atualiza.empty());
  EXPECT_EQ(seletor.Estado().diret.marcada, linha_b);
  EXPECT_EQ(seletor.bt_okClick().fecha, Resultado::Aceito);
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);

  // O duplo clique abre "b"; entre uma abertura e outra o seletor fica nela.
  seletor.diretDblClick(linha_b);
  EXPECT_EQ(seletor.bt_okClick().fecha, Resultado::Aceito);
  EXPECT_EQ(seletor.PastaAberta(), arvore.Sub("b"));
  EXPECT_GE(LinhaDe(seletor, JuntaCaminho(arvore.Sub("b"), "dentro")), 0);
  // Subir pela linha de uma pasta de cima também abre.
  seletor.diretDblClick(LinhaDe(seletor, arvore.raiz));
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);
}

TEST(SeletorPastas, CancelarNaoEntregaNada) {
  ArvoreTeste arvore;
  SeletorPastas seletor;
  seletor.AbrePasta(arvore.raiz);
  EXPECT_EQ(seletor.bt_cancelarClick().fecha, Resultado::Recusado);
  EXPECT_EQ(seletor.PastaAberta(), arvore.raiz);
}

TEST(SeletorPastas, UnidadeAbreARaizDela) {
  ArvoreTeste arvore;
  SeletorPastas seletor;
  seletor.AbrePasta(arvore.raiz);
  const auto& drive = seletor.Estado().drive;
  const int da_arvore = drive.marcada;
  ASSERT_GE(da_arvore, 0);
  const std::string raiz = drive.unidades[static_cast<std::size_t>(da_arvore)].raiz;

  const ReacaoPastas r = seletor.driveChange(da_arvore);
  EXPECT_EQ(seletor.PastaAberta(), CaminhoCanonico(raiz));
  EXPECT_EQ(seletor.Estado().diret.marcada, 0);
  EXPECT_EQ(r.atualiza, std::vector<C>{C::diret});

  // Uma unidade que não existe não abre nada, e a escolhida volta a ser a da pasta aberta.
  const ReacaoPastas fora = seletor.driveChange(static_cast<int>(drive.unidades.size()));
  EXPECT_EQ(seletor.PastaAberta(), CaminhoCanonico(raiz));
  EXPECT_EQ(fora.atualiza, std::vector<C>{C::drive});
  EXPECT_EQ(seletor.Estado().drive.marcada, da_arvore);
}

}  // namespace
}  // namespace quiramo::teste
