#pragma once

#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

struct EstadoExecucao;

// Acha, numa só listagem da pasta do log corrente (principal ou da empresa), os arquivos de
// extensão do dia ("ext_" + MMDD + "." + três dígitos) de todas as redes que os têm, com a grafia
// do disco. Chamado quando o log começa: um arquivo que não está na pasta nesse momento fica
// ausente para o log inteiro, em vez de ser procurado (uma listagem da pasta, que guarda as
// extensões de muitos dias) a cada registro.
void ResolveExtensoesDoLog(EstadoExecucao& exec);

// Põe em ctx.exec.NomeArqExtensao o arquivo de extensão da rede do registro padrão corrente
// (e em ExtensaoAusente quando ele não estava na pasta). Vazio quando a rede do registro não guarda
// nada em arquivo de extensão, para que nenhum leitor use o arquivo de outro registro.
void DefineExtensaoDoRegistro(EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
