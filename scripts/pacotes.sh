#!/usr/bin/env bash
# Confere os pacotes de uma construção: o pacote Debian gerado pelo cpack e a instalação pelo
# cmake --install, cada um numa pasta temporária, convertem a instalação de exemplo; a ajuda e a
# versão respondem sem tela; o exemplo de agendamento do systemd converte o dia anterior.
#
#   bash scripts/pacotes.sh PASTA_DA_CONSTRUCAO
set -euo pipefail

construcao=$(cd "$1" && pwd)
fontes=$(cd "$(dirname "$0")/.." && pwd)
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
# As conversões daqui ficam num histórico só delas, que some no fim, e não no de quem roda.
export QUIRAMO_HISTORICO="$trabalho/historico"

falha() {
  echo "pacotes: $*" >&2
  exit 1
}

janelas=$(sed -n 's/^QUIRAMO_JANELAS:BOOL=//p' "$construcao/CMakeCache.txt")
if [ "$janelas" = "ON" ]; then pacote=quiramo; else pacote=quiramo-servidor; fi

# O pacote Debian, extraído como o dpkg o instalaria.
(cd "$construcao" && cpack -G DEB -B "$trabalho/cpack" >"$trabalho/cpack.log" 2>&1) ||
  { cat "$trabalho/cpack.log" >&2; falha "o cpack falhou"; }
deb=$(ls "$trabalho"/cpack/${pacote}_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = "$pacote" ] || falha "nome do pacote: $(dpkg-deb -f "$deb" Package)"
dependencias=$(dpkg-deb -f "$deb" Depends)
if [ "$janelas" = "ON" ]; then
  [[ $dependencias == *libqt6widgets6* ]] || falha "o pacote com janelas não depende do Qt: $dependencias"
else
  [[ $dependencias != *libqt6* ]] || falha "o pacote sem janelas depende do Qt: $dependencias"
fi
dpkg-deb -x "$deb" "$trabalho/raiz"

# A mesma instalação por cmake --install num prefixo qualquer.
cmake --install "$construcao" --prefix "$trabalho/prefixo" >/dev/null

for arquivo in share/doc/quiramo/README.md share/man/man1/quiramo.1.gz \
  share/doc/quiramo/exemplos/quiramo-conversao.service \
  share/doc/quiramo/exemplos/quiramo-conversao.timer share/doc/quiramo/exemplos/agendamento.md \
  "share/doc/$pacote/copyright" "share/doc/$pacote/changelog.gz"; do
  [ -f "$trabalho/raiz/usr/$arquivo" ] || falha "falta no pacote: /usr/$arquivo"
  [ -f "$trabalho/prefixo/$arquivo" ] || falha "falta na instalação: $arquivo"
done
# Comprimidos como o Debian pede, e iguais às fontes; o changelog é o deste pacote e desta versão.
zcat "$trabalho/raiz/usr/share/man/man1/quiramo.1.gz" | cmp -s - "$fontes/docs/quiramo.1" ||
  falha "a página de manual do pacote não é a de docs/quiramo.1"
[ -e "$trabalho/raiz/usr/share/man/man1/quiramo.1" ] && falha "a página de manual foi sem comprimir"
versao_pacote=$(dpkg-deb -f "$deb" Version)
zcat "$trabalho/raiz/usr/share/doc/$pacote/changelog.gz" >"$trabalho/changelog"
primeira=$(head -1 "$trabalho/changelog")
[ "$primeira" = "$pacote ($versao_pacote) stable; urgency=medium" ] ||
  falha "o changelog não começa pela versão do pacote: $primeira"
if command -v dpkg-parsechangelog >/dev/null; then
  dpkg-parsechangelog -l "$trabalho/changelog" >/dev/null || falha "o changelog não se lê"
fi

hoje=$(date +%m%d)
ontem=$(date -d yesterday +%m%d)
for quiramo in "$trabalho/raiz/usr/bin/quiramo" "$trabalho/prefixo/bin/quiramo"; do
  versao=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quiramo" --version)
  [ "$versao" = "Quiramo $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construcao/CMakeCache.txt")" ] ||
    falha "$quiramo --version: $versao"
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quiramo" --help >/dev/null) ||
    falha "$quiramo --help sem tela"

  instalacao="$trabalho/instalacao-$(basename "$(dirname "$(dirname "$quiramo")")")"
  "$construcao/tools/gera_instalacao" "$instalacao" "$hoje" 50 >/dev/null
  mkdir -p "$instalacao/saida"
  (cd "$instalacao/conv" && "$quiramo" "-d$hoje" "-d$instalacao/saida" -xs) ||
    falha "$quiramo não converteu a instalação de exemplo"
  linhas=$(wc -l <"$instalacao/saida/log_$hoje.txt")
  [ "$linhas" -gt 0 ] || falha "$quiramo gravou um arquivo vazio"
done

# O ExecStart do exemplo do systemd, com o "%%" e o "$$" que o systemd desfaz, converte o dia
# anterior na pasta de saída da configuração.
servico="$trabalho/raiz/usr/share/doc/quiramo/exemplos/quiramo-conversao.service"
comando=$(sed -n 's/^ExecStart=//p' "$servico" | sed 's/%%/%/g; s/\$\$/$/g' |
  sed "s#/usr/bin/quiramo#$trabalho/raiz/usr/bin/quiramo#")
(cd "$instalacao/conv" && eval "$comando") || falha "o ExecStart do exemplo falhou: $comando"
[ -s "$instalacao/lst/log_$ontem.txt" ] || falha "o exemplo do systemd não converteu o dia $ontem"
# Cada conversão acima deixou a sua linha no histórico, fora da instalação, e --historico a mostra
# de qualquer pasta.
[ "$(grep -c $'\tlinha de comando\t' "$QUIRAMO_HISTORICO/historico.log")" -eq 3 ] ||
  falha "o histórico não tem as três conversões: $(cat "$QUIRAMO_HISTORICO/historico.log")"
(cd / && "$trabalho/raiz/usr/bin/quiramo" --historico 1 | grep -q "^  código 0 ") ||
  falha "quiramo --historico não mostrou a última conversão"
if command -v systemd-analyze >/dev/null; then
  systemd-analyze verify --man=no "$servico" "${servico%.service}.timer" ||
    falha "systemd-analyze recusou o exemplo"
fi
if command -v groff >/dev/null; then
  avisos=$(groff -k -man -Tutf8 -ww -z "$fontes/docs/quiramo.1" 2>&1)
  [ -z "$avisos" ] || falha "a página de manual tem avisos: $avisos"
fi

echo "pacotes: $(basename "$deb") e cmake --install conferidos"
