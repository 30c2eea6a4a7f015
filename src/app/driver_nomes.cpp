/*
 * Turns day strings and the request's options into converted file names, log search patterns and
 * display dates, and screens company folder names, all by string work that keeps no state and
 * touches no disk.
 */
#include "app/driver_nomes.h"

#include "app/programa.h"
#include "platform/ajustes_texto.h"
#include "platform/caminhos.h"

namespace quiramo {

std::string MesDiaDe(const std::string& data) {
  // Trecho counts from 1 here, so "14/09/2024" gives "09" + "14" = "0914".
  return Trecho(data, 4, 2) + Trecho(data, 1, 2);
}

std::string DiaMesDe(const std::string& mmdd) {
  // Only the length is checked, not that the characters are digits: "0914" becomes "14/09".
  return mmdd.size() == 4 ? mmdd.substr(2, 2) + "/" + mmdd.substr(0, 2) : mmdd;
}

static std::string PrefixoConvertido(const OpcoesPedido& opcoes) {
  return opcoes.config.ModoStone ? "log_Stone_" : "log_";
}

std::string NomeConvertidoDia(const OpcoesPedido& opcoes, const std::string& mmdd) {
  return PrefixoConvertido(opcoes) + mmdd + ".txt";
}

std::string NomeConvertidoPeriodo(const OpcoesPedido& opcoes, const std::string& mmdd_inicial,
                                  const std::string& mmdd_final) {
  return PrefixoConvertido(opcoes) + mmdd_inicial + "_" + mmdd_final + ".txt";
}

std::string NomeConvertidoLinhaComando(const OpcoesPedido& opcoes, bool periodo) {
  // Os nomes da linha de comando são os que os scripts das lojas já esperam: "Log_Stone_" com
  // maiúscula e, num período Stone, só o MMDD do último dia.
  const std::string& dias = opcoes.linha.dias;
  // With dias "09140916", a period starts at position 5 and gives "Log_Stone_0916.txt"; a single
  // day takes "0914" from position 1.
  if (opcoes.config.ModoStone) return "Log_Stone_" + Trecho(dias, periodo ? 5 : 1, 4) + ".txt";
  return (periodo ? Trecho(dias, 1, 8) : "log_" + Trecho(dias, 1, 4)) + ".txt";
}

std::string ParteNomeLog(const OpcoesPedido& opcoes, const std::string& mmdd) {
  if (opcoes.config.ModoStone) return "log_" + mmdd + "." + opcoes.config.Rede_Especifica;
  return "log_" + mmdd + ".*";
}

bool NomePastaSimples(const std::string& nome) {
  if (nome.empty() || nome == "." || nome == "..") return false;
  // Both slashes are refused whatever kSeparador is on the platform.
  return nome.find('/') == std::string::npos && nome.find('\\') == std::string::npos &&
         nome.find(kSeparador) == std::string::npos;
}

}  // namespace quiramo
