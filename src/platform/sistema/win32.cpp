#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// Depois de windows.h, de que dependem.
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <random>

#include "platform/sistema/sistema.h"
#include "platform/texto_cp1252.h"

namespace quiramo::sistema {

namespace {

constexpr int kTentativasNomeTemporario = 16;
// Uma espera vê uma parada pedida em no máximo este tempo.
constexpr int kFatiaEsperaMs = 50;
// Abaixo do limite clássico de 260 caracteres sobra folga para o nome de 8.3 que uma pasta
// criada ganha; acima disso o caminho vai com o prefixo "\\?\", que o Windows não corta.
constexpr std::size_t kLimiteSemPrefixo = 240;

HANDLE Handle(Descritor d) {
  return reinterpret_cast<HANDLE>(d);
}

Descritor DoHandle(HANDLE h) {
  return h == INVALID_HANDLE_VALUE ? kSemDescritor : reinterpret_cast<Descritor>(h);
}

// Windows-1252 para UTF-16 pela tabela do projeto.
std::wstring Utf16(std::string_view texto) {
  return Cp1252ParaLargo(texto);
}

// UTF-16 para Windows-1252, exato: vazio quando alguma unidade não tem forma (o que inclui os
// pares substitutos, todos fora da página).
std::optional<std::string> Cp1252Exato(std::wstring_view largo) {
  std::string texto;
  texto.reserve(largo.size());
  for (wchar_t u : largo) {
    const std::optional<char> byte = ByteCp1252Exato(static_cast<char32_t>(u));
    if (!byte) return std::nullopt;
    texto.push_back(*byte);
  }
  return texto;
}

std::string Cp1252Aproximado(std::wstring_view largo) {
  return LargoParaCp1252(largo);
}

bool ComecaCom(std::wstring_view texto, std::wstring_view prefixo) {
  return texto.substr(0, prefixo.size()) == prefixo;
}

// As chamadas que pedem o tamanho do texto (com o destino nulo) e depois o escrevem: vazio quando
// a segunda falha ou o texto cresceu entre as duas.
template <typename Chamada>
std::optional<std::wstring> TextoDoSistema(Chamada&& chamada) {
  const DWORD tamanho = chamada(nullptr, 0);
  if (tamanho == 0) return std::nullopt;
  std::wstring texto(tamanho, L'\0');
  const DWORD escrito = chamada(texto.data(), tamanho);
  if (escrito == 0 || escrito >= tamanho) return std::nullopt;
  texto.resize(escrito);
  return texto;
}

// O caminho absoluto: relativo à pasta atual, "C:log" à pasta atual da unidade C, "." e ".."
// resolvidos. Um caminho com "\\?\" passa como está, como o Windows o abre.
std::optional<std::wstring> CaminhoCompleto(const std::wstring& largo) {
  return TextoDoSistema([&](wchar_t* destino, DWORD tamanho) {
    return ::GetFullPathNameW(largo.c_str(), tamanho, destino, nullptr);
  });
}

// O caminho como as funções "W" o recebem. Os longos vão absolutos e com "\\?\" (ou
// "\\?\UNC\"), que desliga o limite de 260 caracteres; GetFullPathNameW antes resolve "." e "..",
// que o prefixo deixaria de interpretar.
std::wstring CaminhoW(const std::string& caminho) {
  std::wstring largo = Utf16(caminho);
  for (wchar_t& c : largo) {
    if (c == L'/') c = L'\\';
  }
  if (largo.size() < kLimiteSemPrefixo || ComecaCom(largo, L"\\\\?\\")) return largo;
  const std::optional<std::wstring> completo = CaminhoCompleto(largo);
  if (!completo) return largo;
  if (ComecaCom(*completo, L"\\\\")) return L"\\\\?\\UNC\\" + completo->substr(2);
  return L"\\\\?\\" + *completo;
}

bool Ausencia(DWORD erro) {
  return erro == ERROR_FILE_NOT_FOUND || erro == ERROR_PATH_NOT_FOUND ||
         erro == ERROR_INVALID_NAME || erro == ERROR_BAD_NETPATH;
}

Data DataLocal(const FILETIME& quando) {
  SYSTEMTIME utc{}, local{};
  if (!::FileTimeToSystemTime(&quando, &utc) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    return Data{};
  }
  return Data{local.wYear, local.wMonth, local.wDay};
}

std::uint64_t Tamanho64(DWORD alto, DWORD baixo) {
  return (static_cast<std::uint64_t>(alto) << 32) | baixo;
}

bool GravaTudo(HANDLE h, const char* dados, std::size_t tamanho) {
  while (tamanho > 0) {
    // WriteFile conta em DWORD: blocos de até 1 GiB.
    const DWORD parte = static_cast<DWORD>(std::min<std::size_t>(tamanho, 1u << 30));
    DWORD escrito = 0;
    if (!::WriteFile(h, dados, parte, &escrito, nullptr) || escrito == 0) return false;
    dados += escrito;
    tamanho -= escrito;
  }
  return true;
}

std::size_t FimDaRaizUnc(std::string_view caminho, std::size_t inicio) {
  // "\\servidor\pasta\": a raiz vai até o separador depois da pasta compartilhada.
  const std::size_t servidor = caminho.find('\\', inicio);
  if (servidor == std::string_view::npos) return caminho.size();
  const std::size_t pasta = caminho.find('\\', servidor + 1);
  return pasta == std::string_view::npos ? caminho.size() : pasta + 1;
}

bool LetraDeUnidade(std::string_view caminho, std::size_t pos) {
  if (caminho.size() < pos + 2 || caminho[pos + 1] != ':') return false;
  const char letra = caminho[pos];
  return (letra >= 'A' && letra <= 'Z') || (letra >= 'a' && letra <= 'z');
}

// Sem o prefixo "\\?\", para que o mesmo arquivo escrito com ou sem ele compare igual.
std::wstring SemPrefixoLongo(const std::wstring& caminho) {
  if (ComecaCom(caminho, L"\\\\?\\UNC\\")) return L"\\\\" + caminho.substr(8);
  if (ComecaCom(caminho, L"\\\\?\\")) return caminho.substr(4);
  return caminho;
}

// O caminho final de uma entrada que existe: atalhos e junções seguidos até o alvo, nomes curtos
// (8.3) trocados pelos longos, a grafia do disco. A abertura só consulta, sem pedir acesso, e
// passa por quem mantém o arquivo aberto sem compartilhar; onde nem assim abre, ao menos os nomes
// longos.
std::optional<std::wstring> CaminhoFinalExistente(const std::wstring& caminho) {
  const HANDLE h =
      ::CreateFileW(caminho.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const std::optional<std::wstring> final = TextoDoSistema([&](wchar_t* destino, DWORD tamanho) {
      return ::GetFinalPathNameByHandleW(h, destino, tamanho, FILE_NAME_NORMALIZED);
    });
    ::CloseHandle(h);
    if (final) return final;
  }
  return TextoDoSistema([&](wchar_t* destino, DWORD tamanho) {
    return ::GetLongPathNameW(caminho.c_str(), destino, tamanho);
  });
}

// Como no POSIX: para ler, só um arquivo em disco (um pipe ou um dispositivo com o nome de um log
// prenderia a leitura); para gravar num dispositivo, nunca um arquivo em disco.
bool TipoAceito(Abertura modo, bool em_disco) {
  switch (modo) {
    case Abertura::LeituraCompartilhada:
    case Abertura::LeituraExclusiva:
    case Abertura::LeituraEscritaExclusiva:
    case Abertura::LeituraLivre:
      return em_disco;
    case Abertura::GravaEmDispositivo:
      return !em_disco;
    case Abertura::CriaOuEsvazia:
    case Abertura::CriaNovo:
      break;
  }
  return true;
}

}  // namespace

ArquivoAberto Abre(const std::string& caminho, Abertura modo) {
  DWORD acesso = GENERIC_READ;
  // A exclusividade é a do próprio Windows: falha enquanto qualquer processo (o servidor TEF
  // inclusive) mantém o arquivo aberto, e impede que alguém o abra depois.
  DWORD compartilha = 0;
  DWORD disposicao = OPEN_EXISTING;
  switch (modo) {
    case Abertura::LeituraCompartilhada:
    case Abertura::LeituraLivre:
      compartilha = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
      break;
    case Abertura::LeituraExclusiva:
      break;
    case Abertura::LeituraEscritaExclusiva:
      acesso |= GENERIC_WRITE;
      break;
    case Abertura::CriaOuEsvazia:
      acesso |= GENERIC_WRITE;
      // Sem TRUNCATE_EXISTING: só se esvazia depois de obter a exclusividade.
      disposicao = OPEN_ALWAYS;
      break;
    case Abertura::CriaNovo:
      acesso |= GENERIC_WRITE;
      disposicao = CREATE_NEW;
      break;
    case Abertura::GravaEmDispositivo:
      acesso = GENERIC_WRITE;
      compartilha = FILE_SHARE_READ | FILE_SHARE_WRITE;
      break;
  }
  ArquivoAberto aberto;
  const HANDLE h = ::CreateFileW(CaminhoW(caminho).c_str(), acesso, compartilha, nullptr,
                                 disposicao, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    aberto.ausente = Ausencia(::GetLastError());
    return aberto;
  }
  // CreateFileW abre dispositivos e pipes; pastas ele já recusa sem FILE_FLAG_BACKUP_SEMANTICS.
  const bool em_disco = ::GetFileType(h) == FILE_TYPE_DISK;
  const bool ok = TipoAceito(modo, em_disco) &&
                  (modo != Abertura::CriaOuEsvazia || !em_disco || ::SetEndOfFile(h));
  if (!ok) {
    ::CloseHandle(h);
    return aberto;
  }
  aberto.descritor = DoHandle(h);
  return aberto;
}

Descritor AbrePastaDeLeitura(const std::string&) {
  // CreateFileW não abre um nome relativo a uma pasta aberta: os nomes vão como caminhos
  // completos, convertidos uma vez.
  return kSemDescritor;
}

NomeNoSistema ParaOSistema(const std::string& caminho) {
  return CaminhoW(caminho);
}

Descritor AbreParaLerEm(Descritor, const NomeNoSistema& nome) {
  const HANDLE h = ::CreateFileW(nome.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE && ::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    return kSemDescritor;
  }
  return DoHandle(h);
}

std::int64_t LeEm(Descritor d, std::uint64_t deslocamento, void* destino, std::size_t tamanho) {
  char* saida = static_cast<char*>(destino);
  std::size_t total = 0;
  while (total < tamanho) {
    const DWORD parte = static_cast<DWORD>(std::min<std::size_t>(tamanho - total, 1u << 30));
    // Num handle síncrono o deslocamento do OVERLAPPED diz de onde ler.
    OVERLAPPED onde{};
    const std::uint64_t posicao = deslocamento + total;
    onde.Offset = static_cast<DWORD>(posicao & 0xFFFFFFFFu);
    onde.OffsetHigh = static_cast<DWORD>(posicao >> 32);
    DWORD lidos = 0;
    if (!::ReadFile(Handle(d), saida + total, parte, &lidos, &onde)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return total > 0 ? static_cast<std::int64_t>(total) : -1;
    }
    if (lidos == 0) break;
    total += lidos;
  }
  return static_cast<std::int64_t>(total);
}

std::int64_t Le(Descritor d, void* destino, std::size_t tamanho) {
  char* saida = static_cast<char*>(destino);
  std::size_t total = 0;
  while (total < tamanho) {
    const DWORD parte = static_cast<DWORD>(std::min<std::size_t>(tamanho - total, 1u << 30));
    DWORD lidos = 0;
    if (!::ReadFile(Handle(d), saida + total, parte, &lidos, nullptr)) {
      // Um pipe cujo outro lado fechou é o fim dele.
      if (::GetLastError() == ERROR_BROKEN_PIPE) break;
      return total > 0 ? static_cast<std::int64_t>(total) : -1;
    }
    if (lidos == 0) break;
    total += lidos;
  }
  return static_cast<std::int64_t>(total);
}

bool Grava(Descritor d, const char* dados, std::size_t tamanho) {
  return GravaTudo(Handle(d), dados, tamanho);
}

std::optional<std::uint64_t> Posiciona(Descritor d, std::int64_t deslocamento, Origem origem) {
  LARGE_INTEGER distancia{}, nova{};
  distancia.QuadPart = deslocamento;
  if (!::SetFilePointerEx(Handle(d), distancia, &nova,
                          origem == Origem::Inicio ? FILE_BEGIN : FILE_CURRENT)) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(nova.QuadPart);
}

std::optional<std::uint64_t> Tamanho(Descritor d) {
  LARGE_INTEGER tamanho{};
  if (::GetFileType(Handle(d)) != FILE_TYPE_DISK || !::GetFileSizeEx(Handle(d), &tamanho)) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(tamanho.QuadPart);
}

bool GravaNoDisco(Descritor d) {
  return ::FlushFileBuffers(Handle(d)) != 0;
}

bool Fecha(Descritor d) {
  return ::CloseHandle(Handle(d)) != 0;
}

std::optional<Informacao> Consulta(const std::string& caminho) {
  WIN32_FILE_ATTRIBUTE_DATA dados{};
  if (!::GetFileAttributesExW(CaminhoW(caminho).c_str(), GetFileExInfoStandard, &dados)) {
    return std::nullopt;
  }
  Informacao info;
  info.tipo = (dados.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Tipo::Pasta
              : (dados.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)  ? Tipo::Outro
                                                                  : Tipo::Arquivo;
  info.tamanho = Tamanho64(dados.nFileSizeHigh, dados.nFileSizeLow);
  info.modificacao = DataLocal(dados.ftLastWriteTime);
  return info;
}

bool EntradaExiste(const std::string& caminho) {
  return ::GetFileAttributesW(CaminhoW(caminho).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ApagaArquivoComum(const std::string& caminho) {
  const std::wstring largo = CaminhoW(caminho);
  const DWORD atributos = ::GetFileAttributesW(largo.c_str());
  if (atributos == INVALID_FILE_ATTRIBUTES ||
      (atributos & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
    return false;
  }
  return ::DeleteFileW(largo.c_str()) != 0;
}

bool EhAtalho(const std::string& caminho) {
  const DWORD atributos = ::GetFileAttributesW(CaminhoW(caminho).c_str());
  return atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool TrocaNome(const std::string& origem, const std::string& destino) {
  // MoveFileExW troca a própria entrada do destino, também quando ela é um atalho.
  return ::MoveFileExW(CaminhoW(origem).c_str(), CaminhoW(destino).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

ResultadoTrava ObtemTrava(const std::string& caminho, Descritor& descritor) {
  // Sem compartilhar, a trava é a própria abertura; FILE_FLAG_DELETE_ON_CLOSE apaga o arquivo
  // quando o processo o fecha ou morre.
  const HANDLE h =
      ::CreateFileW(CaminhoW(caminho).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD erro = ::GetLastError();
    return erro == ERROR_SHARING_VIOLATION || erro == ERROR_ACCESS_DENIED ? ResultadoTrava::Ocupada
                                                                          : ResultadoTrava::Falhou;
  }
  descritor = DoHandle(h);
  return ResultadoTrava::Obtida;
}

void SoltaTrava(const std::string&, Descritor descritor) {
  ::CloseHandle(Handle(descritor));
}

long IdentificadorDoProcesso() {
  return static_cast<long>(::GetCurrentProcessId());
}

namespace {

volatile LONG parada_pedida = 0;
// A linha de execução que converte: uma leitura ou gravação presa nela (um pipe sem leitor, uma
// pasta de rede que não responde) é cancelada quando a parada chega.
HANDLE linha_da_conversao = nullptr;

// Roda numa linha de execução do sistema. Ao fechamento da janela do console o Windows encerra
// o processo assim que o tratador volta: ele espera um pouco para a conversão apagar o
// temporário e sair sozinha.
BOOL WINAPI MarcaParada(DWORD evento) {
  if (evento != CTRL_C_EVENT && evento != CTRL_BREAK_EVENT && evento != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  // O segundo Ctrl+C age como de costume.
  if (::InterlockedExchange(&parada_pedida, 1) != 0 && evento != CTRL_CLOSE_EVENT) return FALSE;
  if (linha_da_conversao != nullptr) ::CancelSynchronousIo(linha_da_conversao);
  if (evento == CTRL_CLOSE_EVENT) ::Sleep(4000);
  return TRUE;
}

}  // namespace

void InstalaParadaPorSinal() {
  // CancelSynchronousIo pede um handle com THREAD_TERMINATE; GetCurrentThread é só um apelido.
  ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(),
                    &linha_da_conversao, THREAD_TERMINATE, FALSE, 0);
  ::SetConsoleCtrlHandler(MarcaParada, TRUE);
}

void IgnoraPipeSemLeitor() {
  // O Windows não tem o sinal: a gravação num pipe fechado já volta como erro.
}

bool ParadaPedida() {
  return parada_pedida != 0;
}

std::optional<std::vector<EntradaPasta>> ListaPasta(const std::string& pasta) {
  std::wstring mascara = CaminhoW(pasta.empty() ? std::string(".") : pasta);
  if (mascara.empty() || mascara.back() != L'\\') mascara.push_back(L'\\');
  mascara.push_back(L'*');
  WIN32_FIND_DATAW dados{};
  // A busca é sempre por "*": o casamento de curingas é do motor, igual nos dois sistemas (o do
  // Windows também casaria com os nomes curtos 8.3).
  const HANDLE busca = ::FindFirstFileExW(mascara.c_str(), FindExInfoBasic, &dados,
                                          FindExSearchNameMatch, nullptr, 0);
  if (busca == INVALID_HANDLE_VALUE) {
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return std::vector<EntradaPasta>{};
    return std::nullopt;
  }
  std::vector<EntradaPasta> entradas;
  do {
    std::optional<std::string> nome = Cp1252Exato(dados.cFileName);
    if (!nome) continue;
    entradas.push_back({std::move(*nome), (dados.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                        (dados.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0});
  } while (::FindNextFileW(busca, &dados));
  ::FindClose(busca);
  return entradas;
}

namespace {

TipoUnidade TipoDaUnidade(UINT tipo) {
  switch (tipo) {
    case DRIVE_REMOVABLE:
      return TipoUnidade::Removivel;
    case DRIVE_FIXED:
      return TipoUnidade::Fixa;
    case DRIVE_REMOTE:
      return TipoUnidade::Rede;
    case DRIVE_CDROM:
      return TipoUnidade::Cd;
    case DRIVE_RAMDISK:
      return TipoUnidade::Ram;
    default:
      return TipoUnidade::Desconhecida;
  }
}

}  // namespace

std::vector<Unidade> ListaUnidades() {
  std::vector<Unidade> unidades;
  const DWORD letras = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if ((letras & (DWORD{1} << i)) == 0) continue;
    const char letra = static_cast<char>('A' + i);
    const wchar_t raiz[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
    const UINT tipo = ::GetDriveTypeW(raiz);
    // Uma letra sem raiz é um mapeamento desfeito: nada a percorrer nela.
    if (tipo == DRIVE_NO_ROOT_DIR) continue;
    unidades.push_back({std::string{letra, ':', '\\'}, TipoDaUnidade(tipo)});
  }
  return unidades;
}

bool NomesDistinguemCaixa() {
  return false;
}

std::size_t TamanhoDaRaiz(std::string_view caminho) {
  if (caminho.substr(0, 4) == "\\\\?\\") {
    if (caminho.substr(4, 4) == "UNC\\") return FimDaRaizUnc(caminho, 8);
    return LetraDeUnidade(caminho, 4) ? std::min<std::size_t>(caminho.size(), 7) : 4;
  }
  if (caminho.substr(0, 2) == "\\\\") return FimDaRaizUnc(caminho, 2);
  if (LetraDeUnidade(caminho, 0)) {
    return caminho.size() > 2 && caminho[2] == '\\' ? 3 : 2;
  }
  return !caminho.empty() && caminho.front() == '\\' ? 1 : 0;
}

std::optional<std::string> CaminhoCanonico(const std::string& caminho) {
  const std::optional<std::wstring> completo = CaminhoCompleto(CaminhoW(caminho));
  if (!completo) return std::nullopt;
  // A parte que existe vai ao caminho final; o resto, que ainda não existe, não tem nome curto
  // nem atalho, e vem depois dela como foi escrito.
  const std::size_t raiz = TamanhoDaRaiz(Cp1252Aproximado(*completo));
  std::size_t corte = completo->size();
  while (corte > raiz &&
         ::GetFileAttributesW(completo->substr(0, corte).c_str()) == INVALID_FILE_ATTRIBUTES) {
    const std::size_t barra = completo->find_last_of(L'\\', corte - 1);
    corte = barra == std::wstring::npos || barra < raiz ? raiz : barra;
  }
  const std::wstring existente = completo->substr(0, corte);
  const std::wstring resto = completo->substr(corte);
  std::wstring resultado = CaminhoFinalExistente(existente).value_or(existente);
  // `resto` começa no separador, a não ser logo depois da raiz, que já termina nele.
  if (!resto.empty() && resto.front() == L'\\' && !resultado.empty() && resultado.back() == L'\\') {
    resultado.pop_back();
  } else if (!resto.empty() && resto.front() != L'\\' && !resultado.empty() &&
             resultado.back() != L'\\') {
    resultado.push_back(L'\\');
  }
  resultado = SemPrefixoLongo(resultado + resto);
  if (resultado.empty()) return std::nullopt;
  return Cp1252Exato(resultado);
}

std::optional<std::string> CaminhoAbsoluto(const std::string& caminho) {
  const std::optional<std::wstring> completo = CaminhoCompleto(CaminhoW(caminho));
  if (!completo) return std::nullopt;
  return Cp1252Exato(SemPrefixoLongo(*completo));
}

std::string PastaAtual() {
  const std::optional<std::wstring> largo = TextoDoSistema(
      [](wchar_t* destino, DWORD tamanho) { return ::GetCurrentDirectoryW(tamanho, destino); });
  if (!largo) return std::string();
  // Um nome aproximado levaria a instalação para outra pasta.
  std::string pasta = Cp1252Exato(*largo).value_or(std::string());
  // Na raiz o separador fica: "C:" sozinho seria a pasta atual da unidade C, não a raiz dela.
  while (pasta.size() > TamanhoDaRaiz(pasta) && pasta.back() == '\\') pasta.pop_back();
  if (pasta.size() == 2 && LetraDeUnidade(pasta, 0)) pasta.push_back('\\');
  return pasta;
}

bool MudaPastaAtual(const std::string& pasta) {
  return ::SetCurrentDirectoryW(CaminhoW(pasta).c_str()) != 0;
}

bool SubstituiConteudo(const std::string& caminho, std::string_view conteudo) {
  const std::wstring destino = CaminhoW(caminho);
  const DWORD atributos = ::GetFileAttributesW(destino.c_str());
  const bool existia = atributos != INVALID_FILE_ATTRIBUTES;
  if (existia && (atributos & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) return false;
  if (existia) {
    // Quem mantém o original aberto sem deixar apagá-lo impede a troca: descobre-se antes de
    // gravar qualquer coisa, porque um ReplaceFileW recusado pode deixar a cópia de segurança
    // dele na pasta.
    const HANDLE original = ::CreateFileW(destino.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (original == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(original);
  }

  const std::size_t barra = destino.find_last_of(L'\\');
  const std::wstring prefixo =
      barra == std::wstring::npos
          ? L"." + destino + L".tmp"
          : destino.substr(0, barra + 1) + L"." + destino.substr(barra + 1) + L".tmp";
  std::random_device aleatorio;
  std::wstring temporario;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario && h == INVALID_HANDLE_VALUE;
       ++tentativa) {
    temporario =
        prefixo + std::to_wstring(::GetCurrentProcessId()) + L"_" + std::to_wstring(aleatorio());
    h = ::CreateFileW(temporario.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (h == INVALID_HANDLE_VALUE) return false;

  bool ok = GravaTudo(h, conteudo.data(), conteudo.size()) && ::FlushFileBuffers(h);
  ok = ::CloseHandle(h) && ok;
  if (ok && existia) {
    // ReplaceFileW mantém do original as permissões, os atributos e o nome curto; onde ele não
    // serve (um sistema de arquivos que não o implementa), a troca pelo nome faz o mesmo papel.
    ok = ::ReplaceFileW(destino.c_str(), temporario.c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
         ::MoveFileExW(temporario.c_str(), destino.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  } else if (ok) {
    ok = ::MoveFileExW(temporario.c_str(), destino.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  if (!ok) {
    ::DeleteFileW(temporario.c_str());
    return false;
  }
  return true;
}

Momento AgoraLocal() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  return Momento{Data{local.wYear, local.wMonth, local.wDay},
                 HoraDoDia{local.wHour, local.wMinute, local.wSecond}};
}

void Espera(int milissegundos) {
  // Em fatias: a parada é marcada por uma linha de execução do sistema (MarcaParada), e a espera
  // a vê em no máximo uma fatia.
  for (int falta = milissegundos; falta > 0 && !ParadaPedida(); falta -= kFatiaEsperaMs) {
    ::Sleep(static_cast<DWORD>(std::min(falta, kFatiaEsperaMs)));
  }
}

Argumentos LeArgumentos(int argc, const char* const* argv) {
  // argv chega convertido pela página ANSI com aproximação ("Ω" vira "O"): os parâmetros vêm da
  // linha de comando em UTF-16, que é como o Windows os guarda.
  int quantos = 0;
  LPWSTR* largos = ::CommandLineToArgvW(::GetCommandLineW(), &quantos);
  Argumentos argumentos;
  if (largos == nullptr) {
    argumentos.valores.assign(argv, argv + argc);
    return argumentos;
  }
  for (int i = 0; i < quantos; ++i) {
    std::optional<std::string> exato = Cp1252Exato(largos[i]);
    if (!exato && i > 0 && argumentos.sem_forma == 0) argumentos.sem_forma = i;
    argumentos.valores.push_back(exato ? std::move(*exato) : Cp1252Aproximado(largos[i]));
  }
  ::LocalFree(largos);
  return argumentos;
}

bool EscreveTerminal(std::FILE* destino, std::string_view texto) {
  std::fflush(destino);
  const intptr_t os = ::_get_osfhandle(::_fileno(destino));
  const HANDLE h = reinterpret_cast<HANDLE>(os);
  std::string bytes;
  bytes.reserve(texto.size() + texto.size() / 32);
  for (char c : texto) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  DWORD modo = 0;
  if (os != -1 && ::GetConsoleMode(h, &modo)) {
    const std::wstring largo = Utf16(bytes);
    DWORD escritos = 0;
    return ::WriteConsoleW(h, largo.data(), static_cast<DWORD>(largo.size()), &escritos, nullptr) !=
           0;
  }
  // Fora do console os bytes vão pelo handle, sem a tradução de "\n" do modo texto do C.
  if (os != -1) return GravaTudo(h, bytes.data(), bytes.size());
  const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), destino) == bytes.size();
  return std::fflush(destino) == 0 && escrito;
}

void SoltaConsolePropria() {
  // Um console com um processo só foi aberto para ele: quem chamou de um prompt divide o
  // console com o prompt e continua vendo as mensagens.
  DWORD processos[2];
  if (::GetConsoleProcessList(processos, 2) == 1) ::FreeConsole();
}

namespace {

bool SaidaAberta(DWORD qual) {
  const HANDLE h = ::GetStdHandle(qual);
  return h != nullptr && h != INVALID_HANDLE_VALUE;
}

void Reabre(const char* dispositivo, std::FILE* arquivo) {
#ifdef _MSC_VER
  std::FILE* reaberto = nullptr;
  ::freopen_s(&reaberto, dispositivo, "w", arquivo);
#else
  std::freopen(dispositivo, "w", arquivo);
#endif
}

}  // namespace

void LigaConsoleDoChamador() {
  // Redirecionadas por quem chamou (um arquivo, um pipe), as saídas já vêm abertas e ficam.
  const bool saida = SaidaAberta(STD_OUTPUT_HANDLE);
  const bool erro = SaidaAberta(STD_ERROR_HANDLE);
  if (saida && erro) return;
  // Sem console para onde ir, NUL: uma escrita num descritor que não existe derrubaria o
  // programa no runtime do MSVC.
  const char* destino = ::AttachConsole(ATTACH_PARENT_PROCESS) ? "CONOUT$" : "NUL";
  if (!saida) Reabre(destino, stdout);
  if (!erro) Reabre(destino, stderr);
}

std::optional<std::string> VariavelDeAmbiente(const char* nome) {
  const std::wstring largo = Utf16(nome);
  // Uma variável vazia pede 1 (o NUL) e escreve 0: fica vazia, como a que não existe.
  const std::optional<std::wstring> valor = TextoDoSistema([&](wchar_t* destino, DWORD tamanho) {
    return ::GetEnvironmentVariableW(largo.c_str(), destino, tamanho);
  });
  if (!valor) return std::nullopt;
  return Cp1252Exato(*valor);
}

std::optional<std::string> PastaDeEstado() {
  const std::optional<std::string> local = VariavelDeAmbiente("LOCALAPPDATA");
  if (!local || TamanhoDaRaiz(*local) == 0) return std::nullopt;
  return *local + (local->back() == '\\' ? "" : "\\") + "Quiramo";
}

bool CriaPasta(const std::string& caminho) {
  const std::wstring largo = CaminhoW(caminho);
  if (::CreateDirectoryW(largo.c_str(), nullptr)) return true;
  if (::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  const DWORD atributos = ::GetFileAttributesW(largo.c_str());
  return atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// A abertura ainda é a do arquivo que está no nome: o rodízio de outro processo pode tê-lo
// trocado de nome entre a abertura e a trava.
bool AindaNoNome(HANDLE aberto, const std::wstring& caminho) {
  const HANDLE no_nome =
      ::CreateFileW(caminho.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (no_nome == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  const bool mesmo = ::GetFileInformationByHandle(aberto, &a) &&
                     ::GetFileInformationByHandle(no_nome, &b) &&
                     a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                     a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  ::CloseHandle(no_nome);
  return mesmo;
}

}  // namespace

bool AcrescentaNumaGravacao(const std::string& caminho, std::string_view inicio_se_novo,
                            std::string_view dados) {
  const std::wstring largo = CaminhoW(caminho);
  // Para gravar, só FILE_APPEND_DATA, sem FILE_WRITE_DATA: cada WriteFile vai inteiro para o fim
  // do arquivo. A leitura é só para a trava abaixo. Compartilhado para tudo, inclusive o rodízio,
  // que troca o nome com o arquivo aberto.
  constexpr DWORD kAcesso = GENERIC_READ | FILE_APPEND_DATA;
  constexpr DWORD kCompartilha = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario; ++tentativa) {
    const HANDLE h = ::CreateFileW(largo.c_str(), kAcesso, kCompartilha, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Nem toda gravação para o fim é indivisível (numa pasta de rede, no Wine): quem acrescenta
    // espera a vez numa trava de um byte muito além do fim, que nenhum leitor pede. Quem acha o
    // arquivo vazio com a trava na mão é o primeiro de todos, e só ele põe o começo.
    OVERLAPPED alem_do_fim{};
    alem_do_fim.OffsetHigh = 0x7FFFFFFF;
    const bool travado = ::GetFileType(h) == FILE_TYPE_DISK &&
                         ::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &alem_do_fim);
    if (travado && !AindaNoNome(h, largo)) {
      ::UnlockFileEx(h, 0, 1, 0, &alem_do_fim);
      ::CloseHandle(h);
      continue;
    }
    LARGE_INTEGER tamanho{};
    bool ok = travado && ::GetFileSizeEx(h, &tamanho);
    if (ok) {
      std::string bloco(tamanho.QuadPart == 0 ? inicio_se_novo : std::string_view());
      bloco.append(dados);
      DWORD escrito = 0;
      ok = bloco.size() <= MAXDWORD &&
           ::WriteFile(h, bloco.data(), static_cast<DWORD>(bloco.size()), &escrito, nullptr) &&
           escrito == bloco.size();
    }
    if (travado) ::UnlockFileEx(h, 0, 1, 0, &alem_do_fim);
    ok = ::CloseHandle(h) && ok;
    return ok;
  }
  return false;
}

bool EhTerminal(std::FILE* destino) {
  const intptr_t os = ::_get_osfhandle(::_fileno(destino));
  DWORD modo = 0;
  return os != -1 && ::GetConsoleMode(reinterpret_cast<HANDLE>(os), &modo);
}

}  // namespace quiramo::sistema
