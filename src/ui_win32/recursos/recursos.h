#pragma once

// Os identificadores dos recursos do programa (quiramo.rc.in), lidos pelo compilador de recursos
// e pelo C++: por isso são macros.

// O primeiro ícone é o que o Explorer mostra para o quiramo.exe.
#define IDI_QUIRAMO 1
#define IDI_CAMPOS_ADICIONAIS 2
// A faixa do alto da janela principal, 546 x 65.
#define IDB_FAIXA 10
