#pragma once

#include <string>
#include <string_view>

namespace quiramo {

// Por que um registro deu a linha que deu, ou nenhuma. Quem só lê a instalação (o inspetor de
// registros, o resumo do dia) passa um rastro à conversão; a conversão de verdade não passa
// nenhum, e cada ponto anotado custa só o teste do ponteiro.
//
// Com um rastro a conversão não grava: a linha vai ao rastro em vez do arquivo convertido.

// Por que um registro lido não virou linha.
enum class MotivoDescarte {
  AberturaOuInicializacao,  // código de transação 1 ou 2
  TerminalVazio,
  TransacaoNova,     // nenhuma tabela conhece o código: "TRN NOVA"
  RegistroInvalido,  // empresa, NSU ou documento inválido, com DesprezaRegInvalido ligado
  OutraEmpresa,      // o filtro de empresa do pedido
};

class RastroConversao {
 public:
  virtual ~RastroConversao() = default;

  // Um registro entrou na execução: é o registro corrente do seu layout.
  virtual void Registro() {}
  // Um passo da decodificação vai começar; `nome` é o que ele decide.
  virtual void Passo(std::string_view /*nome*/) {}
  // O porquê do que o passo corrente decidiu: a linha de tabela, a regra, o arquivo lido.
  virtual void Nota(const std::string& /*texto*/) {}
  virtual void Descarte(MotivoDescarte /*motivo*/) {}
  // A linha como a conversão a gravaria, com o CRLF.
  virtual void Linha(std::string_view /*linha*/) {}
};

// Monta a nota só quando há quem a leia.
template <typename Texto>
void Anota(RastroConversao* rastro, Texto&& texto) {
  if (rastro != nullptr) rastro->Nota(texto());
}
inline void AnotaPasso(RastroConversao* rastro, std::string_view nome) {
  if (rastro != nullptr) rastro->Passo(nome);
}
// Os nomes de passo são quase todos constantes: a vista (e o strlen dela) só é montada quando há
// quem leia, e a conversão sem rastro não mede o nome a cada registro.
inline void AnotaPasso(RastroConversao* rastro, const char* nome) {
  if (rastro != nullptr) rastro->Passo(nome);
}
inline void AnotaDescarte(RastroConversao* rastro, MotivoDescarte motivo) {
  if (rastro != nullptr) rastro->Descarte(motivo);
}

}  // namespace quiramo
