// Um registro Stone pela decodificação e pela linha, com as chaves da configuração da entrada.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "apoio_fuzz.h"
#include "app/gera_txt_stone.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "support/arquivo_convertido.h"

// The input is consumed in order, record bytes first and then one byte of switches. The record
// goes into a log file, Gera_txt_Stone converts that log, and the text read back is checked
// against the card numbers in the record's card field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quiramo;
  namespace s = stone;
  fuzz::Entrada entrada(dados, tamanho);
  teste::InstalacaoTeste& inst = fuzz::Instalacao();
  inst.CriaPasta("lst");
  teste::ProgramaTeste t(inst);

  RegistroLogStone reg;
  const std::string bytes = entrada.Bytes(s::kTamRegistro);
  std::copy(bytes.begin(), bytes.end(), reg.Bytes().begin());
  const std::uint8_t chaves = entrada.Byte();
  Configuracao& c = t->opcoes.config;
  c.IncluirSeparadores = true;  // o invariante vale campo a campo
  // Each switch takes one bit: a byte of 5 turns on the launch year and the CNPJ and leaves
  // DesprezaRegInvalido off.
  c.IncluirAnoLancamento = chaves & 1;
  c.DesprezaRegInvalido = chaves & 2;
  c.IncluirCNPJ = chaves & 4;
  c.ModoStone = true;
  c.Rede_Especifica = "265";

  inst.GravaLogStone("log/log_0914.265", {RegistroLogStone{}, reg});
  t.PreparaDia0914(inst, "lst/convertido.txt");
  t->log.ArqLogAtual = inst.Caminho("log/log_0914.265");

  t.AbreConvertido();
  Gera_txt_Stone(t.Contexto(), t->atual);
  const std::string convertido = teste::FechaELeConvertido(t);
  // The expected cards come from the local reg, so the check does not depend on what the
  // conversion leaves in t->atual.
  fuzz::ConfereCartoes(convertido, fuzz::CartoesDoCampo(reg.Bytes(), s::st_cartao, s::kTamCartao,
                                                        t->ref.embaralhamento));
  return 0;
}
