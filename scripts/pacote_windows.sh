#!/usr/bin/env bash
# Confere o ZIP do Windows de uma construção MinGW com as janelas: gera o pacote, extrai-o numa
# pasta temporária e confere que ele traz exatamente os arquivos da lista da pasta conv
# (arquivos_conv.txt, a mesma do instalador): o quiramo.exe (janela), o quiramo.com (console), o
# script da tarefa diária e a página do Windows, que faz as vezes do README; que os programas vão
# sem símbolos de depuração, abaixo de 5 MB juntos, e só pedem DLLs do próprio Windows; que o
# script chama o quiramo.com; e que o quiramo.com extraído responde --version pelo Wine.
#
#   bash scripts/pacote_windows.sh <pasta da construção> <objdump do MinGW> <wine>
set -euo pipefail

construcao=$(cd "$1" && pwd)
objdump=$2
wine=$3
limite_bytes=$((5 * 1024 * 1024))

falha() {
  echo "pacote_windows: $*" >&2
  exit 1
}

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT

(cd "$construcao" && cpack -G ZIP -B "$pasta/cpack" >/dev/null)
zip=$(ls "$pasta"/cpack/quiramo-*-win64.zip)
mkdir "$pasta/conv"
(cd "$pasta/conv" && cmake -E tar xf "$zip")

conteudo=$(cd "$pasta/conv" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
esperado=$(LC_ALL=C sort "$construcao/arquivos_conv.txt" | tr '\n' ' ')
[[ "$conteudo" == "$esperado" ]] || falha "o ZIP traz [$conteudo], e não [$esperado]"
for programa in quiramo.exe quiramo.com; do
  [[ -f "$pasta/conv/$programa" ]] || falha "o ZIP não traz o $programa"
done

tamanho=$(($(stat -c %s "$pasta/conv/quiramo.exe") + $(stat -c %s "$pasta/conv/quiramo.com")))
((tamanho < limite_bytes)) || falha "os dois programas somam $tamanho bytes"

# As DLLs que todo Windows tem; nenhuma outra pode faltar ao lado do programa.
do_sistema='^(KERNEL32|USER32|GDI32|COMCTL32|UXTHEME|MSVCRT|SHELL32|ADVAPI32)\.DLL$'
# Cada programa com o subsistema que ele tem de ter, e a falha de quando não tem.
for item in "quiramo.exe:GUI:de janela" "quiramo.com:CUI:de console"; do
  IFS=: read -r programa subsistema tipo <<<"$item"
  cabecalhos=$("$objdump" -p -h "$pasta/conv/$programa")
  if grep -q '\.debug' <<<"$cabecalhos"; then falha "$programa tem símbolos de depuração"; fi
  while read -r dll; do
    [[ "${dll^^}" =~ $do_sistema ]] || falha "$programa pede $dll, que não vem com o Windows"
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$cabecalhos")
  grep -q "Subsystem.*Windows $subsistema" <<<"$cabecalhos" || falha "o $programa não é $tipo"
done

grep -q '^set "PROGRAMA=%~dp0quiramo.com"' "$pasta/conv/converte-dia-anterior.cmd" ||
  falha "o script da tarefa diária não chama o quiramo.com"
grep -q '<h2>Códigos de saída' "$pasta/conv/quiramo-leia-me.html" ||
  falha "a página do Windows não é a de docs/windows"

versao=$("$wine" "$pasta/conv/quiramo.com" --version </dev/null 2>/dev/null | tr -d '\r')
[[ "$versao" == "Quiramo "* ]] || falha "o quiramo.com extraído respondeu [$versao] a --version"

echo "pacote_windows: $(basename "$zip") com $conteudo($tamanho bytes nos programas)"
