// The shape shared by the update-history and usage windows: a read-only text box above a
// close button, laid out by fixed places.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

namespace quibrel::ui {

struct TextWindowDesign {
    QString objectName;
    QString caption;
    QPoint place;    // outer top-left on the screen
    QSize outerSize; // frame included
    QRect memo;      // client coordinates
    QRect button;    // client coordinates
    QStringList lines;
};

// Gives `window` its name, caption, font, place and size, and builds `Memo1` and `Button1`
// (captioned "閉じる") on it. Returns the button; the caller wires its click.
QPushButton* buildTextWindow(QWidget& window, const TextWindowDesign& design);

// Keeps the frame-included size of `window` at `outerSize` whenever the window system
// reports new frame margins; the user's own resizing is left alone.
void keepOuterSize(QWidget& window, QSize outerSize);

} // namespace quibrel::ui
