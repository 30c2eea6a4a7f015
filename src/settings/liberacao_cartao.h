#pragma once

namespace quiramo {

struct Referencias;

// KavorLiberacao.ini libera os cartões da rede 23.
bool LiberaMascaraClubCard(const Referencias& ref);

}  // namespace quiramo
