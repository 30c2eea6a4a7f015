#pragma once

#include <cstddef>
#include <string>

#include "platform/busca_arquivos.h"

namespace quiramo {

// O que a busca dos logs de um dia responde a cada pedido: o arquivo seguinte da pasta, ou por que
// não há mais nenhum.
struct ProximoLog {
  enum class Motivo {
    Achado,          // há um arquivo: `nome`, em `caminho`
    PastaLida,       // a listagem da pasta acabou
    PastaEncerrada,  // a execução de um log encerrou a pasta (Encerra)
  };
  Motivo motivo = Motivo::PastaLida;
  std::string nome;
  std::string caminho;  // a pasta da busca + nome
  // A posição (de 0) do arquivo entre os `quantidade` que a listagem achou, para o medidor.
  std::size_t indice = 0;
  std::size_t quantidade = 0;

  explicit operator bool() const { return motivo == Motivo::Achado; }
};

// A busca dos logs de um dia numa pasta de log (a principal ou a de uma empresa), pela parte do
// nome do dia ("log_0914.*", ou no modo Stone "log_0914.265"), na ordem da listagem.
class BuscaLogsDoDia {
 public:
  BuscaLogsDoDia(const std::string& pasta, const std::string& parte_nome);

  // O primeiro arquivo na primeira chamada, o seguinte em cada uma depois.
  ProximoLog Proximo();
  // Os arquivos que a listagem daria depois do corrente ficam de fora neste dia: um log diário
  // que não rendeu dois registros encerra a sua pasta.
  void Encerra() { encerrada_ = true; }

 private:
  std::string mascara_;
  BuscaArquivos busca_;
  int status_;
  bool comecou_ = false;
  bool encerrada_ = false;
};

}  // namespace quiramo
