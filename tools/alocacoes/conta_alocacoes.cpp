// Conta as alocações do operador new de um processo, para o benchmark_conversao saber quantas a
// conversão faz por registro. Carregado com LD_PRELOAD no processo do quiramo; no fim do
// processo grava "alocacoes bytes" no arquivo de QUIRAMO_CONTA_ALOCACOES. Não faz parte do
// programa: só a construção do benchmark o monta.

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

unsigned long long alocacoes = 0;
unsigned long long bytes = 0;

void* Aloca(std::size_t tamanho) {
  ++alocacoes;
  bytes += tamanho;
  if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) return p;
  throw std::bad_alloc();
}

void* AlocaAlinhado(std::size_t tamanho, std::align_val_t alinhamento) {
  ++alocacoes;
  bytes += tamanho;
  const auto a = static_cast<std::size_t>(alinhamento);
  if (void* p = std::aligned_alloc(a, (tamanho + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

__attribute__((destructor)) void Grava() {
  const char* caminho = std::getenv("QUIRAMO_CONTA_ALOCACOES");
  if (caminho == nullptr) return;
  if (std::FILE* f = std::fopen(caminho, "w")) {
    std::fprintf(f, "%llu %llu\n", alocacoes, bytes);
    std::fclose(f);
  }
}

}  // namespace

void* operator new(std::size_t n) {
  return Aloca(n);
}
void* operator new[](std::size_t n) {
  return Aloca(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Aloca(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Aloca(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) {
  return AlocaAlinhado(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AlocaAlinhado(n, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
