#!/usr/bin/env bash
# O script da tarefa diária (docs/windows/converte-dia-anterior.cmd) pelo Wine, rodado de
# C:\Windows\System32 como o Agendador de Tarefas o roda com "Iniciar em" vazio, numa instalação
# gerada com espaço e parênteses no caminho: sem parâmetro converte o dia anterior (que o próprio
# quiramo dá, sem PowerShell), com um dia converte esse dia, e cada execução acrescenta ao
# converte-dia-anterior.log as mensagens e o código de saída, que é o do quiramo.com, e a pasta do
# histórico em que o quiramo --historico mostra a mesma conversão.
#
#   bash tests/windows/agendamento.sh PASTA_DA_CONSTRUCAO_MINGW
set -euo pipefail

construcao=$(cd "$1" && pwd)
fontes=$(cd "$(dirname "$0")/../.." && pwd)
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$construcao/wine}
# O histórico é o do usuário do Wine, a não ser nas execuções que dão outro.
unset QUIRAMO_HISTORICO

falha() {
  echo "agendamento: $*" >&2
  exit 1
}

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
janela() { printf 'Z:%s' "${1//\//\\}"; }
retrato() {
  (cd "$1" && { find . -mindepth 1 -type d -printf 'pasta %p\n'; find . -type f -exec sha256sum {} +; } | LC_ALL=C sort)
}

raiz="$trabalho/servidor tef (loja 1)"
raiz_w=$(janela "$raiz")
hoje=$(date +%m%d)
ontem=$(date -d yesterday +%m%d)
amanha=$(date -d tomorrow +%m%d)
wine "$construcao/tools/gera_instalacao.exe" "$raiz_w" "$hoje" 30 >/dev/null 2>&1 ||
  falha "gera_instalacao não criou a instalação"
cp "$construcao/quiramo.exe" "$construcao/quiramo.com" "$fontes/docs/windows/converte-dia-anterior.cmd" \
  "$raiz/conv/"
registro="$raiz/conv/converte-dia-anterior.log"
fora_da_saida() { retrato "$raiz" | grep -v -e ' \./lst/' -e ' \./conv/converte-dia-anterior\.log$'; }
da_instalacao=$(fora_da_saida)

# Roda o script como a tarefa: da pasta do sistema, pelo caminho completo, que o Windows entrega
# ao cmd (como o CreateProcess do Agendador). Devolve o código.
roda() {
  local codigo=0
  (cd "$WINEPREFIX/drive_c/windows/system32" &&
    wine "$raiz_w\\conv\\converte-dia-anterior.cmd" "$@" </dev/null >/dev/null 2>&1) || codigo=$?
  echo "$codigo"
}
# Confere as linhas que a última execução acrescentou ao registro (as de antes já foram vistas),
# que ficam em `novas`.
linhas_vistas=0
novas=""
espera() {
  local codigo=$1 trecho=$2 caso=$3
  novas=$(tail -n +$((linhas_vistas + 1)) "$registro" | tr -d '\r')
  linhas_vistas=$(wc -l <"$registro")
  [[ $novas == *"$trecho"* ]] || falha "$caso: o registro não tem [$trecho]: $novas"
  [[ $novas == *"codigo $codigo"* ]] || falha "$caso: o registro não diz o código $codigo: $novas"
}

# O registro aponta o histórico da conversão, que diz o mesmo dia e o mesmo código.
historico="$trabalho/historico"
historico_w=$(janela "$historico")
codigo=$(QUIRAMO_HISTORICO=$historico_w roda)
[ "$codigo" = 0 ] || falha "sem parâmetro: código $codigo"
[ -s "$raiz/lst/log_$ontem.txt" ] || falha "sem parâmetro não converteu o dia anterior ($ontem)"
espera 0 "converte o dia $ontem: $raiz_w\\conv\\quiramo.com -d$ontem -CONFIG" "sem parâmetro"
[[ $novas == *"fim do dia $ontem: codigo 0; detalhes: quiramo --historico, historico em $historico_w"* ]] ||
  falha "o registro não aponta o histórico dado em QUIRAMO_HISTORICO: $novas"
no_historico=$(QUIRAMO_HISTORICO=$historico_w wine "$raiz/conv/quiramo.com" --historico 1 2>&1 |
  iconv -f cp1252 -t utf-8 | tr -d '\r')
[[ $no_historico == *"linha de comando: $(date -d yesterday +%d/%m), padrão -CONFIG"*"código 0 ("* ]] ||
  falha "o histórico não tem a conversão do dia $ontem: $no_historico"

codigo=$(roda "$hoje")
[ "$codigo" = 0 ] || falha "com o dia $hoje: código $codigo"
[ -s "$raiz/lst/log_$hoje.txt" ] || falha "com o dia $hoje não o converteu"
espera 0 "fim do dia $hoje" "com o dia $hoje"
# Sem QUIRAMO_HISTORICO, o histórico é o da pasta de estado do usuário que roda o script.
[[ $novas == *"historico em C:\\users\\"*"\\AppData\\Local\\Quiramo" ]] ||
  falha "o registro não aponta o histórico do usuário: $novas"

# Os códigos do quiramo chegam à tarefa, com a mensagem dele no registro.
codigo=$(roda "$amanha")
[ "$codigo" = 1 ] || falha "um dia sem log deu o código $codigo"
espera 1 "Quiramo: Nenhum log [log_$amanha.*]" "dia sem log"
codigo=$(roda 1301)
[ "$codigo" = 4 ] || falha "um dia que não existe deu o código $codigo"
espera 4 "Quiramo: Par" "dia que não existe"
codigo=$(roda "$hoje" outro)
[ "$codigo" = 4 ] || falha "dois parâmetros deram o código $codigo"
espera 4 "uso: converte-dia-anterior.cmd [MMDD]" "dois parâmetros"

# Sem o quiramo.com, como numa construção sem janelas, em que o quiramo.exe é o de console, o
# script usa o quiramo.exe.
cp "$raiz/conv/quiramo.exe" "$trabalho/quiramo-janela.exe"
mv "$raiz/conv/quiramo.com" "$raiz/conv/quiramo.exe"
codigo=$(roda "$hoje")
[ "$codigo" = 0 ] || falha "só com o quiramo.exe: código $codigo"
espera 0 "$raiz_w\\conv\\quiramo.exe -d$hoje -CONFIG" "só com o quiramo.exe"
cp "$raiz/conv/quiramo.exe" "$raiz/conv/quiramo.com"
cp "$trabalho/quiramo-janela.exe" "$raiz/conv/quiramo.exe"

# O registro só cresce: as execuções anteriores continuam nele.
[ "$(grep -c 'fim do dia' "$registro")" = 5 ] || falha "o registro perdeu execuções: $(cat "$registro")"
[ "$(fora_da_saida)" = "$da_instalacao" ] || falha "o script mexeu na instalação fora da saída"

echo "agendamento: converte-dia-anterior.cmd conferido de C:\\Windows\\System32"
