/*
 * Validates, parses and formats civil dates, and adds days to them. Parsing passes one advancing
 * position through LeNumero and LeBarra, and the result is returned only once DataValida accepts
 * it. Adding days turns the date into a day count from 1970 and back, so month ends and leap years
 * need no special handling.
 */
#include "platform/datas.h"

#include <cstdio>

namespace quiramo {

namespace {

constexpr int kDiasPorMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Dias desde 01/01/1970 no calendário gregoriano proléptico (algoritmo de dias civis), para
// somar dias sem andar mês a mês.
long long DiasDesdeEpoca(const Data& data) {
  // The year is counted from March, so that a leap day falls at its end: 01/01/1970 becomes year
  // 1969, month 10, day 306, and the final count is 0.
  const long long a = data.ano - (data.mes <= 2 ? 1 : 0);
  const long long era = (a >= 0 ? a : a - 399) / 400;
  const long long ano_da_era = a - era * 400;
  const long long mes_desde_marco = (data.mes + 9) % 12;
  const long long dia_do_ano = (153 * mes_desde_marco + 2) / 5 + data.dia - 1;
  const long long dia_da_era = ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
  return era * 146097 + dia_da_era - 719468;
}

Data DataDosDias(long long dias) {
  dias += 719468;
  // Subtracting 146096 first makes the division round down for negative counts: -1 gives era -1
  // and day 146096, not a negative day.
  const long long era = (dias >= 0 ? dias : dias - 146096) / 146097;
  const long long dia_da_era = dias - era * 146097;
  // Taking out the leap days leaves whole 365-day years; the last term keeps day 146096, the final
  // one of the era, in year 399 instead of 400.
  const long long ano_da_era =
      (dia_da_era - dia_da_era / 1460 + dia_da_era / 36524 - dia_da_era / 146096) / 365;
  const long long dia_do_ano = dia_da_era - (365 * ano_da_era + ano_da_era / 4 - ano_da_era / 100);
  const long long mes_desde_marco = (5 * dia_do_ano + 2) / 153;
  Data data;
  data.dia = static_cast<int>(dia_do_ano - (153 * mes_desde_marco + 2) / 5 + 1);
  data.mes = static_cast<int>(mes_desde_marco < 10 ? mes_desde_marco + 3 : mes_desde_marco - 9);
  data.ano = static_cast<int>(ano_da_era + era * 400 + (data.mes <= 2 ? 1 : 0));
  return data;
}

bool EhDigito(char c) {
  return c >= '0' && c <= '9';
}

// Lê de `minimo` a `maximo` dígitos a partir de `pos`; um dígito a mais invalida o número.
bool LeNumero(std::string_view texto, std::size_t& pos, std::size_t minimo, std::size_t maximo,
              int& valor) {
  std::size_t lidos = 0;
  valor = 0;
  while (pos < texto.size() && lidos < maximo && EhDigito(texto[pos])) {
    valor = valor * 10 + (texto[pos] - '0');
    ++pos;
    ++lidos;
  }
  return lidos >= minimo && (pos >= texto.size() || !EhDigito(texto[pos]));
}

bool LeBarra(std::string_view texto, std::size_t& pos) {
  if (pos >= texto.size() || texto[pos] != '/') return false;
  ++pos;
  return true;
}

}  // namespace

bool AnoBissexto(int ano) {
  return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int DiasNoMes(int ano, int mes) {
  // Zero makes DataValida refuse a bad month, as no day from 1 up fits it, and the table index
  // stays within 0 to 11.
  if (mes < 1 || mes > 12) return 0;
  return (mes == 2 && AnoBissexto(ano)) ? 29 : kDiasPorMes[mes - 1];
}

bool DataValida(const Data& data) {
  return data.ano >= 1 && data.ano <= 9999 && data.dia >= 1 &&
         data.dia <= DiasNoMes(data.ano, data.mes);
}

std::string FormataData(const Data& data) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", data.dia, data.mes, data.ano);
  return texto;
}

std::optional<Data> LeData(std::string_view texto) {
  Data data;
  std::size_t pos = 0;
  // Short-circuiting keeps the reads in text order, and the last test refuses leftovers, as in
  // "01/02/2024x".
  if (!LeNumero(texto, pos, 1, 2, data.dia) || !LeBarra(texto, pos) ||
      !LeNumero(texto, pos, 1, 2, data.mes) || !LeBarra(texto, pos) ||
      !LeNumero(texto, pos, 4, 4, data.ano) || pos != texto.size()) {
    return std::nullopt;
  }
  if (!DataValida(data)) return std::nullopt;
  return data;
}

Data SomaDias(const Data& data, int dias) {
  return DataDosDias(DiasDesdeEpoca(data) + dias);
}

std::string FormataHora(const HoraDoDia& hora) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", hora.hora, hora.minuto, hora.segundo);
  return texto;
}

}  // namespace quiramo
