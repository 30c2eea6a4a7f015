#pragma once

#include "estado/campo_texto.h"

namespace quiramo {

// Marcas de valor inválido, sempre escritas inteiras.
inline constexpr const char* kMarcaInvalido = "????????";
inline constexpr const char* kMarcaInvalidoLonga = "????????  ";  // nsu_autorizador e cartão
inline constexpr const char* kMarcaAutorizacao = "??????";

// O nome de um código de transação que nenhuma tabela conhece; um registro com ele não vira
// linha.
inline constexpr const char* kNomeTrnNova = "TRN NOVA";

// Os valores em texto decodificados do registro corrente. Uma instância por processo; cada
// registro que chega a um montador de linha começa com Limpa().
struct CamposTransacao {
  CampoTexto<9> empresa;
  CampoTexto<33> documento;  // 16 no layout padrão, 33 no Stone
  CampoTexto<7> nsu;
  CampoTexto<9> terminal;
  CampoTexto<12> nsu_autorizador;
  CampoTexto<21> nsu_host_stone;
  CampoTexto<10> status_trn;
  CampoTexto<15> nome_trn;
  CampoTexto<10> data_trn;
  CampoTexto<8> hora;
  CampoTexto<46> cartao_linha;
  CampoTexto<20> cartao_stone;
  CampoTexto<16> valor_txt;
  CampoTexto<16> valor_stone;
  CampoTexto<3> parcelas;
  CampoTexto<41> autorizacao;
  CampoTexto<255> nome_produto;
  CampoTexto<255> rede_autorizadora;
  CampoTexto<14> cnpj;
  CampoTexto<13> doc_cancelamento;
  CampoTexto<255> valor_saque;  // nenhum produtor o preenche
  CampoTexto<255> taxa_servico;
  CampoTexto<255> taxa_embarque;
  CampoTexto<255> terminal_logico;
  CampoTexto<160> produtos_compra;
  CampoTexto<1> indicador;

  // Valores de trabalho da leitura do cartão (ExtraiCartao).
  CampoTexto<46> cartao_lido;
  CampoTexto<46> cartao;

  // Esvazia cada campo sem devolver a memória dele: a conversão limpa os campos a cada registro.
  // Um campo novo entra nesta lista.
  void Limpa() {
    LimpaTodos(empresa, documento, nsu, terminal, nsu_autorizador, nsu_host_stone, status_trn,
               nome_trn, data_trn, hora, cartao_linha, cartao_stone, valor_txt, valor_stone,
               parcelas, autorizacao, nome_produto, rede_autorizadora, cnpj, doc_cancelamento,
               valor_saque, taxa_servico, taxa_embarque, terminal_logico, produtos_compra,
               indicador, cartao_lido, cartao);
  }

 private:
  template <typename... Campos>
  static void LimpaTodos(Campos&... campos) {
    (campos.clear(), ...);
  }
};

}  // namespace quiramo
