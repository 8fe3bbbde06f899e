// The decorative picture of the version window, also the program's icon.
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace quibrel::ui {

// The picture's own size in pixels; it is taller than wide.
inline constexpr QSize kProgramPictureSize(157, 279);

// Paints the picture into the rectangle (0, 0)-(157, 279) of the painter's current
// coordinates, nothing outside it, with antialiasing; the painter's state is left as found.
// Any transform the painter carries (scaling to an icon size, say) applies to the drawing.
void paintProgramPicture(QPainter& painter);

// A 157 x 279 picture in 24-bit colour: a stylised band diagram of a doped crystal, drawn
// afresh on every call.
QImage programPicture();

} // namespace quibrel::ui
