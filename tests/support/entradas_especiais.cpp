#include "support/entradas_especiais.h"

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
  fs::create_symlink(alvo, caminho, erro);
  return !erro;
}

std::map<std::string, std::string> TiposDasEntradas(const std::string& raiz) {
  std::map<std::string, std::string> tipos;
  std::error_code erro;
  for (fs::recursive_directory_iterator it(raiz, erro), fim; !erro && it != fim;
       it.increment(erro)) {
    const fs::file_status estado = it->symlink_status(erro);
    std::string tipo;
    switch (estado.type()) {
      case fs::file_type::regular:
        tipo = "f";
        break;
      case fs::file_type::directory:
        tipo = "d";
        break;
      case fs::file_type::symlink:
        tipo = "l " + fs::read_symlink(it->path(), erro).string();
        break;
      case fs::file_type::fifo:
        tipo = "p";
        break;
      case fs::file_type::socket:
        tipo = "s";
        break;
      case fs::file_type::character:
        tipo = "c";
        break;
      case fs::file_type::block:
        tipo = "b";
        break;
      default:
        tipo = "?";
        break;
    }
    tipos[it->path().string()] = tipo;
  }
  return tipos;
}

}  // namespace quiramo::teste
