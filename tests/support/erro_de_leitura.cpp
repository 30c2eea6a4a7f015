/*
 * Builds, on Linux, a two-page mapping backed by one page of file, and keeps it until the
 * destructor; elsewhere the object stays empty.
 */
#include "support/erro_de_leitura.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace quiramo::teste {

#ifdef __linux__

namespace {

std::size_t TamanhoPagina() {
  return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

LeituraQueFalha::LeituraQueFalha() {
  const std::size_t pagina = TamanhoPagina();
  // Um arquivo anônimo de uma página: some sozinho quando o último descritor e o mapa saem.
  std::FILE* arquivo = std::tmpfile();
  if (arquivo == nullptr) return;
  const int fd = ::fileno(arquivo);
  if (::ftruncate(fd, static_cast<off_t>(pagina)) == 0) {
    void* mapa = ::mmap(nullptr, 2 * pagina, PROT_READ, MAP_SHARED, fd, 0);
    if (mapa != MAP_FAILED) {
      mapa_ = mapa;
      // An offset in /proc/self/mem is a virtual address: a mapping at 0x10000 with 4096-byte
      // pages stops being readable at 0x11000.
      fim_legivel_ = reinterpret_cast<std::uintptr_t>(mapa) + pagina;
    }
  }
  std::fclose(arquivo);
}

LeituraQueFalha::~LeituraQueFalha() {
  // The length must match the one given to mmap, or part would stay mapped.
  if (mapa_ != nullptr) ::munmap(mapa_, 2 * TamanhoPagina());
}

#else

LeituraQueFalha::LeituraQueFalha() = default;
LeituraQueFalha::~LeituraQueFalha() = default;

#endif

std::string LeituraQueFalha::Caminho() {
  return "/proc/self/mem";
}

}  // namespace quiramo::teste
