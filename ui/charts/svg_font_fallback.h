// Fonts in saved SVG pictures that any viewer can draw: the window's faces are named first, then
// the free faces standing in for them, then a generic family.
#pragma once

#include <QByteArray>
#include <QString>

namespace quibrel::ui {

// The generic CSS family ("serif" or "sans-serif") closest to `family`: the Mincho and Garamond
// faces are serif, everything else sans-serif.
QString genericFamilyOf(const QString& family);

// `svg` with every font-family="F" attribute read as "'F', 'S', generic": S the faces Qt
// substitutes for F (QFont::substitutes), generic as genericFamilyOf. Attributes already
// ending in a generic family are left as they are; nothing else changes.
QByteArray withFontFallbacks(const QByteArray& svg);

} // namespace quibrel::ui
