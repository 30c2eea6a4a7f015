/*
 * Registers, reads back and deletes a task in the root folder of the local Task Scheduler over
 * COM. Each of the public functions starts COM, connects through PastaRaiz and then works on the
 * folder it got. Reading and deleting go through AchaTarefa first, which looks at the author,
 * while registering replaces a task of the same name without that check. A failed call ends up as
 * text when registering, as an empty optional when reading and as Remocao::Falhou when deleting.
 */
#include "agendador.h"

#include <windows.h>

#include <oleauto.h>
#include <taskschd.h>

#include <cwchar>

namespace quiramo::instalador {

namespace {

// Uma interface COM que se solta sozinha.
template <typename T>
class Com {
 public:
  Com() = default;
  ~Com() {
    if (ponteiro_ != nullptr) ponteiro_->Release();
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  // For an out parameter of a holder that is still empty: filling it a second time would overwrite
  // the pointer without releasing the first interface.
  T** Endereco() { return &ponteiro_; }
  T* operator->() const { return ponteiro_; }
  T* Get() const { return ponteiro_; }

 private:
  T* ponteiro_ = nullptr;
};

class Bstr {
 public:
  // Copies by length, so the view does not need a terminating null.
  explicit Bstr(std::wstring_view texto)
      : texto_(SysAllocStringLen(texto.data(), static_cast<UINT>(texto.size()))) {}
  Bstr() = default;
  ~Bstr() { SysFreeString(texto_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return texto_; }
  BSTR* Endereco() { return &texto_; }
  // A null BSTR is a valid empty string in COM, but std::wstring cannot be built from a null
  // pointer.
  std::wstring Texto() const { return texto_ == nullptr ? L"" : std::wstring(texto_); }

 private:
  BSTR texto_ = nullptr;
};

// O COM iniciado nesta thread enquanto o objeto vive; a ação roda numa thread do Windows Installer
// que pode já tê-lo iniciado de outro jeito, e então só usa o que está lá.
class ComIniciado {
 public:
  ComIniciado() : resultado_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComIniciado() {
    // S_FALSE, for a thread already initialized the same way, is a success and needs its own
    // CoUninitialize. RPC_E_CHANGED_MODE is a failure and added no reference, so undoing it would
    // take away the one held by the thread's owner.
    if (SUCCEEDED(resultado_)) CoUninitialize();
  }
  ComIniciado(const ComIniciado&) = delete;
  ComIniciado& operator=(const ComIniciado&) = delete;

 private:
  HRESULT resultado_;
};

std::wstring Falha(const wchar_t* etapa, HRESULT resultado) {
  wchar_t codigo[16];
  // "0x" and eight digits plus the null take 11 of the 16 characters: 0x80070005 at the connect
  // step reads "Conectar ao Agendador de Tarefas falhou (0x80070005)".
  std::swprintf(codigo, sizeof codigo / sizeof codigo[0], L"0x%08lX",
                static_cast<unsigned long>(resultado));
  return std::wstring(etapa) + L" falhou (" + codigo + L")";
}

// A pasta raiz das tarefas do serviço local; vazio e `erro` preenchido quando não deu.
HRESULT PastaRaiz(Com<ITaskService>& servico, Com<ITaskFolder>& pasta, std::wstring& erro) {
  HRESULT r = CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                               reinterpret_cast<void**>(servico.Endereco()));
  if (FAILED(r)) {
    erro = Falha(L"Abrir o Agendador de Tarefas", r);
    return r;
  }
  VARIANT vazio;
  VariantInit(&vazio);
  // Four empty variants mean this machine and the account the action runs under. GetFolder fails
  // on a service that is not connected, so this comes first.
  r = servico->Connect(vazio, vazio, vazio, vazio);
  if (FAILED(r)) {
    erro = Falha(L"Conectar ao Agendador de Tarefas", r);
    return r;
  }
  Bstr raiz(L"\\");
  r = servico->GetFolder(raiz.Get(), pasta.Endereco());
  if (FAILED(r)) erro = Falha(L"Abrir a pasta das tarefas", r);
  return r;
}

enum class Busca { Achada, Ausente, DeOutroAutor, Falhou };

// A tarefa `nome` da pasta raiz, conferido o autor.
Busca AchaTarefa(Com<ITaskFolder>& pasta, std::wstring_view nome, std::wstring_view autor,
                 Com<IRegisteredTask>& tarefa) {
  Bstr nome_tarefa(nome);
  const HRESULT achada = pasta->GetTask(nome_tarefa.Get(), tarefa.Endereco());
  // Just these two codes mean that the task does not exist. Any other failure, such as denied
  // access, is kept apart so that the removal is not logged as having had nothing to remove.
  if (achada == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) ||
      achada == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)) {
    return Busca::Ausente;
  }
  if (FAILED(achada)) return Busca::Falhou;
  Com<ITaskDefinition> definicao;
  Com<IRegistrationInfo> informacao;
  Bstr autor_registrado;
  // The order matters: each call uses the interface the previous one filled in, and the short
  // circuit stops before a null pointer is used.
  if (FAILED(tarefa->get_Definition(definicao.Endereco())) ||
      FAILED(definicao->get_RegistrationInfo(informacao.Endereco())) ||
      FAILED(informacao->get_Author(autor_registrado.Endereco()))) {
    return Busca::Falhou;
  }
  // The comparison is exact, including case. A task with no author reads as an empty string and so
  // belongs to someone else, unless `autor` is empty too.
  return autor_registrado.Texto() == autor ? Busca::Achada : Busca::DeOutroAutor;
}

}  // namespace

std::optional<std::wstring> RegistraTarefa(std::wstring_view nome, std::wstring_view xml) {
  // Declared before the interfaces because locals are destroyed in reverse: they must be released
  // before CoUninitialize runs. The other two public functions keep the same order.
  ComIniciado com;
  Com<ITaskService> servico;
  Com<ITaskFolder> pasta;
  std::wstring erro;
  if (FAILED(PastaRaiz(servico, pasta, erro))) return erro;
  Bstr nome_tarefa(nome);
  Bstr definicao(xml);
  VARIANT vazio;
  VariantInit(&vazio);
  Com<IRegisteredTask> registrada;
  // O usuário vem da definição (SYSTEM); uma conta de serviço não tem senha.
  const HRESULT r =
      pasta->RegisterTask(nome_tarefa.Get(), definicao.Get(), TASK_CREATE_OR_UPDATE, vazio, vazio,
                          TASK_LOGON_SERVICE_ACCOUNT, vazio, registrada.Endereco());
  if (FAILED(r)) return Falha(L"Registrar a tarefa", r);
  return std::nullopt;
}

std::optional<std::wstring> XmlDaTarefaDoAutor(std::wstring_view nome, std::wstring_view autor) {
  ComIniciado com;
  Com<ITaskService> servico;
  Com<ITaskFolder> pasta;
  std::wstring erro;
  // The text in `erro` is dropped: the caller gets the same empty result as for a task that is
  // absent or has another author.
  if (FAILED(PastaRaiz(servico, pasta, erro))) return std::nullopt;
  Com<IRegisteredTask> tarefa;
  if (AchaTarefa(pasta, nome, autor, tarefa) != Busca::Achada) return std::nullopt;
  Bstr xml;
  if (FAILED(tarefa->get_Xml(xml.Endereco())) || xml.Texto().empty()) return std::nullopt;
  return xml.Texto();
}

Remocao RemoveTarefaDoAutor(std::wstring_view nome, std::wstring_view autor) {
  ComIniciado com;
  Com<ITaskService> servico;
  Com<ITaskFolder> pasta;
  std::wstring erro;
  if (FAILED(PastaRaiz(servico, pasta, erro))) return Remocao::Falhou;
  Com<IRegisteredTask> tarefa;
  switch (AchaTarefa(pasta, nome, autor, tarefa)) {
    case Busca::Ausente:
      return Remocao::Ausente;
    case Busca::DeOutroAutor:
      return Remocao::DeOutroAutor;
    case Busca::Falhou:
      return Remocao::Falhou;
    case Busca::Achada:
      break;
  }
  Bstr nome_tarefa(nome);
  return SUCCEEDED(pasta->DeleteTask(nome_tarefa.Get(), 0)) ? Remocao::Removida : Remocao::Falhou;
}

}  // namespace quiramo::instalador
