/*
 * Builds the step-by-step account of one conversion by comparing snapshots of the shown fields.
 * Passo closes the previous step and photographs the fields; the next Passo, Descarte, Linha or
 * TextoPassos photographs them again and records what differs under the step that was open. Notes
 * go straight to the latest step. The object only reads the Programa it refers to, so that program
 * must outlive it, and changes are seen only if the conversion announces each step before running
 * it.
 */
#include "app/explica_rastro.h"

#include <cstddef>
#include <string>

#include "app/programa.h"
#include "decoding/motivo_invalido.h"

namespace quiramo {

namespace {

// Os campos que um passo pode mudar e que o inspetor mostra, na ordem das colunas da linha.
struct CampoMostrado {
  // More than a label: FechaPasso also hands this name to MotivoDoCampoInvalido to ask why the
  // field is invalid, so renaming an entry can cost it its explanation.
  const char* nome;
  std::string (*valor)(const Programa&);
};

// The position in this table is what ties a value to its name: Fotografa returns one text per
// entry in this order, and FechaPasso uses the same index in both snapshots and here. A new field
// needs only a new entry.
constexpr CampoMostrado kCamposMostrados[] = {
    {"empresa", [](const Programa& c) { return std::string(c.atual.campos.empresa.str()); }},
    {"documento", [](const Programa& c) { return std::string(c.atual.campos.documento.str()); }},
    {"nsu", [](const Programa& c) { return std::string(c.atual.campos.nsu.str()); }},
    {"terminal", [](const Programa& c) { return std::string(c.atual.campos.terminal.str()); }},
    {"nsu_autorizador",
     [](const Programa& c) { return std::string(c.atual.campos.nsu_autorizador.str()); }},
    {"nsu_host_stone",
     [](const Programa& c) { return std::string(c.atual.campos.nsu_host_stone.str()); }},
    {"status_trn", [](const Programa& c) { return std::string(c.atual.campos.status_trn.str()); }},
    {"nome_trn", [](const Programa& c) { return std::string(c.atual.campos.nome_trn.str()); }},
    {"data_trn", [](const Programa& c) { return std::string(c.atual.campos.data_trn.str()); }},
    {"hora", [](const Programa& c) { return std::string(c.atual.campos.hora.str()); }},
    {"cartao_linha",
     [](const Programa& c) { return std::string(c.atual.campos.cartao_linha.str()); }},
    {"cartao_stone",
     [](const Programa& c) { return std::string(c.atual.campos.cartao_stone.str()); }},
    {"valor_txt", [](const Programa& c) { return std::string(c.atual.campos.valor_txt.str()); }},
    {"valor_stone",
     [](const Programa& c) { return std::string(c.atual.campos.valor_stone.str()); }},
    {"parcelas", [](const Programa& c) { return std::string(c.atual.campos.parcelas.str()); }},
    {"autorizacao",
     [](const Programa& c) { return std::string(c.atual.campos.autorizacao.str()); }},
    {"nome_produto",
     [](const Programa& c) { return std::string(c.atual.campos.nome_produto.str()); }},
    {"rede_autorizadora",
     [](const Programa& c) { return std::string(c.atual.campos.rede_autorizadora.str()); }},
    {"cnpj", [](const Programa& c) { return std::string(c.atual.campos.cnpj.str()); }},
    {"doc_cancelamento",
     [](const Programa& c) { return std::string(c.atual.campos.doc_cancelamento.str()); }},
    {"taxa_servico",
     [](const Programa& c) { return std::string(c.atual.campos.taxa_servico.str()); }},
    {"taxa_embarque",
     [](const Programa& c) { return std::string(c.atual.campos.taxa_embarque.str()); }},
    {"terminal_logico",
     [](const Programa& c) { return std::string(c.atual.campos.terminal_logico.str()); }},
    {"produtos_compra",
     [](const Programa& c) { return std::string(c.atual.campos.produtos_compra.str()); }},
    {"indicador", [](const Programa& c) { return std::string(c.atual.campos.indicador.str()); }},
    {"sufixo do modo de entrada",
     [](const Programa& c) { return std::string(c.atual.modo_entrada.sufixo.str()); }},
    {"modo de entrada Cielo",
     [](const Programa& c) { return std::string(c.atual.modo_entrada.cielo.str()); }},
    {"arquivo de extens\xe3o", [](const Programa& c) { return c.atual.NomeArqExtensao; }},
};

// O começo da explicação de um campo que virou marca de inválido, na linha abaixo da mudança.
constexpr std::string_view kPorque = "porque ";

// As marcas que os extratores gravam no lugar de um campo inválido: "????????" (com os brancos de
// nsu_autorizador e do cartão) e "??" nas parcelas.
bool EhMarcaDeInvalido(std::string_view valor) {
  const std::size_t inicio = valor.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return false;
  const std::string_view sem_brancos =
      valor.substr(inicio, valor.find_last_not_of(' ') - inicio + 1);
  return sem_brancos.size() >= 2 && sem_brancos.find_first_not_of('?') == std::string_view::npos;
}

std::vector<std::string> Fotografa(const Programa& ctx) {
  std::vector<std::string> valores;
  for (const CampoMostrado& campo : kCamposMostrados) valores.push_back(campo.valor(ctx));
  return valores;
}

}  // namespace

std::string TextoMotivo(MotivoDescarte motivo) {
  switch (motivo) {
    case MotivoDescarte::AberturaOuInicializacao:
      // The literal is cut after \xf3 because a hexadecimal escape takes every hex digit that
      // follows, and the "d" of "digo" is one.
      return "c\xf3"
             "digo de transa\xe7\xe3o 1 ou 2 (abertura de terminal ou inicializa\xe7\xe3o)";
    case MotivoDescarte::TerminalVazio:
      return "terminal vazio";
    case MotivoDescarte::TransacaoNova:
      return "transa\xe7\xe3o desconhecida (TRN NOVA)";
    case MotivoDescarte::RegistroInvalido:
      return "registro inv\xe1lido com DesprezaRegInvalido ligado";
    case MotivoDescarte::OutraEmpresa:
      return "registro de outra empresa";
  }
  return {};
}

// The order matters: the open step must be closed while it is still the last in passos_, and the
// new snapshot taken before the step changes anything.
void RastroExplica::Passo(std::string_view nome) {
  FechaPasso();
  passos_.push_back(PassoAnotado{std::string(nome), {}, {}});
  antes_ = Fotografa(ctx_);
}

void RastroExplica::Nota(const std::string& texto) {
  // A note that arrives before any step gets an entry of its own, since back() on an empty vector
  // is undefined. No snapshot is taken for it, so that entry shows notes but no field changes.
  if (passos_.empty())
    passos_.push_back(
        PassoAnotado{"in\xed"
                     "cio",
                     {},
                     {}});
  passos_.back().notas.push_back(texto);
}

void RastroExplica::Descarte(MotivoDescarte motivo) {
  // Closing here credits the changes made so far to the step that led to the discard.
  FechaPasso();
  descarte_ = motivo;
}

void RastroExplica::Linha(std::string_view linha) {
  FechaPasso();
  linha_ = std::string(linha);
}

// Um campo esvaziado não é mostrado: o começo da linha esvazia todos, e o que importa é o
// valor que cada passo deu.
void RastroExplica::FechaPasso() {
  // An empty antes_ means that no step is open, which makes a repeated call harmless.
  if (passos_.empty() || antes_.empty()) return;
  const std::vector<std::string> depois = Fotografa(ctx_);
  for (std::size_t i = 0; i < depois.size(); ++i) {
    if (depois[i] != antes_[i] && !depois[i].empty()) {
      const char* campo = kCamposMostrados[i].nome;
      passos_.back().mudancas.push_back(std::string(campo) + " = \"" + depois[i] + "\"");
      // The reason is looked up now, while ctx_ still holds the state the step left, and goes
      // right after its change so that both print together.
      if (EhMarcaDeInvalido(depois[i])) {
        if (auto motivo = MotivoDoCampoInvalido(campo, ctx_.opcoes, ctx_.atual)) {
          passos_.back().mudancas.push_back(std::string(kPorque) + *motivo);
        }
      }
    }
  }
  antes_.clear();
}

std::string RastroExplica::TextoPassos() {
  FechaPasso();
  std::string texto;
  int numero = 0;
  for (const PassoAnotado& passo : passos_) {
    texto += "  " + std::to_string(++numero) + ". " + passo.nome + "\n";
    for (const std::string& nota : passo.notas) texto += "       " + nota + "\n";
    for (const std::string& mudanca : passo.mudancas) {
      // The prefix alone tells an explanation from a change, and gives it the deeper indentation.
      texto += (mudanca.starts_with(kPorque) ? "          " : "       -> ") + mudanca + "\n";
    }
  }
  return texto;
}

}  // namespace quiramo
