#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo::instalador {

// O Agendador de Tarefas pela interface COM dele (a mesma que o schtasks usa), na pasta raiz das
// tarefas. As falhas voltam como texto, para a mensagem da instalação.

// Cria a tarefa, ou a substitui quando já existe uma de mesmo nome; vazio quando deu certo.
std::optional<std::wstring> RegistraTarefa(std::wstring_view nome, std::wstring_view xml);

// A definição (XML) da tarefa `nome` quando ela existe e o autor dela é `autor`.
std::optional<std::wstring> XmlDaTarefaDoAutor(std::wstring_view nome, std::wstring_view autor);

enum class Remocao { Removida, Ausente, DeOutroAutor, Falhou };
// Remove a tarefa só quando o autor dela é `autor`: uma tarefa de mesmo nome criada à mão fica.
Remocao RemoveTarefaDoAutor(std::wstring_view nome, std::wstring_view autor);

}  // namespace quiramo::instalador
