// The program's icon: the version window's picture fitted into a square.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quibrel::packaging {

// A square icon of `pixels` x `pixels` (ARGB, premultiplied): the picture scaled to the full
// height, centred, with transparent sides. Fewer than 1 pixel gives a null image.
QImage programIcon(int pixels);

// The same icon as an SVG document (UTF-8) on a square view box, from the same drawing, so it
// stays sharp at any size.
QByteArray scalableProgramIcon();

} // namespace quibrel::packaging
