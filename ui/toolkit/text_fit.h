// Designed texts made to fit their designed boxes. The window design was measured in the
// Windows faces; the free faces standing in for them are a few pixels wider here and there,
// which cut a combo box's text at its left and wrapped the last characters of a usage line
// onto a line of their own. The sizes stay; the room inside them is taken from margins.
#pragma once

#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace quibrel::ui {

// Narrows the drop-down arrow of `box` (never below 10 pixels) as far as its widest item
// needs, so that an item's text shows whole in the edit field. Call once the items are in and
// the box has its size and font; an item that fits already changes nothing.
void fitComboItems(QComboBox& box);

// The document margin of `box`, in pixels: Qt's 4 where every line of `lines` that can fit
// at all fits, else as much less as needed (down to 0). A line too long for the box even
// without margins wraps as before and does not count. Call once the box has its size, font,
// frame and scroll-bar policies.
void fitDocumentMargin(QPlainTextEdit& box, const QStringList& lines);

// A framed label's indent (pixels beside the frame before the text) reduced from the style's
// default as far as `text` needs to show whole, never below 0.
void fitLabelIndent(QLabel& label, const QString& text);

} // namespace quibrel::ui
