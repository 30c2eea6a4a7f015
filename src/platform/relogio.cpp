#include "platform/relogio.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace quiramo {

namespace {

std::tm HoraLocal() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &agora);
#else
  localtime_r(&agora, &local);
#endif
  return local;
}

}  // namespace

Data RelogioSistema::Hoje() const {
  const std::tm local = HoraLocal();
  return Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

HoraDoDia RelogioSistema::Agora() const {
  const std::tm local = HoraLocal();
  return HoraDoDia{local.tm_hour, local.tm_min, local.tm_sec};
}

void RelogioSistema::Espera(int milissegundos) {
  if (milissegundos > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
}

}  // namespace quiramo
