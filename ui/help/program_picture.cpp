#include "ui/help/program_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quibrel::ui {

namespace {

constexpr int kWidth = kProgramPictureSize.width();
constexpr int kHeight = kProgramPictureSize.height();

// A band edge bending down toward the right, as at a junction.
QPainterPath bandEdge(const double y) {
    QPainterPath edge(QPointF(0, y));
    edge.cubicTo(QPointF(70, y), QPointF(90, y + 36), QPointF(kWidth, y + 36));
    return edge;
}

// Lines that run from edge to edge end flat there, so that nothing is drawn past the edges:
// an SVG generator cannot clip, and an icon has transparent room beside the picture.
void drawBands(QPainter& painter) {
    painter.setPen(QPen(QColor(255, 214, 120), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(bandEdge(70));
    painter.setPen(QPen(QColor(120, 200, 255), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(bandEdge(190));
    // Flat dashes, 4 on and 2 off with the first cut short by one at the left edge: the
    // pixels this thin line has always had, and nothing past the picture's edges.
    QPen fermiLevel(QColor(255, 255, 255), 1, Qt::CustomDashLine, Qt::FlatCap);
    fermiLevel.setDashPattern({4, 2});
    fermiLevel.setDashOffset(1);
    painter.setPen(fermiLevel);
    painter.drawLine(QPointF(0, 150), QPointF(kWidth, 150));
}

void drawCarriers(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 80));
    for (const int x : {18, 42, 66}) {
        painter.drawEllipse(QPointF(x, 60), 5, 5);
    }
    painter.setPen(QPen(QColor(180, 255, 180), 2));
    painter.setBrush(Qt::NoBrush);
    for (const int x : {100, 124, 146}) {
        painter.drawEllipse(QPointF(x, 240), 5, 5);
    }
    painter.setPen(QPen(QColor(255, 214, 120), 2));
    for (const int x : {12, 34, 56}) {
        painter.drawLine(QPointF(x, 88), QPointF(x + 12, 88));
    }
}

} // namespace

void paintProgramPicture(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(10, 20, 70));
    sky.setColorAt(1.0, QColor(40, 90, 150));
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    drawBands(painter);
    drawCarriers(painter);
    painter.restore();
}

QImage programPicture() {
    QImage picture(kProgramPictureSize, QImage::Format_RGB888);
    QPainter painter(&picture);
    paintProgramPicture(painter);
    return picture;
}

} // namespace quibrel::ui
