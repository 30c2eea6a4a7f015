#pragma once

// Os controles da janela de escolhas (janela_escolhas.rc e janela_escolhas.cpp).
#define IDD_ESCOLHAS 100
#define IDC_RAIZ 101
#define IDC_PROCURAR 102
#define IDC_ATALHO 103
#define IDC_TAREFA 104
#define IDC_HORARIO 105
#define IDC_AVISO 106
