#include "output/saida_convertida.h"

#include <gtest/gtest.h>

#include "output/grava_linha.h"
#include "output/linha_padrao.h"
#include "output/linha_stone.h"
#include "platform/arquivos.h"

namespace quiramo::teste {

SaidaConvertida::SaidaConvertida()
    : teste(inst), ctx(teste.ctx), caminho(inst.Caminho("lst/log_0315.txt")) {
  inst.CriaPasta("lst");
  inst.GravaEmpresa("00000001", "11111111000100");
  ctx.exec.ArqConvertido = caminho;
  ctx.exec.HandleArqConvertido = Arquivo::Cria(caminho);
  ctx.campos.id_comunic = "0123";
  ctx.config.IncluirSeparadores = true;
  ctx.config.IncluirAnoLancamento = true;
  ctx.config.IncluirRedeAutoriz = true;
  ctx.config.IncluirCNPJ = true;
  ctx.exec.DataMovimento = "15/03/2021";
  ctx.exec.DiaLog = "0315";
  ctx.exec.BytesLidos = 214;
}

std::string SaidaConvertida::Conteudo() {
  FechaArquivoConvertido(ctx);
  return ArquivoExiste(caminho) ? LeArquivoInteiro(caminho) : std::string();
}

std::string SaidaConvertida::LinhaPadrao(const RegistroLog& reg) {
  ctx.reg = reg;
  MontaLinha(ctx);
  return Conteudo();
}

std::string SaidaConvertida::LinhaStone(const RegistroLogStone& reg) {
  ctx.reg_stone = reg;
  MontaLinhaStone(ctx);
  return Conteudo();
}

std::vector<std::string> ColunasSeparadas(const std::string& linha) {
  std::vector<std::string> colunas;
  EXPECT_TRUE(linha.size() >= 2 && linha.substr(linha.size() - 2) == "\r\n") << linha;
  const std::string corpo = linha.substr(0, linha.size() >= 2 ? linha.size() - 2 : 0);
  std::size_t i = 0;
  while (i < corpo.size()) {
    std::size_t fim;
    if (corpo[i] == '"') {
      fim = corpo.find('"', i + 1);
      if (fim == std::string::npos) break;
      colunas.push_back(corpo.substr(i + 1, fim - i - 1));
      i = fim + 1;
    } else {
      fim = corpo.find(';', i);
      if (fim == std::string::npos) break;
      colunas.push_back(corpo.substr(i, fim - i));
      i = fim;
    }
    if (i < corpo.size() && corpo[i] == ';') ++i;
    if (i < corpo.size() && corpo[i] == ' ') ++i;
  }
  return colunas;
}

}  // namespace quiramo::teste
