#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "estado/contexto_registro.h"
#include "estado/valores_trabalho.h"

namespace quiramo {

struct RegistroCorrente;

namespace regras_trn {

// O que as regras de nome de transação consultam, tudo do registro corrente. Os campos do
// registro são lidos uma vez na construção; os valores dos arquivos de extensão são lidos só
// quando uma regra os pede, no máximo uma vez por chamada, e só para a rede cujo arquivo os
// guarda. Nada sobrevive à chamada: o registro seguinte começa do zero.
class EntradasTransacao {
 public:
  EntradasTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual);
  // Com os valores das extensões já dados: nenhum leitor de ValoresTrabalho é chamado. É a porta
  // das regras para quem quer prová-las sem montar os arquivos de cada rede.
  EntradasTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual,
                    const ValoresTrabalho& valores);

  RegistroCorrente& atual() { return atual_; }

  // Os textos são vistas no registro e nos campos do registro corrente, que as regras não
  // mudam: valem enquanto as entradas vivem.
  std::uint8_t rede;               // cod_rede
  std::uint16_t rede_ext;          // cod_rede_ext
  std::string_view modo;           // modo_entrada, até 3 caracteres
  std::uint8_t modo_byte;          // o primeiro byte de modo_entrada como número
  std::string_view processamento;  // cod_processamento, até 7 caracteres
  std::uint8_t subtipo;            // subtipo_trn
  std::uint8_t tipo_produto;       // tipo_produto
  std::uint8_t aux_a;              // cod_aux_a
  std::uint8_t aux_b;              // cod_aux_b
  std::string_view aux_c;          // cod_aux_c como texto de 1 caractere
  std::string_view indicador;      // indicador de CamposTransacao
  std::string_view sufixo;         // sufixo_modo_entrada

  // Os dois primeiros caracteres do modo de entrada são `prefixo`.
  bool ModoComeca(std::string_view prefixo) const;
  // Um byte qualquer do registro, pelo deslocamento (os bytes da área da rede).
  std::uint8_t Byte(std::size_t deslocamento) const;

  // Registro Cielo (rede 125): modo de entrada, indicador e byte de operação.
  std::string_view ModoCielo();
  int IndicadorCielo();
  std::uint8_t OperacaoCielo();
  // Registro Redecard (rede 5): pagamento de carnê.
  bool CarneRedecard();
  // O tipo de operação do registro Redecard (rede 5) ou GetNetLac (rede 181).
  std::uint16_t TipoOperacaoExt();
  // Registro GetNetLac (rede 181): o byte de ajuste.
  std::uint8_t AjusteGetNet();
  // Registro Elavon (rede 207): a marca de carnê.
  std::string_view CarneElavon();
  // Registro Vero (rede 21): o estado da pré-autorização.
  std::uint8_t EstadoPreautVero();
  // Registro Sqcf (rede 141): o tipo.
  std::string_view TipoSqcf();
  // Registro de 1823 bytes (rede 124): operação e consulta.
  std::uint16_t OperacaoSigacred();
  std::uint16_t ConsultaSigacred();
  // Registro de 150 bytes, lido só para a rede estendida 257; 0 nas outras.
  std::uint16_t ValorExtensaoA();
  // Registro de 131 bytes, lido só para a rede 45; 0 nas outras.
  std::uint16_t ValorExtensaoC();
  // O número de parcelas é válido, não vazio e maior que 1.
  bool ParcelasMaiorQueUm();

  // Alguma regra foi além dos bytes do registro, do indicador e do sufixo: leu um arquivo de
  // extensão ou gravou um campo de passagem (as parcelas).
  bool LeuForaDoRegistro() const { return leu_fora_do_registro_; }

 private:
  // Pergunta ao leitor de `rede_do_arquivo` só no registro dessa rede e só uma vez, e guarda o
  // que ele devolve com `guarda`.
  template <typename Leitor, typename Guarda>
  void LeUmaVez(bool& lido, std::uint8_t rede_do_arquivo, Leitor leitor, Guarda guarda);
  void LeCielo();
  void LeRedecard();
  void LeGetNetLac();
  void LeElavon();
  void LeVero();
  void LeSqcf();
  void LeSigacred();

  // Uma cópia (o log e o rastro): o contexto que se passa costuma ser um temporário.
  const ContextoRegistro contexto_;
  RegistroCorrente& atual_;
  ValoresTrabalho valores_;
  bool cielo_lido_ = false;
  bool redecard_lido_ = false;
  bool getnet_lido_ = false;
  bool elavon_lido_ = false;
  bool vero_lido_ = false;
  bool sqcf_lido_ = false;
  bool sigacred_lido_ = false;
  bool leu_fora_do_registro_ = false;
  std::optional<bool> carne_redecard_;
  std::optional<std::uint16_t> valor_a_;
  std::optional<std::uint16_t> valor_c_;
  std::optional<bool> parcelas_maior_que_um_;
  std::uint16_t sigacred_operacao_ = 0;
  std::uint16_t sigacred_consulta_ = 0;
};

}  // namespace regras_trn
}  // namespace quiramo
