#pragma once

// A camada que chama o sistema operacional: uma implementação por sistema (posix.cpp,
// win32.cpp), escolhida pelo CMake. Só os arquivos de src/platform a incluem; o resto do motor
// fala com os cabeçalhos de src/platform e nunca sabe em que sistema roda.
//
// Caminhos entram e nomes saem em Windows-1252, como o motor os guarda; cada implementação
// converte na sua borda (UTF-8 no Linux, UTF-16 no Windows).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datas.h"
#include "platform/leitura_posicionada.h"
#include "platform/pastas.h"

namespace quiramo::sistema {

// Um descritor de arquivo (POSIX) ou um HANDLE (Windows), que cabem num inteiro do tamanho de
// um ponteiro; -1 é inválido nos dois.
using Descritor = std::intptr_t;
inline constexpr Descritor kSemDescritor = -1;

// Os modos de leitura só abrem arquivo comum: uma fila, um dispositivo ou um soquete com o nome
// falham como um arquivo que não abre, sem esperar ninguém do outro lado.
enum class Abertura {
  LeituraCompartilhada,     // outros processos leem e gravam ao mesmo tempo
  LeituraExclusiva,         // falha enquanto qualquer outra abertura existe
  LeituraEscritaExclusiva,  // arquivo existente, sem esvaziar
  CriaOuEsvazia,            // cria, ou esvazia só depois de obter a exclusividade
  LeituraLivre,             // como um leitor de INI: sem trava nenhuma
  CriaNovo,                 // para gravar; falha quando o nome já existe
  // Só para gravar, num dispositivo ou numa fila que já existe (nunca num arquivo comum): espera
  // o leitor de uma fila até ele chegar ou a parada ser pedida.
  GravaEmDispositivo,
};

struct ArquivoAberto {
  Descritor descritor = kSemDescritor;
  bool ausente = false;  // a falha foi porque o arquivo (ou a pasta dele) não existe
};

// Pastas nunca abrem como arquivo.
ArquivoAberto Abre(const std::string& caminho, Abertura modo);
// Lê até encher `tamanho` ou chegar ao fim; -1 quando falhou antes do primeiro byte.
std::int64_t Le(Descritor d, void* destino, std::size_t tamanho);
// Grava tudo ou devolve false (também quando a parada foi pedida no meio).
bool Grava(Descritor d, const char* dados, std::size_t tamanho);
// Leva a posição a `deslocamento` a partir do início ou da posição atual; devolve a nova.
enum class Origem { Inicio, Atual };
std::optional<std::uint64_t> Posiciona(Descritor d, std::int64_t deslocamento, Origem origem);
// Só de um arquivo comum.
std::optional<std::uint64_t> Tamanho(Descritor d);
// Força ao disco o que já foi gravado.
bool GravaNoDisco(Descritor d);
bool Fecha(Descritor d);

// As leituras posicionadas dos arquivos de extensão (leitura_posicionada.h). Uma pasta aberta só
// para abrir os arquivos dela pelo nome; kSemDescritor onde o sistema não tem isso (Windows) ou
// quando ela não abre, e então os nomes são caminhos completos.
Descritor AbrePastaDeLeitura(const std::string& pasta);
// `caminho` (um nome, ou um caminho completo sem pasta aberta) na forma do sistema.
NomeNoSistema ParaOSistema(const std::string& caminho);
// Só leitura, compartilhado para leitura e gravação, sem trava; só um arquivo comum.
Descritor AbreParaLerEm(Descritor pasta, const NomeNoSistema& nome);
// Lê até encher `tamanho` ou chegar ao fim a partir de `deslocamento`, sem mudar a posição do
// arquivo; -1 quando falhou antes do primeiro byte.
std::int64_t LeEm(Descritor d, std::uint64_t deslocamento, void* destino, std::size_t tamanho);

enum class Tipo { Arquivo, Pasta, Outro };
struct Informacao {
  Tipo tipo = Tipo::Outro;
  std::uint64_t tamanho = 0;
  Data modificacao;  // na hora local
};
// Segue atalhos.
std::optional<Informacao> Consulta(const std::string& caminho);
// Há uma entrada com esse nome exato, seja o que for (um atalho quebrado também conta).
bool EntradaExiste(const std::string& caminho);
// Só um arquivo comum ou um atalho; pastas e dispositivos ficam.
bool ApagaArquivoComum(const std::string& caminho);
// A entrada é um atalho (quebrado ou não).
bool EhAtalho(const std::string& caminho);
// Põe `origem` no lugar de `destino` num passo só, da mesma pasta, e força a pasta ao disco; um
// atalho em `destino` é trocado, nunca o arquivo para onde aponta.
bool TrocaNome(const std::string& origem, const std::string& destino);

// Uma trava entre processos no arquivo `caminho`, criado quando falta. Ocupada quando outro
// processo a tem; o sistema a solta sozinho quando o processo morre.
enum class ResultadoTrava { Obtida, Ocupada, Falhou };
ResultadoTrava ObtemTrava(const std::string& caminho, Descritor& descritor);
// Apaga o arquivo da trava ainda travado e só então a solta: quem esperava nele percebe que o
// arquivo saiu da pasta e trava um novo.
void SoltaTrava(const std::string& caminho, Descritor descritor);

// Um número deste processo que nenhum outro vivo tem.
long IdentificadorDoProcesso();

// Ctrl+C, o pedido de término e o fechamento do terminal só marcam a parada; o segundo sinal
// igual age como de costume. Uma abertura, leitura ou gravação presa (numa fila, num dispositivo,
// numa pasta de rede lenta) volta assim que a parada é pedida, como uma falha.
void InstalaParadaPorSinal();
bool ParadaPedida();
// Gravar num pipe ou numa fila sem leitor falha, em vez de terminar o processo.
void IgnoraPipeSemLeitor();

struct EntradaPasta {
  std::string nome;  // Windows-1252
  bool pasta = false;
  bool oculta = false;  // marcada oculta no Windows; no Linux, o nome começa com "."
};
// As entradas de `pasta` (vazio é a pasta atual), na ordem do sistema, com "." e "..", sem os
// nomes que não têm forma exata em Windows-1252; vazio quando a pasta não abre.
std::optional<std::vector<EntradaPasta>> ListaPasta(const std::string& pasta);

// As unidades da máquina, na ordem do sistema (pastas.h, Unidades).
std::vector<Unidade> ListaUnidades();

// O sistema de arquivos distingue "LOG" de "log": só então vale procurar a grafia no disco.
bool NomesDistinguemCaixa();
// Quantos caracteres do começo de `caminho` são a raiz ("/", "C:\", "\\servidor\pasta\"): a
// pasta de um arquivo na raiz é a própria raiz, nunca "C:", que é outra coisa no Windows.
std::size_t TamanhoDaRaiz(std::string_view caminho);

// O caminho absoluto, com "." e ".." resolvidos e os atalhos seguidos até o alvo; no Windows,
// também os nomes curtos (8.3) trocados pelos longos. A parte que ainda não existe fica como
// veio, depois do caminho final da parte que existe. Vazio quando o resultado não tem forma em
// Windows-1252.
std::optional<std::string> CaminhoCanonico(const std::string& caminho);
// O caminho absoluto, com "." e ".." resolvidos pelas letras, sem seguir nada.
std::optional<std::string> CaminhoAbsoluto(const std::string& caminho);

// A pasta atual, sem separador final a não ser na raiz; vazio quando não tem forma exata em
// Windows-1252 ou não pôde ser consultada.
std::string PastaAtual();
bool MudaPastaAtual(const std::string& pasta);

// Substitui o conteúdo de `caminho` de uma vez (temporário ao lado, forçado ao disco, trocado
// pelo original); o original fica intacto quando algo falha.
bool SubstituiConteudo(const std::string& caminho, std::string_view conteudo);

struct Momento {
  Data data;
  HoraDoDia hora;
};
Momento AgoraLocal();
// Bloqueia até passarem `milissegundos` ou, antes, até uma parada ser pedida (ParadaPedida).
void Espera(int milissegundos);

// Os parâmetros do processo em Windows-1252. `sem_forma` é o primeiro (contado de 1) que tem
// um caractere sem forma em Windows-1252, que ali fica como "?"; 0 quando não há.
struct Argumentos {
  std::vector<std::string> valores;
  int sem_forma = 0;
};
Argumentos LeArgumentos(int argc, const char* const* argv);

// Escreve texto do motor (Windows-1252, linhas terminadas em "\n") como o terminal o mostra.
bool EscreveTerminal(std::FILE* destino, std::string_view texto);
// Fecha o console quando ele foi criado só para este processo (aberto por um clique).
void SoltaConsolePropria();
// Um programa de janela chamado de um console escreve nele: a saída e a de erro que não vieram
// abertas de quem chamou vão para o console dele ou, sem console, para lugar nenhum.
void LigaConsoleDoChamador();

// O valor da variável de ambiente `nome` em Windows-1252; vazio quando ela não existe, está vazia
// ou não tem forma exata (um caminho aproximado apontaria para outra pasta).
std::optional<std::string> VariavelDeAmbiente(const char* nome);
// A pasta onde o sistema guarda o estado dos programas de um usuário, já com a do Quiramo:
// $XDG_STATE_HOME/quiramo (só um caminho absoluto vale), senão ~/.local/state/quiramo; no Windows,
// %LOCALAPPDATA%\Quiramo. Vazio quando o ambiente não diz onde ela fica.
std::optional<std::string> PastaDeEstado();
// Cria a pasta `caminho` (a pasta-mãe já existe); true também quando ela já existia.
bool CriaPasta(const std::string& caminho);
// Acrescenta `dados` ao fim de `caminho` numa única gravação aberta para acréscimo (O_APPEND,
// FILE_APPEND_DATA), sob uma trava: duas gravações de dois processos nunca se misturam. Quem o
// acha vazio grava `inicio_se_novo` na mesma gravação, antes dos dados; os outros, só os dados.
bool AcrescentaNumaGravacao(const std::string& caminho, std::string_view inicio_se_novo,
                            std::string_view dados);
// `destino` mostra o que chega a uma pessoa (um terminal, um console), e não a um arquivo ou a um
// pipe.
bool EhTerminal(std::FILE* destino);

}  // namespace quiramo::sistema
