#include "apresentacao/campo_horario.h"

#include <algorithm>

#include "settings/horario_automatico.h"

namespace quiramo::apresentacao {

namespace {

const char* const kVazio = "  :  :  ";
constexpr char kBranco = ' ';
constexpr char kBrancoMostrado = '_';
constexpr char kSeparador = ':';
constexpr int kCasaOpcional = 0;  // o primeiro dígito da hora
constexpr int kPrimeiroSeparador = 2;

bool Separador(int casa) {
  return casa == 2 || casa == 5;
}

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// A primeira casa de dígito a partir de `casa`, ou kTamanho no fim.
int ProximaCasa(int casa) {
  while (casa < CampoHorario::kTamanho && Separador(casa)) ++casa;
  return casa;
}

int CasaAnterior(int casa) {
  while (casa > 0 && Separador(casa)) --casa;
  return casa;
}

// Configuracao.ini devolve os valores aparados: " 9:30:00" volta como "9:30:00". Sem os brancos
// da frente cada dígito cairia na casa do vizinho, e o "Confirma" seguinte gravaria o horário
// estragado. Os dois-pontos da hora dizem quantos brancos faltam.
std::string RepoeBrancosDaFrente(std::string_view texto) {
  const std::size_t separador = texto.find(kSeparador);
  if (separador == std::string_view::npos || separador >= kPrimeiroSeparador) {
    return std::string(texto);
  }
  return std::string(kPrimeiroSeparador - separador, kBranco) + std::string(texto);
}

}  // namespace

CampoHorario::CampoHorario() : texto_(kVazio) {}

std::string CampoHorario::TextoMostrado() const {
  std::string mostrado = texto_;
  std::replace(mostrado.begin(), mostrado.end(), kBranco, kBrancoMostrado);
  return mostrado;
}

void CampoHorario::DefineHorario(std::string_view horario) {
  Esvazia();
  const std::string texto = RepoeBrancosDaFrente(horario);
  const int casas = std::min<int>(kTamanho, static_cast<int>(texto.size()));
  for (int casa = 0; casa < casas; ++casa) {
    if (!Separador(casa) && Digito(texto[casa])) texto_[casa] = texto[casa];
  }
}

void CampoHorario::Esvazia() {
  texto_ = kVazio;
  cursor_ = ancora_ = 0;
}

std::optional<std::string> CampoHorario::HorarioCompleto() const {
  return quiramo::HorarioCompleto(texto_);
}

void CampoHorario::PosicionaCursor(int cursor, int ancora) {
  cursor_ = std::clamp(cursor, 0, kTamanho);
  ancora_ = std::clamp(ancora, 0, kTamanho);
}

void CampoHorario::EsvaziaSelecao() {
  const int inicio = std::min(cursor_, ancora_);
  const int fim = std::max(cursor_, ancora_);
  for (int casa = inicio; casa < fim; ++casa) {
    if (!Separador(casa)) texto_[casa] = kBranco;
  }
  cursor_ = ancora_ = inicio;
}

void CampoHorario::Insere(char caractere) {
  if (cursor_ >= kTamanho) return;
  if (Digito(caractere)) {
    const int casa = ProximaCasa(cursor_);
    if (casa >= kTamanho) return;
    texto_[casa] = caractere;
    cursor_ = ProximaCasa(casa + 1);
  } else if (caractere == kSeparador) {
    // Sobre os dois-pontos, passa por eles; logo depois deles, fica; noutra casa, vai para depois
    // dos próximos, deixando as casas do caminho como estão (quem digita "9:30" quer 9 horas).
    if (Separador(cursor_)) {
      ++cursor_;
    } else if (cursor_ == 0 || !Separador(cursor_ - 1)) {
      int separador = cursor_;
      while (separador < kTamanho && !Separador(separador)) ++separador;
      if (separador < kTamanho) cursor_ = separador + 1;
    }
  } else if (caractere == kBranco && cursor_ == kCasaOpcional) {
    // A casa opcional aceita o branco: quem digita " 9:30:00" não vê o 9 cair na primeira casa
    // e o resto andar uma casa.
    texto_[kCasaOpcional] = kBranco;
    cursor_ = kCasaOpcional + 1;
  }
  ancora_ = cursor_;
}

void CampoHorario::Digita(char caractere) {
  if (TemSelecao()) EsvaziaSelecao();
  Insere(caractere);
}

void CampoHorario::Cola(std::string_view texto) {
  if (TemSelecao()) EsvaziaSelecao();
  for (const char caractere : texto) Insere(caractere);
}

void CampoHorario::ApagaAntes() {
  if (TemSelecao()) {
    EsvaziaSelecao();
    return;
  }
  if (cursor_ == 0) return;
  cursor_ = ancora_ = CasaAnterior(cursor_ - 1);
  texto_[cursor_] = kBranco;
}

void CampoHorario::ApagaDepois() {
  if (TemSelecao()) {
    EsvaziaSelecao();
    return;
  }
  if (cursor_ < kTamanho && !Separador(cursor_)) texto_[cursor_] = kBranco;
}

void CampoHorario::SaiDoCampo() {
  if (const auto horario = HorarioCompleto()) DefineHorario(*horario);
}

}  // namespace quiramo::apresentacao
