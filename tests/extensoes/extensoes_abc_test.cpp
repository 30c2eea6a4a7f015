/*
 * Checks three readers that take 16-bit values from an extension record and hand them back through
 * reference parameters. The first tests fix which record each reader picks and which values it
 * finds there; the later ones run the readers through one table to compare how they fail. Two
 * failures must stay distinct: without a file the caller's value is kept, while a file that lacks
 * the whole record gives 0. The starting value 77 appears in no file, so it shows whether a reader
 * wrote anything.
 */
#include "extensoes/extensoes_abc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/extensoes_abc.h"
#include "support/instalacao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::CampoPadrao;
using teste::InstalacaoTeste;
using teste::ProgramaTeste;
using teste::RegistroPadrao;

constexpr const char* kExtensao = "log/ext_0914.005";

TEST(LeExtensaoA, LeOInteiroDoRegistroApontadoPorIndRegExt) {
  InstalacaoTeste inst;
  // Records 0 and 3 carry other values, so a wrong index shows up as a wrong number. The two bytes
  // of 0x1234 differ, which also exposes a swapped byte order.
  inst.GravaArquivo(kExtensao, teste::ExtensaoA({{0, 111}, {2, 0x1234}, {3, 999}}));
  ProgramaTeste t(inst);
  t->atual.reg = RegistroPadrao().ind_reg_ext(2);
  t->atual.NomeArqExtensao = inst.Caminho(kExtensao);

  std::uint16_t valor = 77;
  LeExtensaoA(t.Registro(), t->atual, valor);
  EXPECT_EQ(valor, 0x1234);
}

TEST(LeExtensaoB, LeOperacaoEConsultaDoMesmoRegistro) {
  InstalacaoTeste inst;
  // Each item is the record number, then operacao, then consulta.
  inst.GravaArquivo(kExtensao, teste::ExtensaoB({{0, 9, 9}, {1, 0x0203, 20}}));
  ProgramaTeste t(inst);
  t->atual.reg = RegistroPadrao().ind_reg_ext(1);
  t->atual.NomeArqExtensao = inst.Caminho(kExtensao);

  std::uint16_t operacao = 77;
  std::uint16_t consulta = 77;
  LeExtensaoB(t.Registro(), t->atual, operacao, consulta);
  EXPECT_EQ(operacao, 0x0203);
  EXPECT_EQ(consulta, 20);
}

// O número do registro C ocupa os bytes 209-210 do log: cod_aux_c e o byte baixo de
// cod_rede_ext. ind_reg_ext não conta.
TEST(LeExtensaoC, NumeroDoRegistroVemDosBytes209e210) {
  InstalacaoTeste inst;
  inst.GravaArquivo(kExtensao, teste::ExtensaoC({{1, 11}, {2, 22}, {258, 0xABCD}}));
  ProgramaTeste t(inst);
  t->atual.NomeArqExtensao = inst.Caminho(kExtensao);

  std::uint16_t valor = 77;
  // The number is 2 + 0 * 256 = 2, which gives 22; following ind_reg_ext would give 11.
  t->atual.reg = RegistroPadrao().ind_reg_ext(1).cod_aux_c(2).cod_rede_ext(0);
  LeExtensaoC(t.Registro(), t->atual, valor);
  EXPECT_EQ(valor, 22);

  // 258 is 2 + 1 * 256, so byte 209 holds 2 and byte 210 holds 1. A reader that dropped the high
  // byte would land on record 2 again and return 22.
  t->atual.reg = RegistroPadrao().ind_reg_ext(1).u16(CampoPadrao("cod_aux_c").deslocamento, 258);
  LeExtensaoC(t.Registro(), t->atual, valor);
  EXPECT_EQ(valor, 0xABCD);
}

// Cada leitor visto de fora: como numerar o registro, como gravar um valor nele e o que ele
// devolve (todos os valores que lê).
struct Leitor {
  const char* nome;
  // Step between records, in bytes; the cut file below is measured with it.
  std::size_t tamanho;
  std::size_t fim_do_valor;  // bytes do registro até o fim do último valor lido
  std::size_t valores;       // quantos valores o leitor devolve
  // Builds a file in which the record of that number holds valor in each value the reader takes.
  std::string (*arquivo)(std::size_t numero, std::uint16_t valor);
  RegistroLog (*registro)(std::uint16_t numero);
  // Runs the reader with inicial in its output parameters and returns what they hold afterwards.
  std::vector<std::uint16_t> (*le)(const Programa& ctx, std::uint16_t inicial);
};

const Leitor kLeitores[] = {
    {"A", 150, 34, 1,
     [](std::size_t n, std::uint16_t v) {
       return teste::ExtensaoA({{n, v}});
     },
     [](std::uint16_t n) { return RegistroPadrao().ind_reg_ext(n).registro(); },
     [](const Programa& ctx, std::uint16_t v) {
       LeExtensaoA(ContextoRegistro{ctx.log}, ctx.atual, v);
       return std::vector<std::uint16_t>{v};
     }},
    {"B", 1823, 110, 2,
     [](std::size_t n, std::uint16_t v) {
       return teste::ExtensaoB({{n, v, v}});
     },
     [](std::uint16_t n) { return RegistroPadrao().ind_reg_ext(n).registro(); },
     [](const Programa& ctx, std::uint16_t v) {
       std::uint16_t consulta = v;
       LeExtensaoB(ContextoRegistro{ctx.log}, ctx.atual, v, consulta);
       return std::vector<std::uint16_t>{v, consulta};
     }},
    {"C", 131, 33, 1,
     [](std::size_t n, std::uint16_t v) {
       return teste::ExtensaoC({{n, v}});
     },
     [](std::uint16_t n) {
       // Only the low byte of the number is set, so n must stay below 256; the tests use 1 and 4.
       return RegistroPadrao().cod_aux_c(static_cast<std::uint8_t>(n)).registro();
     },
     [](const Programa& ctx, std::uint16_t v) {
       LeExtensaoC(ContextoRegistro{ctx.log}, ctx.atual, v);
       return std::vector<std::uint16_t>{v};
     }},
};

std::vector<std::uint16_t> Todos(const Leitor& leitor, std::uint16_t valor) {
  return std::vector<std::uint16_t>(leitor.valores, valor);
}

TEST(LeExtensaoABC, SemArquivoOValorDoChamadorFica) {
  InstalacaoTeste inst;
  for (const Leitor& leitor : kLeitores) {
    SCOPED_TRACE(leitor.nome);
    ProgramaTeste t(inst);
    t->atual.reg = leitor.registro(1);

    t->atual.NomeArqExtensao.clear();
    EXPECT_EQ(leitor.le(*t, 77), Todos(leitor, 77));

    // A name that leads to no file has to behave like the empty name above.
    t->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.999");
    EXPECT_EQ(leitor.le(*t, 77), Todos(leitor, 77));
  }
}

// Um registro que o arquivo não tem inteiro (além do fim, ou pela metade porque o servidor
// ainda o grava) não descreve a transação: os valores viram 0, mesmo os bytes já gravados.
TEST(LeExtensaoABC, RegistroAlemDoFimOuPelaMetadeDaZero) {
  for (const Leitor& leitor : kLeitores) {
    SCOPED_TRACE(leitor.nome);
    InstalacaoTeste inst;
    const std::string completo = leitor.arquivo(1, 500);
    ProgramaTeste t(inst);
    t->atual.NomeArqExtensao = inst.Caminho(kExtensao);

    inst.GravaArquivo(kExtensao, completo);
    t->atual.reg = leitor.registro(1);
    // The whole file is read first, so the zeros below cannot come from a wrong position.
    EXPECT_EQ(leitor.le(*t, 77), Todos(leitor, 500));

    t->atual.reg = leitor.registro(4);
    EXPECT_EQ(leitor.le(*t, 77), Todos(leitor, 0));

    // For A this keeps 150 + 34 = 184 bytes: the value of record 1 is entirely there, but the
    // record should run to byte 300. The result is 0 and not 500.
    inst.GravaArquivo(kExtensao, completo.substr(0, leitor.tamanho + leitor.fim_do_valor));
    t->atual.reg = leitor.registro(1);
    EXPECT_EQ(leitor.le(*t, 77), Todos(leitor, 0));
  }
}

}  // namespace
}  // namespace quiramo
