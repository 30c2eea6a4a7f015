#pragma once

#include <string>

namespace quiramo {

struct ArquivoExtensaoDoLog;
struct EstadoExecucao;
struct RegistroCorrente;

// Acha, numa só listagem da pasta do log corrente (principal ou da empresa), os arquivos de
// extensão do dia ("ext_" + MMDD + "." + três dígitos) de todas as redes que os têm, com a grafia
// do disco. Chamado quando o log começa: um arquivo que não está na pasta nesse momento fica
// ausente para o log inteiro, em vez de ser procurado (uma listagem da pasta, que guarda as
// extensões de muitos dias) a cada registro. Os achados ficam com o nome na forma do sistema e a
// pasta aberta (exec.PastaExtensoes), para que cada leitura seja só abrir, ler e fechar.
void ResolveExtensoesDoLog(EstadoExecucao& exec);

// Põe em exec.NomeArqExtensao o arquivo de extensão da rede do registro padrão corrente. Vazio
// quando a rede do registro não guarda nada em arquivo de extensão, para que nenhum leitor use o
// arquivo de outro registro.
void DefineExtensaoDoRegistro(EstadoExecucao& exec, RegistroCorrente& atual);

// O arquivo do log que exec.NomeArqExtensao nomeia, como a listagem o achou; nullptr quando o
// nome veio de outro lugar (um chamador que o escreveu direto), e então é aberto pelo caminho.
const ArquivoExtensaoDoLog* ExtensaoDoLogDoRegistro(const EstadoExecucao& exec);

}  // namespace quiramo
