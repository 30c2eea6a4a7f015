#!/usr/bin/env bash
# Confere que o código do repositório está como o clang-format o deixa (.clang-format na raiz):
# uma diferença de formatação que passa numa mudança volta como ruído no diff da seguinte.
set -euo pipefail
cd "$(dirname "$0")/.."

formatador=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$formatador" ]]; then
  echo "clang-format não encontrado (scripts/dependencias.sh o instala)" >&2
  exit 1
fi
# Só os arquivos que o git guarda: a pasta de uma construção pode ter código gerado. Fora de um
# checkout (um pacote de fontes) não há o que comparar.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "fora de um checkout do git: formatação não conferida"
  exit 0
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$formatador" --dry-run -Werror
