// The icon every window of the program carries.
#pragma once

#include <QIcon>

namespace quibrel::ui {

// The installed theme icon "quibrel" when the desktop's icon theme has it, else the built-in
// drawing (programIcon) at whatever size is asked for.
QIcon programWindowIcon();

} // namespace quibrel::ui
