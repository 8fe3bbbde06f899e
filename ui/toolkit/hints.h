// Pop-up hints (tooltips) that can be switched off control by control.
#pragma once

class QWidget;

namespace quibrel::ui {

// From now on `control` shows no hint, neither its own nor one asked of it by a child without
// a hint of its own; the hint text stays. Calling it again changes nothing. Its parent's hint
// is not affected.
void switchOffHint(QWidget& control);

// False once switchOffHint was called for `control`.
bool showsHint(const QWidget& control);

} // namespace quibrel::ui
