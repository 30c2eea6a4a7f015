/*
 * Produces three extension layouts by placing 16-bit values at fixed offsets inside fixed-size
 * records; two of them share one helper because they differ only in size and offset.
 */
#include "support/extensoes_abc.h"

#include "support/instalacao.h"
#include "support/registros.h"

namespace quiramo::teste {

namespace {

std::string ValoresEmRegistros(std::size_t tamanho, std::size_t deslocamento,
                               const std::vector<ValorNoRegistro>& registros) {
  ArquivoRegistros arquivo(tamanho);
  for (const ValorNoRegistro& r : registros) {
    // The offset counts from the start of the record: in the 150-byte layout, record 3 has its
    // value at 3 × 150 + 32 = 482. A repeated number overwrites the earlier value.
    GravaU16(arquivo.Registro(r.numero), deslocamento, r.valor);
  }
  return arquivo.Bytes();
}

}  // namespace

std::string ExtensaoA(const std::vector<ValorNoRegistro>& registros) {
  return ValoresEmRegistros(150, 32, registros);
}

std::string ExtensaoB(const std::vector<OperacaoConsulta>& registros) {
  ArquivoRegistros arquivo(1823);
  for (const OperacaoConsulta& r : registros) {
    GravaU16(arquivo.Registro(r.numero), 0, r.operacao);
    GravaU16(arquivo.Registro(r.numero), 108, r.consulta);
  }
  return arquivo.Bytes();
}

std::string ExtensaoC(const std::vector<ValorNoRegistro>& registros) {
  return ValoresEmRegistros(131, 31, registros);
}

}  // namespace quiramo::teste
