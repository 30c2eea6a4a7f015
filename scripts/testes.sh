#!/usr/bin/env bash
# Instala o que falta, constrói e roda todos os testes: uma vez normal e uma vez com
# AddressSanitizer e UndefinedBehaviorSanitizer; depois constrói a versão sem janelas, para
# servidores, e confere o pacote dela.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh

nucleos=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

roda() {
  local pasta=$1
  shift
  cmake -S . -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRAMO_AVISOS_COMO_ERROS=ON "$@"
  cmake --build "$pasta" -j "$nucleos"
  ctest --test-dir "$pasta" --output-on-failure -j "$nucleos"
}

echo "== Testes =="
roda build
echo "== Testes com sanitizadores =="
roda build-sanitizadores -DQUIRAMO_SANITIZADORES=ON
echo "== Pacote sem janelas =="
cmake -S . -B build-servidor -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRAMO_AVISOS_COMO_ERROS=ON \
  -DQUIRAMO_JANELAS=OFF -DQUIRAMO_TESTES=OFF
cmake --build build-servidor -j "$nucleos"
bash scripts/pacotes.sh build-servidor
