# Construção cruzada para Windows de 64 bits com o MinGW-w64 do Debian
# (pacote g++-mingw-w64-x86-64-posix). As threads POSIX são as da variante "-posix" do
# compilador, a que traz std::thread e std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUIRAMO_MINGW_PREFIXO x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${QUIRAMO_MINGW_PREFIXO}-g++-posix ${QUIRAMO_MINGW_PREFIXO}-g++
             REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${QUIRAMO_MINGW_PREFIXO}-gcc-posix ${QUIRAMO_MINGW_PREFIXO}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${QUIRAMO_MINGW_PREFIXO}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUIRAMO_MINGW_PREFIXO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Os programas construídos rodam aqui pelo Wine: os testes, a descoberta dos testes do
# GoogleTest e as ferramentas.
find_program(QUIRAMO_WINE NAMES wine wine64)
if(QUIRAMO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUIRAMO_WINE})
endif()
