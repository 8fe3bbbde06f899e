// The 表示倍率 submenu of the options menu: the offered factors, one ticked, and the keys
// Ctrl++, Ctrl+- and Ctrl+0 that step it. A choice is kept for the next start (zoom_setting.h)
// and the status bar says so; the factor of the running program does not change.
#pragma once

class QMenu;
class TForm1;

namespace quibrel::ui {

// Adds the submenu at the end of `options`, whose window is `window`.
void addZoomMenu(TForm1& window, QMenu& options);

} // namespace quibrel::ui
