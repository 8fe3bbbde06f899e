// The decorative picture of the version window.
#pragma once

#include <QImage>

namespace quibrel::ui {

// A 157 x 279 picture in 24-bit colour: a stylised band diagram of a doped crystal, drawn
// afresh on every call.
QImage programPicture();

} // namespace quibrel::ui
