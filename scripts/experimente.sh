#!/usr/bin/env bash
# Experimente o Quiramo numa máquina Debian nova: instala o que falta, constrói (Release, sem as
# janelas), cria uma instalação de exemplo do servidor TEF em ./instalacao-exemplo e converte o
# dia de hoje pela linha de comando, como um agendador faria.
set -euo pipefail
cd "$(dirname "$0")/.."
projeto=$PWD

bash scripts/dependencias.sh

construcao="$projeto/build-experimente"
cmake -S . -B "$construcao" -DCMAKE_BUILD_TYPE=Release -DQUIRAMO_JANELAS=OFF -DQUIRAMO_TESTES=OFF \
  -DQUIRAMO_FERRAMENTAS=ON >/dev/null
cmake --build "$construcao" -j "$(nproc)" --target quiramo gera_instalacao

instalacao="$projeto/instalacao-exemplo"
quiramo="$construcao/quiramo"
dia=$(date +%m%d)
# A instalação de exemplo tem logs de hoje e dos dois dias anteriores.
primeiro_dia=$(date -d '2 days ago' +%m%d)
rm -rf "$instalacao"
"$construcao/tools/gera_instalacao" "$instalacao" "$dia" 200
mkdir -p "$instalacao/saida"

# O programa acha a instalação pela pasta de onde é chamado: a pasta conv.
echo
echo "Convertendo: cd $instalacao/conv && $quiramo -d$dia -d$instalacao/saida -xs"
codigo=0
(cd "$instalacao/conv" && "$quiramo" "-d$dia" "-d$instalacao/saida" -xs) || codigo=$?
if [ "$codigo" -ne 0 ]; then
  echo "O quiramo terminou com o código $codigo (veja a seção Linha de comando do README)." >&2
  exit "$codigo"
fi

convertido="$instalacao/saida/log_$dia.txt"
echo
echo "Arquivo convertido: $convertido ($(wc -l <"$convertido") linhas, Windows-1252, CRLF)"
echo "Primeiras linhas:"
head -n 5 "$convertido" | iconv -f WINDOWS-1252 -t UTF-8 | tr -d '\r'

echo
echo "Para experimentar mais, da pasta $instalacao/conv:"
echo "  o período:      $quiramo -p$primeiro_dia$dia -d$instalacao/saida -xs -x -x -x -x -x -ps"
echo "  o modo Stone:   $quiramo -d$dia -d$instalacao/saida -xs -x -x -x -x -x -x -ss"
echo "  largura fixa:   $quiramo -d$dia -d$instalacao/saida -xn"
echo "  configuração:   $quiramo -d$dia -CONFIG   (config/Configuracao.ini, saída em lst/)"
echo "  um registro:    $quiramo --explica ../log/log_$dia.dat 3   (por que a linha saiu assim)"
echo "  totais do dia:  $quiramo --resumo $dia   (ou --resumo $dia --csv)"
echo "  pelo NSU:       $quiramo --procura $dia --nsu 3   (o log e o registro, para o --explica)"
echo "  o histórico:    $quiramo --historico   (as últimas conversões, de qualquer pasta)"
