#!/usr/bin/env bash
# Confere que as inclusões entre as pastas de src/ só descem: cada pasta pode incluir as que vêm
# depois dela na ordem abaixo, nunca as que vêm antes. As inclusões para cima que ainda existem
# estão, uma por linha, em scripts/inclusoes_para_cima.txt; uma nova falha aqui, e uma da lista
# que deixou de existir também (a lista só encolhe).
set -euo pipefail
cd "$(dirname "$0")/.."

# De cima para baixo.
ordem=(ui app output tables extensoes decoding settings logs estado platform)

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

lista=scripts/inclusoes_para_cima.txt
conhecidas=$(mktemp)
trap 'rm -f "$achadas" "$conhecidas"' EXIT
grep -v '^#' "$lista" 2>/dev/null | sed '/^$/d' | sort > "$conhecidas" || true
sort -o "$achadas" "$achadas"

falhou=0
novas=$(comm -23 "$achadas" "$conhecidas")
if [[ -n "$novas" ]]; then
  echo "Inclusões que sobem na ordem ${ordem[*]}:"
  echo "$novas" | sed 's/^/  /'
  falhou=1
fi
sumidas=$(comm -13 "$achadas" "$conhecidas")
if [[ -n "$sumidas" ]]; then
  echo "Inclusões de $lista que já não existem (tire-as da lista):"
  echo "$sumidas" | sed 's/^/  /'
  falhou=1
fi
(( falhou == 0 )) && echo "Inclusões conferidas: $(wc -l < "$achadas") para cima, todas na lista."
exit "$falhou"
