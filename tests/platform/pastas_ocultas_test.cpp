// O que só o Linux tem: a pasta oculta pelo nome, os atalhos e os volumes do núcleo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pastas.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;

TEST(SubpastasVisiveis, SemAsOcultasEComOsAtalhosParaPastas) {
  InstalacaoTeste inst;
  inst.CriaPasta("arvore/.config");
  inst.CriaPasta("arvore/visivel");
  inst.GravaArquivo("arvore/log_0914.dat", "x");
  std::filesystem::create_directory_symlink(inst.Caminho("arvore/visivel"),
                                            inst.Caminho("arvore/atalho"));
  std::filesystem::create_symlink(inst.Caminho("arvore/log_0914.dat"),
                                  inst.Caminho("arvore/atalho_arquivo"));
  // Of the five entries, .config falls out for its leading dot, and log_0914.dat and
  // atalho_arquivo because neither leads to a folder. A link is judged by its target but listed
  // under its own name, so atalho stays beside visivel.
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore")),
            (std::vector<std::string>{"atalho", "visivel"}));
}

TEST(Unidades, ARaizEOsVolumesDeArquivosSemOsDoNucleo) {
  const std::vector<Unidade> unidades = Unidades();
  ASSERT_FALSE(unidades.empty());
  EXPECT_EQ(unidades.front(), (Unidade{"/", TipoUnidade::Fixa}));
  for (const Unidade& unidade : unidades) {
    for (const char* nucleo : {"/proc", "/sys", "/dev"}) {
      // rfind with position 0 can only match at the start, so a result of 0 means the root begins
      // with that prefix: /dev/shm would fail here, /mnt/dev would pass.
      EXPECT_NE(unidade.raiz.rfind(nucleo, 0), 0u) << unidade.raiz;
    }
  }
}

}  // namespace
}  // namespace quiramo
