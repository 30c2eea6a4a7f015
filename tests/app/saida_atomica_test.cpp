// O nome final do arquivo convertido só tem um arquivo inteiro: o do pedido anterior enquanto
// este roda, o novo quando ele termina. Um pedido morto no meio não deixa arquivo cortado, o
// temporário que um SIGKILL deixa é apagado pelo pedido seguinte, e duas conversões no mesmo
// arquivo nunca se atropelam.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "estado/gravador_saida.h"
#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/trava_arquivo.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAnterior = "linha do pedido anterior\r\n";

// Os nomes da pasta de saída, fora o próprio arquivo convertido: temporários e travas.
std::vector<std::string> Auxiliares(const std::string& pasta, const std::string& final) {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    const std::string nome = entrada.path().filename().string();
    if (nome != final) nomes.push_back(nome);
  }
  return nomes;
}

std::optional<fs::path> Temporario(const std::string& pasta, const fs::path& fora = {}) {
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    const std::string nome = entrada.path().filename().string();
    if (entrada.path() != fora && nome.starts_with(".log_0914.txt.") && nome.ends_with(".tmp")) {
      return entrada.path();
    }
  }
  return std::nullopt;
}

#ifndef _WIN32
// Espera (sem prazo fixo: a máquina pode ser lenta) o temporário ter linhas no disco; a partir
// daí um arquivo gravado direto no nome final já estaria cortado. `fora` é uma sobra antiga; sem
// `com_linhas`, basta o temporário existir.
std::optional<fs::path> EsperaTemporarioComLinhas(const std::string& pasta, const fs::path& fora,
                                                  bool com_linhas = true) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limite) {
    const std::optional<fs::path> temporario = Temporario(pasta, fora);
    std::error_code erro;
    if (temporario && (!com_linhas || (fs::file_size(*temporario, erro) > 0 && !erro))) {
      return temporario;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}
#endif

class SaidaAtomicaTeste : public ::testing::Test, protected PedidoNaInstalacao {
 protected:
  SaidaAtomicaTeste() { inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3)); }

  std::string Saida() const { return inst.Caminho("saida"); }
  std::string Final() const { return inst.Caminho("saida/log_0914.txt"); }
  int LinhaComando() {
    mensagens.mensagens.clear();
    ctx.opcoes.linha = LeParametros({"quiramo", "-d0914", "-d" + Saida(), "-xs"});
    return ExecutaLinhaComando(ctx);
  }
};

// Enquanto as linhas são gravadas, quem abre o nome final acha o arquivo anterior inteiro; no
// fim ele é trocado pelo novo e nada mais fica na pasta.
TEST_F(SaidaAtomicaTeste, NomeFinalSoTemArquivoInteiro) {
  inst.GravaArquivo("saida/log_0914.txt", kAnterior);
  std::string visto_no_meio;
  std::optional<fs::path> temporario;
  progresso.acao = [&] {
    visto_no_meio = inst.Le("saida/log_0914.txt");
    temporario = Temporario(Saida());
  };
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_EQ(visto_no_meio, kAnterior);
  ASSERT_TRUE(temporario.has_value()) << "as linhas iam direto para o nome final";
  EXPECT_EQ(NsusDoConvertido(Final()), Nsus(100001, 3));
  EXPECT_TRUE(Auxiliares(Saida(), "log_0914.txt").empty());
}

// Um atalho no nome final é trocado pelo arquivo convertido; o arquivo para onde ele apontava
// (que pode ser de qualquer um) fica intacto.
TEST_F(SaidaAtomicaTeste, AtalhoNoNomeFinalETrocadoNuncaSeguido) {
  QUIRAMO_SO_POSIX(kDispositivos);
  inst.GravaArquivo("outro/alvo.txt", "do outro\r\n");
  fs::create_symlink(inst.Caminho("outro/alvo.txt"), Final());
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_FALSE(fs::is_symlink(Final()));
  EXPECT_EQ(NsusDoConvertido(Final()), Nsus(100001, 3));
  EXPECT_EQ(inst.Le("outro/alvo.txt"), "do outro\r\n");
}

// Outra conversão tem o arquivo: esta desiste na hora, diz por quê, e não cria, não troca e não
// apaga nada (nem o arquivo anterior, nem o temporário da outra). Solta a reserva, converte.
TEST_F(SaidaAtomicaTeste, ArquivoReservadoPorOutraConversaoNaoEMexido) {
  inst.GravaArquivo("saida/log_0914.txt", kAnterior);
  inst.GravaArquivo("saida/.log_0914.txt.4242-0.tmp", "da outra");
  std::optional<TravaArquivo> outra;
  ASSERT_EQ(TravaArquivo::Obtem(inst.Caminho("saida/.log_0914.txt.trava"), outra),
            TravaArquivo::Resultado::Obtida);
  const std::string aviso = "Outra convers\xe3o est\xe1 gravando [" + Final() + "]";

  EXPECT_EQ(LinhaComando(), kSaidaDestinoOcupado);
  EXPECT_TRUE(TiraSumario(mensagens.mensagens, "Nada gravado em [" + Final() +
                                                   "] (c\xf3"
                                                   "digo 7); nenhum log lido."));
  ASSERT_EQ(mensagens.mensagens.size(), 1u);
  EXPECT_EQ(mensagens.mensagens[0].second.rfind(aviso, 0), 0u) << mensagens.mensagens[0].second;
  ctx.opcoes.linha = LeParametros({});
  mensagens.mensagens.clear();
  okClick(ctx);
  ASSERT_FALSE(mensagens.mensagens.empty());
  EXPECT_EQ(mensagens.mensagens[0].second.rfind(aviso, 0), 0u);
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), kAnterior);
  EXPECT_EQ(inst.Le("saida/.log_0914.txt.4242-0.tmp"), "da outra");

  // A outra morreu sem apagar o temporário: com a reserva livre, ele é sobra e sai;
  outra.reset();
  // o de outro arquivo convertido fica, e o que só se parece com um temporário (do usuário)
  // também.
  inst.GravaArquivo("saida/.log_0915.txt.4242-0.tmp", "de outro arquivo");
  inst.GravaArquivo("saida/.log_0914.txt.copia.tmp", "do usu\xe1rio");
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_EQ(NsusDoConvertido(Final()), Nsus(100001, 3));
  std::vector<std::string> ficaram = Auxiliares(Saida(), "log_0914.txt");
  std::sort(ficaram.begin(), ficaram.end());
  EXPECT_EQ(ficaram,
            (std::vector<std::string>{".log_0914.txt.copia.tmp", ".log_0915.txt.4242-0.tmp"}));
}

// Falha toda gravação, como um disco cheio desde o começo.
class GravadorQueFalha : public GravadorSaida {
 public:
  bool Escreve(std::string_view) override { return false; }
  bool Conclui() override { return false; }
};

class EscolhaQueFalha : public EscolhaGravador {
 public:
  std::unique_ptr<GravadorSaida> Para(std::unique_ptr<GravadorSaida>) override {
    return std::make_unique<GravadorQueFalha>();
  }
};

// Outra conversão do mesmo dia para o mesmo arquivo pela linha de comando, como uma tarefa
// agendada a rodaria em outro processo: o código de saída dela.
int ConversaoAgendada(const InstalacaoTeste& inst) {
  MensagensGravadas mensagens;
  ProgressoGravado progresso;
  RelogioFalso relogio;
  PainelMemoria painel;
  Programa outra(Servicos{mensagens, progresso, relogio, painel});
  DefineCaminhos(outra.ref, inst.PastaPrograma());
  outra.opcoes.linha = LeParametros({"quiramo", "-d0914", "-d" + inst.Caminho("saida"), "-xs"});
  return ExecutaLinhaComando(outra);
}

// A caixa do fim de uma conversão pela janela pode esperar o usuário por horas, mas o arquivo já
// está no nome final, ou nada mudou nele: a reserva sai antes dela, e uma conversão agendada do
// mesmo arquivo, enquanto a caixa está aberta, não é recusada com o código 7.
TEST_F(SaidaAtomicaTeste, ReservaSaiAntesDasCaixasDoFimDoPedido) {
  EscolhaQueFalha disco_cheio;
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    const char* caixa;  // o começo da caixa que o pedido da janela mostra
    int agendada;       // o código da conversão agendada que roda com ela aberta
  };
  const Caso casos[] = {
      {"gravado", [] {}, "Arquivo [", kSaidaSucesso},
      {"log sem linha nenhuma", [&] { inst.GravaLogPadrao("log/log_0914.dat", {}); },
       "N\xe3o foi poss\xedvel gerar [", kSaidaNadaConvertido},
      {"gravação que falha", [&] { ctx.servicos.gravadores = &disco_cheio; },
       "Problemas ao gravar no arquivo [", kSaidaSucesso},
      {"pedido abandonado",
       [&] { inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=x\n"); },
       "Convers\xe3o interrompida: ", kSaidaPedidoAbandonado},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.prepara();
    std::vector<int> agendadas;
    bool trava_com_a_caixa_aberta = true;
    mensagens.mensagens.clear();
    mensagens.ao_mostrar = [&](IconeMensagem, const std::string& texto) {
      if (!texto.starts_with(caso.caixa)) return;
      trava_com_a_caixa_aberta = inst.Existe("saida/.log_0914.txt.trava");
      agendadas.push_back(ConversaoAgendada(inst));
    };
    ctx.opcoes.linha = LeParametros({});

    okClick(ctx);

    EXPECT_EQ(agendadas, std::vector<int>{caso.agendada});
    EXPECT_FALSE(trava_com_a_caixa_aberta);
    EXPECT_TRUE(Auxiliares(Saida(), "log_0914.txt").empty());
    ctx.servicos.gravadores = nullptr;
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  }
}

// A limpeza das sobras de uma conversão morta só apaga o nome exato que o temporário tem,
// "." + nome final + "." + processo + "-" + número + ".tmp": o que só se parece com ele é de outro
// arquivo convertido, ou do usuário, e fica.
TEST_F(SaidaAtomicaTeste, SoSobrasComONomeExatoDoTemporarioSaoApagadas) {
  const std::vector<std::string> sobras = {
      ".log_0914.txt.4242-0.tmp",
      ".log_0914.txt.1-15.tmp",
      ".log_0914.txt.99999999-7.tmp",
  };
  std::vector<std::string> parecidos = {
      ".log_0914.txt.copia.tmp", ".log_0914.txt.copia-1.tmp",  ".log_0914.txt.1-copia.tmp",
      ".log_0914.txt.-1.tmp",    ".log_0914.txt.12-.tmp",      ".log_0914.txt.-.tmp",
      ".log_0914.txt.12--3.tmp", ".log_0914.txt.1-2-3.tmp",    ".log_0914.txt.+1-2.tmp",
      ".log_0914.txt. 12-3.tmp", ".log_0914.txt.12-3.tmp.bak", ".log_0914.txt.12-3.TMP",
      ".log_0914.txt.12-3.tmpx", ".log_0914.txt..12-3.tmp",    "log_0914.txt.12-3.tmp",
      ".log_0914.txt12-3.tmp",   ".log_0914.txt2.12-3.tmp",    ".log_0915.txt.4242-0.tmp",
  };
#ifndef _WIN32
  // O de outro arquivo convertido, que só no Windows teria o mesmo nome.
  parecidos.push_back(".LOG_0914.TXT.4242-0.tmp");
#endif
  for (const std::string& nome : sobras) inst.GravaArquivo("saida/" + nome, "sobra");
  for (const std::string& nome : parecidos) inst.GravaArquivo("saida/" + nome, "do usu\xe1rio");
  inst.CriaPasta("saida/.log_0914.txt.77-1.tmp");  // uma pasta não é sobra de ninguém

  EXPECT_EQ(LinhaComando(), kSaidaSucesso);

  for (const std::string& nome : sobras) {
    EXPECT_FALSE(inst.Existe("saida/" + nome)) << nome << " ficou";
  }
  for (const std::string& nome : parecidos) {
    EXPECT_EQ(inst.Le("saida/" + nome), "do usu\xe1rio") << nome << " sumiu";
  }
  EXPECT_TRUE(fs::is_directory(inst.Caminho("saida/.log_0914.txt.77-1.tmp")));
}

// Um pedido que não converte nada, ou que é abandonado, também não deixa temporário nem trava,
// e não toca no arquivo que um pedido anterior deixou no nome final: ele não é deste pedido.
TEST_F(SaidaAtomicaTeste, PedidoSemLinhasOuAbandonadoNaoDeixaAuxiliares) {
  inst.GravaArquivo("saida/log_0914.txt", kAnterior);
  fs::remove(inst.Caminho("log/log_0914.dat"));
  EXPECT_EQ(LinhaComando(), kSaidaNadaConvertido);
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), kAnterior);
  EXPECT_TRUE(Auxiliares(Saida(), "log_0914.txt").empty());

  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=x\n");
  EXPECT_EQ(LinhaComando(), kSaidaPedidoAbandonado);
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), kAnterior);
  EXPECT_TRUE(Auxiliares(Saida(), "log_0914.txt").empty());

  // Sem arquivo anterior, nada fica no nome final.
  fs::remove(Final());
  EXPECT_EQ(LinhaComando(), kSaidaPedidoAbandonado);
  EXPECT_TRUE(fs::is_empty(Saida()));
}

#ifndef _WIN32
// Pelo executável, num dia grande: morto depois de começar a gravar, o nome final guarda o
// arquivo anterior inteiro. Ctrl+C e SIGTERM apagam o temporário e saem com 6; o de um SIGKILL
// fica e o pedido seguinte o apaga.
TEST(SaidaAtomicaExecutavel, PedidoMortoNoMeioNuncaDeixaArquivoCortado) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 40000));
  const std::string saida = inst.Caminho("saida");
  const std::vector<std::string> args = {"-d0914", "-d" + saida, "-xs"};

  fs::path sobra;  // o temporário que o SIGKILL deixou
  for (const int sinal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(sinal);
    // Numa máquina rápida o pedido pode acabar entre o temporário aparecer e o sinal chegar:
    // então não houve nada a interromper, e a tentativa se repete.
    std::optional<fs::path> temporario;
    ExecucaoQuiramo r;
    int sinal_que_matou = 0;
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
      inst.GravaArquivo("saida/log_0914.txt", kAnterior);
      ProcessoQuiramo processo(inst.PastaPrograma(), args);
      temporario = EsperaTemporarioComLinhas(saida, sobra);
      ASSERT_TRUE(temporario.has_value()) << "o temporário nunca apareceu";
      processo.Sinaliza(sinal);
      r = processo.Espera();
      sinal_que_matou = processo.SinalQueMatou();
      if (r.codigo != kSaidaSucesso) break;
    }
    ASSERT_NE(r.codigo, kSaidaSucesso) << "o pedido sempre acabou antes do sinal";

    EXPECT_EQ(inst.Le("saida/log_0914.txt"), kAnterior);
    if (sinal == SIGKILL) {
      EXPECT_EQ(sinal_que_matou, SIGKILL);
      EXPECT_TRUE(fs::exists(*temporario));
      sobra = *temporario;
    } else {
      EXPECT_EQ(r.codigo, kSaidaInterrompido) << r.erro;
      EXPECT_NE(r.erro.find("[" + inst.Caminho("saida/log_0914.txt") + "] ficou como estava"),
                std::string::npos)
          << r.erro;
      EXPECT_EQ(Auxiliares(saida, "log_0914.txt"), std::vector<std::string>{});
    }
  }

  const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), args);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")).size(), 40000u);
  EXPECT_EQ(Auxiliares(saida, "log_0914.txt"), std::vector<std::string>{});
}

// Um log achado que não abre (preso pelo servidor, um atalho quebrado) faz o pedido tentar três
// vezes, dois segundos entre elas. Um SIGTERM ou Ctrl+C nessas esperas é atendido na hora: sai
// com 6, sem culpar o log, com o arquivo anterior como estava e sem temporário nem trava.
TEST(SaidaAtomicaExecutavel, ParadaNasTentativasDeAbrirUmLogSaiNaHora) {
  struct Caso {
    const char* nome;
    int sinal;
    std::function<std::optional<Arquivo>(InstalacaoTeste&)> prende;
  };
  const Caso casos[] = {
      {"log diário preso por outro processo", SIGTERM,
       [](InstalacaoTeste& inst) {
         return Arquivo::AbreLeitura(inst.Caminho("log/log_0914.dat"), Compartilhamento::Exclusivo);
       }},
      // Um atalho quebrado não abre nem para quem roda como root.
      {"log numerado que não abre", SIGINT,
       [](InstalacaoTeste& inst) {
         fs::create_symlink(inst.Caminho("log/sumiu"), inst.Caminho("log/log_0914.001"));
         return std::optional<Arquivo>();
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    InstalacaoTeste inst;
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
    inst.GravaArquivo("saida/log_0914.txt", kAnterior);
    const std::optional<Arquivo> preso = caso.prende(inst);
    const std::string saida = inst.Caminho("saida");

    ProcessoQuiramo processo(inst.PastaPrograma(), {"-d0914", "-d" + saida, "-xs"});
    ASSERT_TRUE(EsperaTemporarioComLinhas(saida, {}, false).has_value());
    // O temporário nasce logo antes da primeira tentativa de abrir o log: daqui a pouco o pedido
    // está na primeira espera, que dura dois segundos.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto sinalizado = std::chrono::steady_clock::now();
    processo.Sinaliza(caso.sinal);
    const ExecucaoQuiramo r = processo.Espera();
    const auto demorou = std::chrono::steady_clock::now() - sinalizado;

    EXPECT_EQ(r.codigo, kSaidaInterrompido) << r.erro;
    EXPECT_LT(demorou, std::chrono::seconds(1));
    EXPECT_NE(r.erro.find("[" + inst.Caminho("saida/log_0914.txt") + "] ficou como estava"),
              std::string::npos)
        << r.erro;
    EXPECT_EQ(r.erro.find("Problemas ao acessar"), std::string::npos) << r.erro;
    EXPECT_EQ(inst.Le("saida/log_0914.txt"), kAnterior);
    EXPECT_EQ(Auxiliares(saida, "log_0914.txt"), std::vector<std::string>{});
  }
}

// Duas conversões do mesmo dia para o mesmo arquivo, ao mesmo tempo: uma grava e a outra
// desiste com 7, ou uma depois da outra; nunca as duas sem arquivo, nunca "nada convertido".
TEST(SaidaAtomicaExecutavel, DuasConversoesNoMesmoArquivoNuncaPerdemOArquivo) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3000));
  const std::string saida = inst.Caminho("saida");
  const std::vector<std::string> args = {"-d0914", "-d" + saida, "-xs"};
  const ExecucaoQuiramo referencia = ExecutaQuiramo(inst.PastaPrograma(), args);
  ASSERT_EQ(referencia.codigo, kSaidaSucesso) << referencia.erro;
  const std::string esperado = inst.Le("saida/log_0914.txt");

  for (int par = 0; par < 10; ++par) {
    SCOPED_TRACE(par);
    ProcessoQuiramo primeira(inst.PastaPrograma(), args);
    ProcessoQuiramo segunda(inst.PastaPrograma(), args);
    const ExecucaoQuiramo a = primeira.Espera();
    const ExecucaoQuiramo b = segunda.Espera();
    for (const ExecucaoQuiramo* r : {&a, &b}) {
      EXPECT_TRUE(r->codigo == kSaidaSucesso || r->codigo == kSaidaDestinoOcupado) << r->erro;
    }
    EXPECT_TRUE(a.codigo == kSaidaSucesso || b.codigo == kSaidaSucesso);
    EXPECT_EQ(inst.Le("saida/log_0914.txt"), esperado);
    EXPECT_EQ(Auxiliares(saida, "log_0914.txt"), std::vector<std::string>{});
  }
}

#endif

}  // namespace
}  // namespace quiramo::teste
