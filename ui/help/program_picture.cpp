#include "ui/help/program_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quibrel::ui {

namespace {

constexpr int kWidth = 157;
constexpr int kHeight = 279;

// A band edge bending down toward the right, as at a junction.
QPainterPath bandEdge(const double y) {
    QPainterPath edge(QPointF(0, y));
    edge.cubicTo(QPointF(70, y), QPointF(90, y + 36), QPointF(kWidth, y + 36));
    return edge;
}

void drawBands(QPainter& painter) {
    painter.setPen(QPen(QColor(255, 214, 120), 3));
    painter.drawPath(bandEdge(70));
    painter.setPen(QPen(QColor(120, 200, 255), 3));
    painter.drawPath(bandEdge(190));
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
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

QImage programPicture() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(10, 20, 70));
    sky.setColorAt(1.0, QColor(40, 90, 150));
    painter.fillRect(picture.rect(), sky);
    drawBands(painter);
    drawCarriers(painter);
    return picture;
}

} // namespace quibrel::ui
