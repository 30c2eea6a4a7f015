#pragma once

#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/datas.h"
#include "settings/configuracao.h"

namespace quiramo::apresentacao {

// O que a linha de status da janela principal mostra, em Windows-1252.

// O que está armado: o horário da geração automática e o modo Stone; vazio quando nenhum.
std::string TextoArmado(const Configuracao& config);

// O rastro de uma geração automática, que não abre caixa no sucesso: quando rodou, por que
// atrasou (`atraso` vazio quando rodou na hora) e, de cada arquivo, o nome e as linhas gravadas.
// Sempre inteiro, com todos os arquivos: quem mostra não o corta.
std::string TextoGeracaoAutomatica(const Data& dia, const HoraDoDia& hora,
                                   const std::vector<PedidoConcluido>& pedidos,
                                   const std::string& atraso = {});
// A geração automática que passou do seu segundo e roda assim que nada mais a impedir.
std::string TextoAutomaticoPendente(const Instante& quando, const std::string& motivo);
// A geração automática pendente que não rodou mais (o dia acabou, ou o horário mudou).
std::string TextoAutomaticoDesistido(const Instante& quando, const std::string& motivo);

}  // namespace quiramo::apresentacao
