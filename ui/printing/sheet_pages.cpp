#include "ui/printing/sheet_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <algorithm>

#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Point sizes: a heading that reads as one, inputs as body text.
constexpr qreal kHeadingPoints = 14.0;
constexpr qreal kInputPoints = 10.0;

QFont pointFont(qreal points, bool bold) {
    QFont font(kGothic);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Writes `lines` from `top` down at the left of `page`; gives the bottom of the last one.
qreal writeLines(QPainter& painter, const QStringList& lines, const QFont& font, qreal top,
                 const QRectF& page) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    for (const QString& line : lines) {
        const QRectF box(page.left(), top, page.width(), metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        top += metrics.lineSpacing();
    }
    return top;
}

void paintPage(QPainter& painter, const SheetPage& page, const QRectF& paper) {
    painter.setPen(Qt::black);
    const qreal gap = QFontMetricsF(pointFont(kInputPoints, false), painter.device()).height();
    const qreal below =
        writeLines(painter, {page.heading}, pointFont(kHeadingPoints, true), paper.top(), paper);

    const QRect area = page.area.isEmpty() ? page.picture->rect() : page.area;
    const QFontMetricsF inputMetrics(pointFont(kInputPoints, false), painter.device());
    const qreal inputsHeight = inputMetrics.lineSpacing() * static_cast<qreal>(page.inputs.size());
    const qreal room = paper.bottom() - (below + gap) - (inputsHeight + gap);
    const qreal scale = std::min(paper.width() / area.width(), room / area.height());
    const QRectF placed(paper.left(), below + gap, area.width() * scale, area.height() * scale);

    painter.save();
    painter.translate(placed.topLeft());
    painter.scale(scale, scale);
    // Recorded first: a widget rendered straight onto a printer arrives as a bitmap at screen
    // resolution, recorded it stays lines and text.
    QPicture recorded;
    {
        QPainter recorder(&recorded);
        page.picture->render(&recorder, QPoint(), QRegion(area),
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // A picture is replayed at the device's resolution: back to the widget's pixels.
    painter.scale(recorded.logicalDpiX() / static_cast<qreal>(painter.device()->logicalDpiX()),
                  recorded.logicalDpiY() / static_cast<qreal>(painter.device()->logicalDpiY()));
    painter.drawPicture(QPointF(0, 0), recorded);
    painter.restore();

    writeLines(painter, page.inputs, pointFont(kInputPoints, false), placed.bottom() + gap, paper);
}

} // namespace

bool paintSheetPages(QPagedPaintDevice& device, const std::vector<SheetPage>& pages) {
    if (pages.empty()) {
        return true;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The printable area in the device's pixels, where the painter's origin lies.
    const QRectF paper(0, 0, device.width(), device.height());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        paintPage(painter, pages[i], paper);
    }
    return painter.end();
}

} // namespace quibrel::ui
