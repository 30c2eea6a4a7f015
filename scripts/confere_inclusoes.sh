#!/usr/bin/env bash
# Confere que as inclusões entre as pastas de src/ só descem: cada pasta pode incluir as que vêm
# depois dela na ordem abaixo, nunca as que vêm antes. Não há exceções: uma inclusão que sobe é
# uma rotina no andar errado, e o conserto é movê-la, não anotá-la.
set -euo pipefail
cd "$(dirname "$0")/.."

# De cima para baixo.
ordem=(ui ui_win32 apresentacao app output tables extensoes decoding settings logs estado platform)

posicao() {
  local i
  for i in "${!ordem[@]}"; do
    [[ "${ordem[$i]}" == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

achadas=$(mktemp)
trap 'rm -f "$achadas"' EXIT
for arquivo in $(find src -name '*.h' -o -name '*.cpp' | sort); do
  if [[ "$arquivo" == src/*/* ]]; then
    pasta=$(echo "$arquivo" | cut -d/ -f2)
    p=$(posicao "$pasta")
    if [[ "$p" == -1 ]]; then
      echo "pasta fora da ordem declarada: src/$pasta ($arquivo)"
      exit 1
    fi
  else
    # O ponto de entrada (src/main.cpp) fica acima de todas as pastas: junta as janelas e o
    # resto e pode incluir qualquer uma.
    p=-1
  fi
  while read -r incluida; do
    alvo=${incluida%%/*}
    q=$(posicao "$alvo")
    [[ "$q" == -1 ]] && continue
    if (( q < p )); then echo "$arquivo $incluida" >> "$achadas"; fi
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$arquivo")
done

if [[ -s "$achadas" ]]; then
  echo "Inclusões que sobem na ordem ${ordem[*]}:"
  sort "$achadas" | sed 's/^/  /'
  exit 1
fi
echo "Inclusões conferidas: nenhuma sobe."
