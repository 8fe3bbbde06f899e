// The colours the band picture's lines and names share.
#pragma once

#include <QColor>

namespace quibrel::ui::band_colours {

// The charts' colours for n and p.
inline const QColor kElectrons(255, 0, 0);
inline const QColor kHoles(0, 0, 128);
inline const QColor kGuide(150, 150, 150);
inline const QColor kFermi(0, 110, 0);

} // namespace quibrel::ui::band_colours
