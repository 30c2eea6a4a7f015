#pragma once

#include <string>

namespace quiramo {

struct OpcoesPedido;

// Os nomes que o condutor monta: arquivo convertido, padrões de busca dos logs, MMDD dos dias.

// O MMDD (mês e dia) de uma data "DD/MM/yyyy": os caracteres 4-5 seguidos de 1-2.
std::string MesDiaDe(const std::string& data);
// O dia "DD/MM" de um MMDD, como o andamento e as mensagens o mostram; outro texto fica como está.
std::string DiaMesDe(const std::string& mmdd);

// Os nomes padrão do arquivo convertido de um pedido da janela.
std::string NomeConvertidoDia(const OpcoesPedido& opcoes, const std::string& mmdd);
std::string NomeConvertidoPeriodo(const OpcoesPedido& opcoes, const std::string& mmdd_inicial,
                                  const std::string& mmdd_final);
// O nome padrão de um pedido da linha de comando, tirado dos dias da posição 1: "log_MMDD" num
// dia, "MMDDMMDD" num período.
std::string NomeConvertidoLinhaComando(const OpcoesPedido& opcoes, bool periodo);

// A parte do nome que a busca procura nas pastas de log para o dia `mmdd`: "log_MMDD.*", ou no
// modo Stone "log_MMDD." + Rede_Especifica (um único arquivo por pasta).
std::string ParteNomeLog(const OpcoesPedido& opcoes, const std::string& mmdd);

// Um nome de pasta de empresa utilizável: nem vazio, nem "." ou "..", nem com separadores.
// O código vem do usuário e não pode levar a busca para fora da pasta das empresas.
bool NomePastaSimples(const std::string& nome);

}  // namespace quiramo
