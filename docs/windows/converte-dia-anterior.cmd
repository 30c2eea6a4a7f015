@echo off
rem Quiramo: converte o dia anterior com a configuracao da instalacao (config\Configuracao.ini,
rem modo -CONFIG) e acrescenta o que houve a converte-dia-anterior.log, ao lado deste arquivo.
rem
rem   converte-dia-anterior.cmd          o dia anterior ao de hoje
rem   converte-dia-anterior.cmd 0914     o dia 14/09 (MMDD): para conferir a tarefa ou refazer um dia
rem
rem Fica na pasta conv da instalacao do servidor TEF, ao lado do quiramo.com (o programa de
rem console, que o script espera terminar e cujo codigo de saida ele devolve), onde o instalador e o
rem ZIP o poem. Roda de qualquer pasta: o Agendador de Tarefas, com "Iniciar em" vazio, o chama de
rem C:\Windows\System32, e o pushd abaixo leva a pasta atual para a deste arquivo, de onde o
rem quiramo acha a instalacao. O pushd serve tambem a uma instalacao numa pasta de rede
rem (\\servidor\kavor\conv): o cd nao entra numa pasta UNC, e o pushd a liga a uma letra de unidade
rem livre enquanto o script roda.
rem
rem A tarefa diaria, as 6 horas, como SYSTEM: o instalador a cria com TAREFA_DIARIA=06:00, ou, a
rem mao, num prompt de administrador ("Executar como administrador"; num prompt comum o schtasks
rem recusa o /RU SYSTEM com "Acesso negado"):
rem
rem   schtasks /Create /TN "Quiramo dia anterior" /SC DAILY /ST 06:00 /RU SYSTEM
rem            /TR "\"C:\kavor\conv\converte-dia-anterior.cmd\""
rem
rem Como SYSTEM a tarefa roda sem ninguem logado, mas nao ve as unidades mapeadas dos usuarios
rem (um Z: ligado a \\servidor\conciliacao, por exemplo): a pasta de saida de Configuracao.ini e
rem uma instalacao em rede vao pelo caminho UNC, e a conta do computador (DOMINIO\MAQUINA$)
rem precisa poder gravar na pasta de saida.
rem
rem Os detalhes de cada conversao (logs lidos, linhas, mensagens) ficam no historico de quem roda
rem o script, que cada execucao aponta no registro: a pasta de QUIRAMO_HISTORICO, ou
rem %LOCALAPPDATA%\Quiramo; para a tarefa como SYSTEM,
rem C:\Windows\System32\config\systemprofile\AppData\Local\Quiramo. Num prompt de administrador:
rem
rem   set QUIRAMO_HISTORICO=C:\Windows\System32\config\systemprofile\AppData\Local\Quiramo
rem   C:\kavor\conv\quiramo --historico
rem
rem O codigo de saida do quiramo e o deste script e o "Ultimo resultado" da tarefa:
rem   0  o arquivo do dia foi gravado
rem   1  nada para converter: nenhum log do dia, ou nenhuma linha (loja fechada?)
rem   2  o arquivo convertido nao pode ser criado ou gravado (a pasta de saida)
rem   3  um erro interrompeu a conversao (um log travado, por exemplo); rode de novo
rem   4  parametros invalidos (o dia dado nao e MMDD, ou nao existe)
rem   5  Configuracao.ini nao permite converter (PathArqDestino vazio ou sobre a instalacao)
rem   6  interrompido: a tarefa foi encerrada (ou a maquina desligada) no meio; o arquivo anterior
rem      ficou como estava; rode de novo
rem   7  outra conversao gravava o mesmo arquivo (a tarefa disparou duas vezes, ou alguem rodou o
rem      script a mao ao mesmo tempo); nada foi mexido; rode de novo quando ela terminar
rem   8  um log diminuiu enquanto era lido (o servidor TEF o refez no meio); o arquivo anterior
rem      ficou como estava; rode de novo
setlocal EnableExtensions DisableDelayedExpansion

rem O quiramo.com; numa construcao sem janelas, que so tem o de console, o quiramo.exe.
set "PROGRAMA=%~dp0quiramo.com"
if not exist "%PROGRAMA%" set "PROGRAMA=%~dp0quiramo.exe"
set "REGISTRO=%~dp0converte-dia-anterior.log"
set "DIA=%~1"
rem A pasta do historico como o quiramo a escolhe.
set "HISTORICO=%QUIRAMO_HISTORICO%"
if not defined HISTORICO set "HISTORICO=%LOCALAPPDATA%\Quiramo"

rem Um registro que nao pode ser criado (a pasta so para leitura) nao impede a conversao: um
rem redirecionamento que falha faria o cmd pular o comando inteiro.
type nul >>"%REGISTRO%" 2>nul
if not exist "%REGISTRO%" set "REGISTRO=NUL"

rem Nada de blocos entre parenteses com caminhos dentro: um ")" no caminho (Program Files (x86))
rem fecharia o bloco antes da hora. O pushd se confere pela pasta em que ficou, nao por um "||"
rem (que o cmd do Wine, onde o script e testado, roda sempre).
if not "%~2"=="" goto uso
pushd "%~dp0" 2>nul
if not exist "%~nx0" goto sem_pasta

if not defined DIA for /f "delims=" %%d in ('call "%PROGRAMA%" --ontem') do set "DIA=%%d"
if not defined DIA goto sem_dia

call :registra "converte o dia %DIA%: %PROGRAMA% -d%DIA% -CONFIG"
"%PROGRAMA%" "-d%DIA%" -CONFIG >>"%REGISTRO%" 2>&1
set "CODIGO=%ERRORLEVEL%"
call :registra "fim do dia %DIA%: codigo %CODIGO%; detalhes: quiramo --historico, historico em %HISTORICO%"
popd
exit /b %CODIGO%

:uso
call :registra "uso: converte-dia-anterior.cmd [MMDD]; nada foi convertido, codigo 4"
exit /b 4

:sem_pasta
call :registra "a pasta %~dp0 nao abre; nada foi convertido, codigo 3"
popd
exit /b 3

:sem_dia
call :registra "o dia anterior nao veio de %PROGRAMA% --ontem; nada foi convertido, codigo 4"
popd
exit /b 4

:registra
>>"%REGISTRO%" echo %DATE% %TIME% %~1
exit /b 0
