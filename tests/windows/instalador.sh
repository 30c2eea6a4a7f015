#!/usr/bin/env bash
# O pacote MSI pelo Wine, como a TI o usaria, sem nenhuma pergunta: recusa uma pasta que não é
# instalação e um horário mal escrito, instala numa instalação gerada (com um espaço no caminho),
# confere os arquivos (os da lista da pasta conv, a mesma do ZIP: os dois programas e os
# documentos), os atalhos e a tarefa diária, converte um dia com o quiramo.com instalado e com o
# script da tarefa, atualiza duas vezes (uma sem dizer a pasta) sobre um Configuracao.ini
# mudado, recusa voltar a uma versão mais velha e desinstala. A cada passo a instalação inteira é
# comparada, arquivo por arquivo, com o que ela tem de ter; no fim ela é a de antes da instalação,
# mais só o que o próprio teste criou nela. Depois instala em C:\kavor sem dizer a pasta, muda
# dali para a instalação gerada, e confere que a desinstalação deixa uma tarefa de mesmo nome
# criada à mão.
#
#   bash tests/windows/instalador.sh PASTA_DA_CONSTRUCAO_MINGW
#
# Usa o Wine da construção (WINEPREFIX, por padrão PASTA/wine), com o wineserver que o
# scripts/testes.sh deixa de pé.
set -euo pipefail

construcao=$(cd "$1" && pwd)
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$construcao/wine}
# Um atalho criado aqui não vira um item do menu do Linux de quem roda o teste.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

falha() {
  echo "instalador: $*" >&2
  exit 1
}

case "$(cd "$WINEPREFIX" 2>/dev/null && pwd)/" in
  "$construcao"/*) ;;
  *) falha "o teste instala e desinstala no Wine: use o da construção (WINEPREFIX=$construcao/wine)" ;;
esac
# O Wine liga a área de trabalho e os documentos do usuário do prefixo à pasta pessoal do Linux:
# o atalho na área de trabalho iria parar em $HOME. Neste prefixo, que é só da construção, elas
# viram pastas dele.
for ligacao in "$WINEPREFIX"/drive_c/users/*/{Desktop,Documents,Downloads,Music,Pictures,Videos}; do
  if [ -L "$ligacao" ]; then rm "$ligacao" && mkdir "$ligacao"; fi
done

# No Windows o Agendador de Tarefas está sempre de pé; no Wine ele sobe na primeira vez que alguém o
# pede, e não sobe enquanto o prefixo ainda se prepara (o banco de serviços fica travado uns
# segundos depois do wineboot; o scripts/testes.sh espera a preparação acabar). Cada pedido que não
# consegue leva uns 10 segundos.
espera_agendador() {
  local saida=""
  for _ in 1 2 3 4 5 6; do
    saida=$(wine net start Schedule 2>&1 | tr -d '\r') || true
    case "$saida" in
      *"started successfully"* | *"already running"*) return 0 ;;
      *locked*) sleep 2 ;;
    esac
  done
  falha "o Agendador de Tarefas do Wine não sobe ($saida); com o prefixo pronto, reinicie o wineserver (wineserver -k)"
}
espera_agendador

versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construcao/CMakeCache.txt")
objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$construcao/CMakeCache.txt")
IFS=. read -r maior menor revisao _ <<<"$versao"
# O Windows Installer compara só os três primeiros números da versão.
proxima="$maior.$menor.$((revisao + 1)).0"
seguinte="$maior.$menor.$((revisao + 2)).0"

cmake --build "$construcao" --target instalador >/dev/null
msi="$construcao/quiramo-$versao.msi"
[ -f "$msi" ] || falha "o alvo instalador não escreveu $msi"
conv_do_pacote="$construcao/instalador/conv"

trabalho=$(mktemp -d)
pacotes=("$msi")
limpa() {
  local codigo=$1
  # Um teste que falhou no meio não deixa produto, atalho nem tarefa registrados no Wine; a pasta
  # de trabalho fica, com os registros do msiexec, para ver o que houve.
  for pacote in "${pacotes[@]}"; do wine msiexec /x "$(janela "$pacote")" /qn >/dev/null 2>&1 || true; done
  if [ "$codigo" = 0 ]; then rm -rf "$trabalho"; else echo "instalador: registros em $trabalho" >&2; fi
}
trap 'limpa $?' EXIT

# O caminho do Linux como o Wine o vê (a raiz do Linux é a unidade Z:).
janela() { printf 'Z:%s' "${1//\//\\}"; }
# Cada pasta e cada arquivo (com o conteúdo) de uma árvore, em ordem.
retrato() {
  (cd "$1" && { find . -mindepth 1 -type d -printf 'pasta %p\n'; find . -type f -exec sha256sum {} +; } | LC_ALL=C sort)
}
confere_retrato() {
  local esperado=$1 pasta=$2 passo=$3
  diff <(printf '%s\n' "$esperado") <(retrato "$pasta") >"$trabalho/diferenca" ||
    { cat "$trabalho/diferenca" >&2; falha "$passo: a instalação não é a esperada (< esperado, > achado)"; }
}
msiexec() {
  local registro=$1
  shift
  wine msiexec "$@" /l*v "$(janela "$registro")" </dev/null >/dev/null 2>&1
}
codigo_do_produto() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t\(.*\)\r\?$/\1/p' | tr -d '\r'; }
chave_do_produto() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$(codigo_do_produto "$1")"; }
valor_registrado() {
  wine reg query "$(chave_do_produto "$1")" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}
registrado() { wine reg query "$(chave_do_produto "$1")" >/dev/null 2>&1; }
atalhos() { find "$WINEPREFIX/drive_c" -path "*$1" 2>/dev/null; }
le_atalho() { wine "$construcao/tests/le_atalho.exe" "$(janela "$1")" 2>/dev/null | tr -d '\r'; }
tarefa="$WINEPREFIX/drive_c/windows/system32/tasks/Quiramo dia anterior"

# A instalação gerada, numa pasta com espaço, com um arquivo da loja já na pasta conv. A pasta de
# cima é só dela: nada do instalador pode aparecer ao lado.
mkdir "$trabalho/disco"
raiz="$trabalho/disco/servidor tef"
raiz_w=$(janela "$raiz")
hoje=$(date +%m%d)
wine "$construcao/tools/gera_instalacao.exe" "$raiz_w" "$hoje" 40 >/dev/null 2>&1 ||
  falha "gera_instalacao não criou a instalação"
printf 'anota\xe7\xf5es da loja\r\n' >"$raiz/conv/anotacoes.txt"
antes=$(retrato "$raiz")
# Uma tarefa que uma rodada interrompida tenha deixado.
wine schtasks /Delete /TN "Quiramo dia anterior" /F >/dev/null 2>&1 || true
[ ! -e "$tarefa" ] || falha "a tarefa de uma rodada anterior não sai"

# Recusas: nada muda, nada fica registrado.
for pedido in "INSTALACAO_TEF=$raiz_w\\conv" "INSTALACAO_TEF=servidor tef" "TAREFA_DIARIA=6h30" \
  "ATALHO_AREA_DE_TRABALHO=sim"; do
  argumentos=("INSTALACAO_TEF=$raiz_w" "$pedido")
  if msiexec "$trabalho/recusa.log" /i "$(janela "$msi")" /qn "${argumentos[@]}"; then
    falha "$pedido foi aceito"
  fi
  grep -aq "Nada foi instalado" "$trabalho/recusa.log" || falha "$pedido: a recusa não diz o motivo"
  confere_retrato "$antes" "$raiz" "recusa de $pedido"
  ! registrado "$msi" || falha "$pedido: o produto ficou registrado"
  [ -z "$(atalhos '/Quiramo.lnk')" ] || falha "$pedido: ficou um atalho"
  [ ! -e "$tarefa" ] || falha "$pedido: ficou a tarefa"
done
rm "$trabalho/recusa.log"

# Instalação, com a raiz sem a barra final, como a TI a escreve.
msiexec "$trabalho/instala.log" /i "$(janela "$msi")" /qn "INSTALACAO_TEF=$raiz_w" TAREFA_DIARIA=6:30 \
  ATALHO_AREA_DE_TRABALHO=1 || falha "a instalação falhou (registro: $trabalho/instala.log)"
arquivos_do_pacote=$(msiinfo export "$msi" File | tail -n +4 | cut -f3 | tr -d '\r' | LC_ALL=C sort)
lista_conv=$(LC_ALL=C sort "$construcao/arquivos_conv.txt")
[ "$arquivos_do_pacote" = "$lista_conv" ] ||
  falha "o pacote leva [$(echo $arquivos_do_pacote)], e não os da pasta conv [$(echo $lista_conv)]"
for programa in quiramo.exe quiramo.com; do
  [[ $'\n'$arquivos_do_pacote$'\n' == *$'\n'$programa$'\n'* ]] || falha "o pacote não tem o $programa"
done
instalado=$({
  printf '%s\n' "$antes"
  while read -r nome; do
    echo "$(sha256sum <"$conv_do_pacote/$nome" | cut -d' ' -f1)  ./conv/$nome"
  done <<<"$arquivos_do_pacote"
} | LC_ALL=C sort)
confere_retrato "$instalado" "$raiz" "instalação"
[ "$(ls -A "$trabalho/disco")" = "servidor tef" ] || falha "a instalação gravou ao lado da raiz"
# Os cabeçalhos inteiros antes do grep: um grep -q que acha cedo fecharia o pipe do objdump, e o
# pipefail tomaria o SIGPIPE dele por falha.
for programa in quiramo.exe quiramo.com; do
  ! grep -q '\.debug' <<<"$("$objdump" -h "$raiz/conv/$programa")" ||
    falha "o $programa instalado tem informação de depuração"
done
grep -q 'Subsystem.*Windows GUI' <<<"$("$objdump" -p "$raiz/conv/quiramo.exe")" ||
  falha "o quiramo.exe instalado, o dos atalhos, não é o de janela"
[ "$(wine "$raiz/conv/quiramo.com" --version | tr -d '\r')" = "Quiramo $versao" ] ||
  falha "o quiramo.com instalado não diz a versão $versao"

for atalho in "Programs/Quiramo/Quiramo.lnk:quiramo.exe" "Desktop/Quiramo.lnk:quiramo.exe" \
  "Programs/Quiramo/Quiramo - Leia-me.lnk:quiramo-leia-me.html"; do
  caminho=${atalho%%:*}
  alvo=${atalho#*:}
  achados=$(atalhos "/$caminho")
  [ "$(printf '%s' "$achados" | grep -c .)" = 1 ] || falha "atalho $caminho: achados [$achados]"
  campos=$(le_atalho "$achados")
  [[ $campos == *"destino=$raiz_w\\conv\\$alvo"* ]] || falha "atalho $caminho: $campos"
  [[ $campos == *"pasta=$raiz_w\\conv"$'\n'* || $campos == *"pasta=$raiz_w\\conv\\"$'\n'* ]] ||
    falha "atalho $caminho sem a pasta conv: $campos"
done
[ -f "$tarefa" ] || falha "a tarefa diária não foi criada"
grep -q '<Author>Instalador do Quiramo</Author>' "$tarefa" || falha "a tarefa não diz quem a criou"
grep -qF "06:30: $raiz_w\\conv\\converte-dia-anterior.cmd" "$tarefa" ||
  falha "a tarefa não diz o horário e o script: $(grep Description "$tarefa")"
[ "$(valor_registrado "$msi" InstallLocation)" = "$raiz_w\\conv\\" ] ||
  falha "local registrado: $(valor_registrado "$msi" InstallLocation)"

# O programa de console instalado converte um dia pela linha de comando, igual ao da construção;
# o script da tarefa, rodado da pasta do sistema como o Agendador o roda, converte com a
# configuração da instalação, pelo quiramo.com.
mkdir "$trabalho/instalado" "$trabalho/construido"
(cd "$raiz/conv" && wine ./quiramo.com "-d$hoje" "-d$(janela "$trabalho/instalado")" -xs >/dev/null 2>&1) ||
  falha "o quiramo.com instalado não converteu o dia $hoje"
(cd "$raiz/conv" && wine "$construcao/quiramo.com" "-d$hoje" "-d$(janela "$trabalho/construido")" -xs >/dev/null 2>&1) ||
  falha "o quiramo.com da construção não converteu o dia $hoje"
[ -s "$trabalho/instalado/log_$hoje.txt" ] || falha "o programa instalado gravou um arquivo vazio"
cmp -s "$trabalho/instalado/log_$hoje.txt" "$trabalho/construido/log_$hoje.txt" ||
  falha "o programa instalado converte diferente do construído"
confere_retrato "$instalado" "$raiz" "conversão"
(cd "$WINEPREFIX/drive_c/windows/system32" && wine "$raiz_w\\conv\\converte-dia-anterior.cmd" "$hoje" >/dev/null 2>&1) ||
  falha "o script da tarefa não converteu o dia $hoje"
[ -s "$raiz/lst/log_$hoje.txt" ] || falha "o script da tarefa não gravou lst/log_$hoje.txt"
grep -aq "codigo 0" "$raiz/conv/converte-dia-anterior.log" || falha "o registro do script não diz o código"
grep -aqF "$raiz_w\conv\quiramo.com -d$hoje -CONFIG" "$raiz/conv/converte-dia-anterior.log" ||
  falha "o script da tarefa não converteu pelo quiramo.com instalado"

# Atualização por cima de uma configuração mudada: ela fica byte a byte.
sed -i 's/^IncluirCNPJ=1/IncluirCNPJ=0/' "$raiz/config/Configuracao.ini"
cp "$raiz/config/Configuracao.ini" "$trabalho/Configuracao.ini"
criados=$(retrato "$raiz")
for nova in "$proxima" "$seguinte"; do
  pacotes+=("$trabalho/quiramo-$nova.msi")
  cmake -DVERSAO="$nova" -DSAIDA="$trabalho/quiramo-$nova.msi" -P "$construcao/instalador/gera_msi.cmake" ||
    falha "o pacote da versão $nova não foi gerado"
done
msiexec "$trabalho/atualiza.log" /i "$(janela "$trabalho/quiramo-$proxima.msi")" /qn "INSTALACAO_TEF=$raiz_w" ||
  falha "a atualização para $proxima falhou (registro: $trabalho/atualiza.log)"
confere_retrato "$criados" "$raiz" "atualização para $proxima"
cmp -s "$trabalho/Configuracao.ini" "$raiz/config/Configuracao.ini" || falha "a atualização mudou o Configuracao.ini"
! registrado "$msi" || falha "a versão $versao continua registrada depois da atualização"
[ "$(valor_registrado "$trabalho/quiramo-$proxima.msi" DisplayVersion)" = "$proxima" ] ||
  falha "a versão $proxima não está registrada"
# Sem dizer a pasta: a da versão instalada; o atalho da área de trabalho e a tarefa continuam.
msiexec "$trabalho/atualiza.log" /i "$(janela "$trabalho/quiramo-$seguinte.msi")" /qn ||
  falha "a atualização para $seguinte sem INSTALACAO_TEF falhou (registro: $trabalho/atualiza.log)"
confere_retrato "$criados" "$raiz" "atualização para $seguinte"
[ "$(valor_registrado "$trabalho/quiramo-$seguinte.msi" InstallLocation)" = "$raiz_w\\conv\\" ] ||
  falha "a atualização sem INSTALACAO_TEF foi para outra pasta"
[ -n "$(atalhos /Desktop/Quiramo.lnk)" ] || falha "a atualização tirou o atalho da área de trabalho"
grep -q "06:30" "$tarefa" || falha "a atualização mudou a tarefa"
# Voltar à versão de antes é recusado, sem mexer em nada.
if msiexec "$trabalho/volta.log" /i "$(janela "$msi")" /qn "INSTALACAO_TEF=$raiz_w"; then
  falha "a versão $versao foi instalada por cima da $seguinte"
fi
confere_retrato "$criados" "$raiz" "recusa da versão mais velha"
registrado "$trabalho/quiramo-$seguinte.msi" || falha "a recusa tirou a versão $seguinte"

# Desinstalação: saem os arquivos do pacote, os atalhos e a tarefa; fica o que o teste criou (o
# arquivo convertido, o registro do script, a configuração mudada).
msiexec "$trabalho/desinstala.log" /x "$(janela "$trabalho/quiramo-$seguinte.msi")" /qn ||
  falha "a desinstalação falhou (registro: $trabalho/desinstala.log)"
sobra=$(printf '%s\n' "$criados" | grep -v -F "$(while read -r nome; do echo "./conv/$nome"; done <<<"$arquivos_do_pacote")")
confere_retrato "$sobra" "$raiz" "desinstalação"
[ -z "$(atalhos '/Quiramo.lnk')$(atalhos '/Quiramo - Leia-me.lnk')" ] || falha "a desinstalação deixou atalhos"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Quiramo' 2>/dev/null)" ] ||
  falha "a desinstalação deixou a pasta do menu Iniciar"
[ ! -e "$tarefa" ] || falha "a desinstalação deixou a tarefa"
! registrado "$trabalho/quiramo-$seguinte.msi" || falha "o produto continua registrado"
# Tirado o que o teste criou, a instalação é a de antes.
rm "$raiz/lst/log_$hoje.txt" "$raiz/conv/converte-dia-anterior.log"
sed -i 's/^IncluirCNPJ=0/IncluirCNPJ=1/' "$raiz/config/Configuracao.ini"
confere_retrato "$antes" "$raiz" "depois da desinstalação, sem o que o teste criou"

# Sem INSTALACAO_TEF nem versão anterior vale C:\kavor, a pasta de costume, quando ela é uma
# instalação. Dali, uma atualização para outra pasta sem dizer o horário é recusada (a tarefa
# rodaria o script da pasta que sai); dizendo-o, o programa e a tarefa mudam de pasta.
usual="$WINEPREFIX/drive_c/kavor"
[ ! -e "$usual" ] || falha "o Wine já tem um C:\kavor; o teste não mexe nele"
mkdir -p "$usual/log" "$usual/config"
limpa_usual() { rm -rf "$usual"; wine schtasks /Delete /TN "Quiramo dia anterior" /F >/dev/null 2>&1 || true; }
trap 'codigo=$?; limpa_usual; limpa $codigo' EXIT
msiexec "$trabalho/usual.log" /i "$(janela "$trabalho/quiramo-$proxima.msi")" /qn TAREFA_DIARIA=05:00 ||
  falha "a instalação sem INSTALACAO_TEF falhou (registro: $trabalho/usual.log)"
[ -f "$usual/conv/quiramo.exe" ] && [ -f "$usual/conv/quiramo.com" ] ||
  falha "sem INSTALACAO_TEF os programas não foram para C:\kavor\conv"
grep -qF 'C:\kavor\conv\converte-dia-anterior.cmd' "$tarefa" || falha "a tarefa não roda o script de C:\kavor"
usual_instalado=$(retrato "$usual")
if msiexec "$trabalho/muda.log" /i "$(janela "$trabalho/quiramo-$seguinte.msi")" /qn "INSTALACAO_TEF=$raiz_w"; then
  falha "a mudança de pasta sem TAREFA_DIARIA foi aceita"
fi
grep -aq "Nada foi instalado" "$trabalho/muda.log" || falha "a recusa da mudança de pasta não diz o motivo"
confere_retrato "$usual_instalado" "$usual" "recusa da mudança de pasta"
confere_retrato "$antes" "$raiz" "recusa da mudança de pasta, na outra instalação"
msiexec "$trabalho/muda.log" /i "$(janela "$trabalho/quiramo-$seguinte.msi")" /qn "INSTALACAO_TEF=$raiz_w" \
  TAREFA_DIARIA=05:30 || falha "a mudança de pasta falhou (registro: $trabalho/muda.log)"
confere_retrato "$instalado" "$raiz" "mudança de pasta"
[ -z "$(cd "$usual" && find . -type f)" ] || falha "a mudança de pasta deixou arquivos em C:\kavor"
grep -qF "05:30: $raiz_w\\conv\\converte-dia-anterior.cmd" "$tarefa" || falha "a tarefa não mudou de pasta"
msiexec "$trabalho/muda.log" /x "$(janela "$trabalho/quiramo-$seguinte.msi")" /qn ||
  falha "a desinstalação depois da mudança falhou (registro: $trabalho/muda.log)"
confere_retrato "$antes" "$raiz" "desinstalação depois da mudança de pasta"
[ ! -e "$tarefa" ] || falha "a desinstalação depois da mudança deixou a tarefa"

# A desinstalação deixa uma tarefa de mesmo nome que alguém criou à mão.
iconv -f utf-8 -t utf-16 >"$trabalho/tarefa-manual.xml" <<'XML'
<?xml version="1.0" encoding="UTF-16"?>
<Task version="1.2" xmlns="http://schemas.microsoft.com/windows/2004/02/mit/task">
  <RegistrationInfo><Author>Suporte da loja</Author></RegistrationInfo>
  <Actions><Exec><Command>C:\kavor\conv\converte-dia-anterior.cmd</Command></Exec></Actions>
</Task>
XML
wine schtasks /Create /XML "$(janela "$trabalho/tarefa-manual.xml")" /TN "Quiramo dia anterior" /F >/dev/null 2>&1 ||
  falha "o schtasks não criou a tarefa manual"
msiexec "$trabalho/usual.log" /i "$(janela "$trabalho/quiramo-$proxima.msi")" /qn ||
  falha "a instalação em C:\kavor falhou (registro: $trabalho/usual.log)"
msiexec "$trabalho/usual.log" /x "$(janela "$trabalho/quiramo-$proxima.msi")" /qn ||
  falha "a desinstalação de C:\kavor falhou (registro: $trabalho/usual.log)"
[ -z "$(cd "$usual" && find . -type f)" ] || falha "a desinstalação deixou arquivos em C:\kavor"
grep -q '<Author>Suporte da loja</Author>' "$tarefa" || falha "a desinstalação removeu a tarefa criada à mão"

echo "instalador: $(basename "$msi") instalado, atualizado para $proxima e $seguinte e desinstalado"
