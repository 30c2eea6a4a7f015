#pragma once

#include <string>

namespace quiramo {

struct ArquivoExtensaoDoLog;
struct LogCorrente;
struct RegistroCorrente;

// Acha, numa só listagem da pasta do log corrente (principal ou da empresa; a pasta atual para um
// log dado sem pasta), os arquivos de extensão do dia do log ("ext_" + DiaLog + "." + três
// dígitos) de todas as redes que os têm, com a grafia do disco. Chamado quando o log começa: um
// arquivo que não está na pasta nesse momento fica ausente para o log inteiro, em vez de ser
// procurado (uma listagem da pasta, que guarda as extensões de muitos dias) a cada registro. Os
// achados ficam com o nome na forma do sistema e a pasta aberta (log.PastaExtensoes), para que
// cada leitura seja só abrir, ler e fechar.
void ResolveExtensoesDoLog(LogCorrente& log);

// Põe em atual.NomeArqExtensao o arquivo de extensão da rede do registro padrão corrente. Vazio
// quando a rede do registro não guarda nada em arquivo de extensão, para que nenhum leitor use o
// arquivo de outro registro.
void DefineExtensaoDoRegistro(const LogCorrente& log, RegistroCorrente& atual);

// O arquivo do log que atual.NomeArqExtensao nomeia, como a listagem o achou; nullptr quando o
// nome veio de outro lugar (um chamador que o escreveu direto), e então é aberto pelo caminho.
const ArquivoExtensaoDoLog* ExtensaoDoLogDoRegistro(const LogCorrente& log,
                                                    const RegistroCorrente& atual);

}  // namespace quiramo
