// The short usage notes the two results text boxes hold until the first run.
#pragma once

#include <QStringList>

namespace quibrel::ui {

// The rich-text box's notes (RichEdit1), one entry per line, 25 lines.
QStringList usageLinesRich();
// The plain box's notes (Memo1), one entry per line, 21 lines.
QStringList usageLinesPlain();

} // namespace quibrel::ui
