#pragma once

#include <cstddef>
#include <string>

#include "estado/campo_texto.h"
#include "estado/campos_transacao.h"
#include "estado/extensoes_lidas.h"
#include "estado/registro_log.h"

namespace quiramo {

// O que o passo do modo de entrada decidiu para o registro: o sufixo que o nome da transação
// leva e, na rede 125, o modo que ele leu da extensão Cielo.
struct ModoEntradaDecidido {
  CampoTexto<3> sufixo;
  CampoTexto<3> cielo;
  bool leu_extensao = false;  // o modo veio do arquivo de extensão Cielo
};

// O que a execução decidiu do registro antes de mandá-lo ao montador da linha (o terminal, o
// modo de entrada, o nome da transação com o indicador e o sufixo que ele leu, o status), para
// que TrataArqLog, que roda os mesmos passos depois de limpar os campos, os reaproveite em vez de
// repeti-los. Vale só durante a conversão de um registro (GuardaDecididoDoRegistro).
struct DecididoAntesDaLinha {
  bool guardando = false;
  bool vale = false;
  CampoTexto<9> terminal;
  ModoEntradaDecidido modo_entrada;
  CampoTexto<15> nome_trn;
  // O nome saiu só dos bytes do registro, do indicador e do sufixo: nenhum arquivo de extensão
  // lido, nenhum campo gravado de passagem.
  bool nome_so_do_registro = false;
  CampoTexto<1> indicador;
  CampoTexto<3> sufixo;
  CampoTexto<10> status_trn;
};

class GuardaDecididoDoRegistro {
 public:
  explicit GuardaDecididoDoRegistro(DecididoAntesDaLinha& decidido) : decidido_(decidido) {
    decidido_.guardando = true;
    decidido_.vale = false;
  }
  ~GuardaDecididoDoRegistro() { decidido_.guardando = decidido_.vale = false; }
  GuardaDecididoDoRegistro(const GuardaDecididoDoRegistro&) = delete;
  GuardaDecididoDoRegistro& operator=(const GuardaDecididoDoRegistro&) = delete;

 private:
  DecididoAntesDaLinha& decidido_;
};

// O registro sendo convertido: as imagens lidas do log (uma por layout), os campos decodificados
// dele, o arquivo de extensão da rede dele, o modo de entrada decidido, o que foi decidido antes da
// linha, os registros de extensão já lidos para ele e a linha montada dele.
struct RegistroCorrente {
  RegistroLog reg;
  RegistroLogStone reg_stone;
  CamposTransacao campos;
  // O arquivo de extensão da rede do registro (DefineExtensaoDoRegistro); vazio quando a rede não
  // guarda nada em arquivo de extensão, para que nenhum leitor use o arquivo de outro registro.
  std::string NomeArqExtensao;
  // A posição dele em LogCorrente::ExtensoesDoLog; só vale enquanto NomeArqExtensao for o caminho
  // dele (ExtensaoDoLogDoRegistro).
  std::size_t ExtensaoDoRegistro = 0;
  ModoEntradaDecidido modo_entrada;
  DecididoAntesDaLinha decidido;
  mutable ExtensoesLidas extensoes_lidas;
  // Reaproveitada de um registro para o outro, para que montar uma linha não aloque.
  std::string linha;
};

}  // namespace quiramo
