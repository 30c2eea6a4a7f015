/*
 * Creates special folder entries through POSIX calls, with a plain yes or no as the result, and
 * walks a folder tree into a map from path to type letter. The walk and the creators share no
 * state, so a snapshot reflects only what is on disk at that moment.
 */
#include "support/entradas_nao_regulares.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <system_error>

namespace quiramo::teste {

namespace fs = std::filesystem;

#ifdef _WIN32

bool CriaFila(const std::string&) {
  return false;
}

bool CriaSoquete(const std::string&) {
  return false;
}

#else

bool CriaFila(const std::string& caminho) {
  return ::mkfifo(caminho.c_str(), 0600) == 0;
}

bool CriaSoquete(const std::string& caminho) {
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  // The path must leave room for its NUL: with the 108-byte sun_path of Linux, 107 bytes pass and
  // 108 are refused, which keeps the copy of size() + 1 in bounds.
  if (caminho.size() >= sizeof endereco.sun_path) return false;
  std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // Fechado o descritor, a entrada fica na pasta e quem a abre recebe ENXIO.
  const bool ligado =
      ::bind(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
  ::close(fd);
  return ligado;
}

#endif

bool CriaAtalho(const std::string& alvo, const std::string& caminho) {
  std::error_code erro;
  // The target need not exist, so true says nothing about it.
  fs::create_symlink(alvo, caminho, erro);
  return !erro;
}

namespace {

struct LetraDoTipo {
  fs::file_type tipo;
  const char* letra;
};

constexpr LetraDoTipo kLetras[] = {
    {fs::file_type::regular, "f"}, {fs::file_type::directory, "d"}, {fs::file_type::symlink, "l"},
    {fs::file_type::fifo, "p"},    {fs::file_type::socket, "s"},    {fs::file_type::character, "c"},
    {fs::file_type::block, "b"},
};

}  // namespace

std::map<std::string, std::string> TiposDasEntradas(const std::string& raiz) {
  std::map<std::string, std::string> tipos;
  std::error_code erro;
  // A root that cannot be opened sets the error and gives an empty map.
  for (fs::recursive_directory_iterator it(raiz, erro), fim; !erro && it != fim;
       it.increment(erro)) {
    const fs::file_type tipo = it->symlink_status(erro).type();
    std::string letra = "?";
    for (const LetraDoTipo& l : kLetras) {
      if (l.tipo == tipo) letra = l.letra;
    }
    // A link to /dev/zero is stored as "l /dev/zero", so pointing it elsewhere also changes the
    // map.
    if (tipo == fs::file_type::symlink) letra += " " + fs::read_symlink(it->path(), erro).string();
    tipos[it->path().string()] = letra;
  }
  return tipos;
}

}  // namespace quiramo::teste
