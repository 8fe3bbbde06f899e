// Pages for a handout: a sheet of the window as it shows, at the full width of the paper, with
// its name above and the inputs of the run on show beneath. Printed and saved as PDF alike.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace quibrel::ui {

struct SheetPage {
    QString heading;    // the sheet's name, at the top
    QWidget* picture;   // painted as it shows now, children included
    QRect area;         // the part of `picture` to paint, in its pixels; empty: all of it
    QStringList inputs; // one line each, beneath the picture; empty: none
};

// Paints each of `pages` on a page of `device` (a printer or a PDF writer), the first on the
// page the device starts with. The picture takes the width between the margins, or less
// when its height would leave no room for the inputs. Texts stay text, charts stay lines.
// False when the device cannot be painted on (a PDF file that cannot be created); nothing is
// painted when `pages` is empty.
bool paintSheetPages(QPagedPaintDevice& device, const std::vector<SheetPage>& pages);

} // namespace quibrel::ui
