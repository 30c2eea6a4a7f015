#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quiramo {

// Como cada leitor decide o tamanho do registro.
enum class RegraCabecalho {
  SemCabecalho,       // sempre o tamanho padrão
  SoTamanho,          // o tamanho do cabeçalho, sem conferir data nem versão (CardSE)
  DataDoLog,          // cabeçalho conferido com LogCorrente::DiaLog
  DataDoNomeArquivo,  // cabeçalho conferido com os caracteres 5-8 do nome do arquivo
};

// O que um leitor precisa saber para achar e ler o seu registro.
struct LayoutExtensao {
  std::size_t tam_padrao;   // passo entre registros quando o cabeçalho não dá outro
  std::size_t bytes_lidos;  // quantos bytes do início do registro são lidos
  RegraCabecalho regra;
  std::size_t desl_numero;  // onde está, no registro do log, o número (u16) do registro

  bool operator==(const LayoutExtensao&) const = default;
};

// Os registros de extensão já lidos para o registro do log corrente. Um leitor rodado mais de
// uma vez para o mesmo registro (o Cielo é lido pelo nome da transação, pelo modo de entrada e
// pelo nome da rede) dá o mesmo resultado, então cada um é lido uma vez, num buffer do tamanho
// do leitor que fica de um registro para o outro sem nova alocação.
class ExtensoesLidas {
 public:
  struct Lida {
    LayoutExtensao layout{};
    bool aberto = false;  // o arquivo abriu
    std::size_t lidos = 0;
    std::vector<std::uint8_t> bytes;
  };

  // Guardadas só entre Inicia e Encerra (a conversão de um registro do log); fora disso cada
  // leitura vai ao arquivo.
  void Inicia() {
    guardando_ = true;
    usadas_ = 0;
  }
  void Encerra() {
    guardando_ = false;
    usadas_ = 0;
  }

  // A leitura já feita para `layout` neste registro, ou nullptr.
  const Lida* Procura(const LayoutExtensao& layout) const {
    for (std::size_t i = 0; guardando_ && i < usadas_; ++i) {
      if (lidas_[i].layout == layout) return &lidas_[i];
    }
    return nullptr;
  }
  // Onde guardar a leitura de `layout`: uma posição nova enquanto há e se está guardando; senão
  // a de reserva, que a leitura seguinte reaproveita.
  Lida& Nova(const LayoutExtensao& layout) {
    Lida& lida = guardando_ && usadas_ < kMaxLidas ? lidas_[usadas_++] : lidas_[kMaxLidas];
    lida.layout = layout;
    lida.aberto = false;
    lida.lidos = 0;
    lida.bytes.assign(layout.bytes_lidos, 0);
    return lida;
  }

 private:
  // Mais que os leitores distintos que um registro de uma rede usa.
  static constexpr std::size_t kMaxLidas = 8;
  std::array<Lida, kMaxLidas + 1> lidas_{};
  std::size_t usadas_ = 0;
  bool guardando_ = false;
};

// Liga a guarda das leituras de extensão enquanto um registro do log é convertido.
class GuardaExtensoesDoRegistro {
 public:
  explicit GuardaExtensoesDoRegistro(ExtensoesLidas& lidas) : lidas_(lidas) { lidas_.Inicia(); }
  ~GuardaExtensoesDoRegistro() { lidas_.Encerra(); }
  GuardaExtensoesDoRegistro(const GuardaExtensoesDoRegistro&) = delete;
  GuardaExtensoesDoRegistro& operator=(const GuardaExtensoesDoRegistro&) = delete;

 private:
  ExtensoesLidas& lidas_;
};

}  // namespace quiramo
