#pragma once

namespace quiramo {

struct Referencias;

// ref.embaralhamento de DirConfig + "\\Quiramo.ini", [CartaoEmbaralhado].
void LeConfigEmbaralhamento(Referencias& ref);

}  // namespace quiramo
