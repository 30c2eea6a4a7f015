#pragma once

#include <QColor>

namespace quiramo::ui {

// As cores da marca, as mesmas nas quatro janelas.
inline const QColor kLaranja{255, 102, 0};
inline const QColor kCinza{102, 102, 102};
inline const QColor kCinzaEscuro{51, 51, 51};

}  // namespace quiramo::ui
