#include "output/saida_convertida.h"

#include <gtest/gtest.h>

#include "output/linha_padrao.h"
#include "output/linha_stone.h"
#include "output/regras_linha.h"
#include "platform/arquivos.h"
#include "support/arquivo_convertido.h"

namespace quiramo::teste {

SaidaConvertida::SaidaConvertida()
    : teste(inst), ctx(teste.ctx), caminho(inst.Caminho("lst/log_0315.txt")) {
  inst.CriaPasta("lst");
  inst.GravaEmpresa("00000001", "11111111000100");
  ctx.andamento.ArqConvertido = caminho;
  teste.AbreConvertido();
  ctx.ref.id_comunic = "0123";
  ctx.opcoes.config.IncluirSeparadores = true;
  ctx.opcoes.config.IncluirAnoLancamento = true;
  ctx.opcoes.config.IncluirRedeAutoriz = true;
  ctx.opcoes.config.IncluirCNPJ = true;
  ctx.pedido.DataMovimento = Data{2021, 3, 15};
  ctx.log.DiaLog = "0315";
}

std::string SaidaConvertida::Conteudo() {
  return FechaELeConvertido(teste);
}

std::string SaidaConvertida::LinhaPadrao(const RegistroLog& reg) {
  ctx.atual.reg = reg;
  PreparaColunasAdicionais(ctx.ref, ctx.log.ColunasAdicionaisDoLog);
  MontaLinha(teste.Contexto(), ctx.atual);
  return Conteudo();
}

std::string SaidaConvertida::LinhaStone(const RegistroLogStone& reg) {
  ctx.atual.reg_stone = reg;
  MontaLinhaStone(teste.Contexto(), ctx.atual);
  return Conteudo();
}

std::vector<std::string> ColunasSeparadas(const std::string& linha) {
  // EXPECT_TRUE records a failure without stopping, so the size is tested again below: on text
  // under two bytes, size() - 2 would wrap around.
  EXPECT_TRUE(linha.size() >= 2 && linha.substr(linha.size() - 2) == "\r\n") << linha;
  return SeparaColunas(linha.substr(0, linha.size() >= 2 ? linha.size() - 2 : 0));
}

}  // namespace quiramo::teste
