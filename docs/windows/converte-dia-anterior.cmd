@echo off
rem Quiramo: converte o dia anterior com a configuracao da instalacao (config\Configuracao.ini).
rem
rem Fica na pasta conv da instalacao do servidor TEF, ao lado do quiramo.com: a instalacao e
rem achada pela pasta atual. Uma tarefa diaria no Agendador de Tarefas, as 6 horas, como SYSTEM:
rem
rem   schtasks /Create /TN "Quiramo dia anterior" /SC DAILY /ST 06:00 /RU SYSTEM
rem            /TR "C:\kavor\conv\converte-dia-anterior.cmd"
rem
rem O quiramo.com e o programa de console: a tarefa espera o fim dele, e o codigo de saida
rem vira o "Ultimo resultado" da tarefa (0 convertido, 1 nada para converter, 2 arquivo nao
rem criado, 3 pedido abandonado, 4 parametros, 5 configuracao, 6 interrompido por Ctrl+C ou
rem pela janela do console fechada: o arquivo anterior ficou, 7 outra conversao gravava o mesmo
rem arquivo: nada foi tocado, rode de novo quando ela terminar, 8 um log diminuiu enquanto era
rem lido: o arquivo anterior ficou).
setlocal
cd /d "%~dp0"
for /f "usebackq" %%d in (`powershell -NoProfile -Command "(Get-Date).AddDays(-1).ToString('MMdd')"`) do set ONTEM=%%d
if not defined ONTEM exit /b 4
"%~dp0quiramo.com" -d%ONTEM% -CONFIG
exit /b %ERRORLEVEL%
