#!/usr/bin/env bash
# Instala, numa máquina Debian nova, o que falta para construir e testar o Quiramo.
set -euo pipefail

# O MinGW-w64, o Wine e as fontes do GoogleTest constroem e rodam os testes da versão Windows, o
# Xvfb é a tela virtual em que as janelas dela abrem, e o wixl e o msitools (msibuild, msiinfo)
# fazem e conferem o instalador MSI dela; o clang e o seu runtime (com o libFuzzer)
# constroem os alvos de fuzz, e o clang-format confere a formatação.
pacotes=(cmake g++ make libgtest-dev qt6-base-dev libgl-dev dpkg-dev
  g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb wixl msitools clang-14 libclang-rt-14-dev
  clang-format-14)
faltando=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if ((${#faltando[@]})); then
  echo "Instalando: ${faltando[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  # Pelo env: o sudo descarta as variáveis de quem o chama, e o apt pararia numa pergunta.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${faltando[@]}"
fi
