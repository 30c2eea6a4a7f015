#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

// Uma trava entre processos guardada num arquivo de trava: enquanto o objeto vive, nenhum outro
// processo obtém a trava do mesmo caminho. Ao soltar, o arquivo some. Um processo morto solta a
// sua sozinho (o sistema fecha o arquivo), e o arquivo que ele deixou é reaproveitado.
class TravaArquivo {
 public:
  enum class Resultado { Obtida, Ocupada, Falhou };

  // Ocupada quando outro processo (ou outra trava deste) a tem; Falhou quando o arquivo da
  // trava não pôde ser criado (pasta que não existe ou não pode ser escrita).
  static Resultado Obtem(const std::string& caminho, std::optional<TravaArquivo>& trava);

  ~TravaArquivo();
  TravaArquivo(TravaArquivo&& outra) noexcept;
  TravaArquivo& operator=(TravaArquivo&& outra) noexcept;
  TravaArquivo(const TravaArquivo&) = delete;
  TravaArquivo& operator=(const TravaArquivo&) = delete;

 private:
  TravaArquivo(std::string caminho, std::intptr_t descritor);
  void Solta();

  std::string caminho_;
  std::intptr_t descritor_;
};

}  // namespace quiramo
