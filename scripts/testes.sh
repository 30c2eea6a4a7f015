#!/usr/bin/env bash
# Instala o que falta, constrói e roda todos os testes: uma vez normal e uma vez com
# AddressSanitizer e UndefinedBehaviorSanitizer; depois constrói a versão sem janelas, para
# servidores, e confere o pacote dela; roda cada alvo de fuzz por um número fixo de execuções; por
# fim constrói a versão Windows com o MinGW-w64 e roda os testes dela, e o quiramo.exe na
# instalação fixa do teste de ouro, pelo Wine, com as janelas do Windows abertas e dirigidas numa
# tela virtual, o ZIP, o instalador MSI e o script da tarefa diária.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh

nucleos=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

constroi() {
  local pasta=$1
  shift
  cmake -S . -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRAMO_AVISOS_COMO_ERROS=ON "$@"
  cmake --build "$pasta" -j "$nucleos"
}

roda() {
  constroi "$@"
  ctest --test-dir "$1" --output-on-failure -j "$nucleos"
}

echo "== Testes =="
roda build
echo "== Testes com sanitizadores =="
roda build-sanitizadores -DQUIRAMO_SANITIZADORES=ON
echo "== Pacote sem janelas =="
constroi build-servidor -DQUIRAMO_JANELAS=OFF -DQUIRAMO_TESTES=OFF -DQUIRAMO_FERRAMENTAS=ON
bash scripts/pacotes.sh build-servidor
echo "== Fuzz (rodada curta de cada alvo) =="
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRAMO_AVISOS_COMO_ERROS=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQUIRAMO_FUZZ=ON -DQUIRAMO_JANELAS=OFF -DQUIRAMO_TESTES=OFF
cmake --build build-fuzz -j "$nucleos" --target alvos_fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$nucleos"
echo "== Testes no Windows (MinGW-w64 e Wine) =="
# Uma tela virtual só para as janelas do Windows, num número de tela livre que o próprio Xvfb
# escolhe e escreve quando está pronto; ela e o Wine param no fim, dê certo ou não.
arquivo_tela=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arquivo_tela" </dev/null >/dev/null 2>&1 &
pid_tela=$!
termina_windows() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  kill "$pid_tela" 2>/dev/null || true
  wait "$pid_tela" 2>/dev/null || true
  rm -f "$arquivo_tela"
}
trap termina_windows EXIT
for _ in $(seq 300); do
  [[ -s "$arquivo_tela" ]] && break
  kill -0 "$pid_tela" 2>/dev/null || { echo "o Xvfb não abriu a tela virtual" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$arquivo_tela" ]] || { echo "o Xvfb não abriu a tela virtual a tempo" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$arquivo_tela")"
# Um Wine só deste projeto, dentro da pasta da construção, calado.
export WINEDEBUG=-all
export WINEPREFIX="$PWD/build-mingw/wine"
# O wineserver recusa um prefixo que ainda não existe (a primeira rodada num clone novo).
mkdir -p "$WINEPREFIX"
# O prefixo termina de se preparar antes de tudo: o wineboot volta antes disso, e um serviço
# pedido nesse meio tempo (o Agendador de Tarefas, que o teste do instalador usa) não sobe mais
# enquanto o mesmo wineserver viver. O -w espera o servidor da preparação acabar (e antes o -k
# derruba o de uma rodada anterior interrompida, que nunca acabaria).
wineserver -k </dev/null >/dev/null 2>&1 || true
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
# O wineserver fica de pé do começo ao fim e sem a saída deste script: um servidor nascido de
# um teste herdaria o pipe da CI e a seguraria aberta depois do fim. Ele nasce já com a tela, que
# a área de trabalho do Wine guarda para todas as janelas do prefixo. O primeiro processo dele é o
# wineboot, que sobe os serviços do Wine antes de qualquer teste (um teste que fosse o primeiro
# ficaria preso na saída, esperando por eles). O termina_windows o derruba no fim.
wineserver -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1
constroi build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQUIRAMO_JANELAS=ON
# Com a máquina carregada, o Wine às vezes não chega a rodar um processo de teste (ele sai em
# centésimos de segundo sem escrever uma linha): um teste que falha roda de novo uma vez, e o que
# falha de verdade falha nas duas.
ctest --test-dir build-mingw --output-on-failure -j "$nucleos" --repeat until-pass:2
