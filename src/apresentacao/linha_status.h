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

// O rastro de uma geração automática, que não abre caixa no sucesso: quando rodou e, de cada
// arquivo, o nome e as linhas gravadas.
std::string TextoGeracaoAutomatica(const Data& dia, const HoraDoDia& hora,
                                   const std::vector<PedidoConcluido>& pedidos);

}  // namespace quiramo::apresentacao
