#include "ui/toolkit/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace quibrel::ui {

namespace {

// Places on the 256-pixel grid, where every one is a whole pixel.
constexpr double kGrid = 256;
constexpr double kTileInset = 8;
constexpr double kTileRadius = 40;
constexpr double kBandLeft = 36;
constexpr double kBandThickness = 18;
constexpr double kConductionTop = 84;
constexpr double kFermiTop = 122;
constexpr double kFermiThickness = 6;
constexpr double kFermiDash = 22;
constexpr double kFermiGap = 10;
constexpr double kValenceTop = 172;
constexpr double kElectronY = 46;
constexpr double kElectronRadius = 15;
constexpr double kHoleY = 216;
constexpr double kHoleRadius = 13;
constexpr double kHoleLine = 5;

const QColor kTileTop(12, 31, 82);
const QColor kTileBottom(29, 74, 128);
const QColor kConduction(255, 193, 77);
const QColor kFermi(255, 255, 255);
const QColor kValence(120, 204, 255);
const QColor kElectron(255, 112, 80);
const QColor kHole(180, 255, 180);

IconShape barShape(double left, double top, double right, double height, const QColor& colour) {
    return {IconShape::Kind::Bar, QRectF(left, top, right - left, height), colour};
}

IconShape circleShape(IconShape::Kind kind, double x, double y, double radius, const QColor& colour,
                      double line = 0) {
    IconShape shape{kind, QRectF(x - radius, y - radius, 2 * radius, 2 * radius), colour};
    shape.line = line;
    return shape;
}

// Lines across the bands: whole pixels, never thinner than `least`.
double pixelsAt(double scale, double grid, double least = 0) {
    return std::max(least, std::round(grid * scale));
}

QString svgNumber(double value) {
    return QString::number(value, 'g', 10);
}

QString colourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

std::vector<IconShape> programIconShapes(int pixels) {
    const double side = std::max(pixels, 16);
    const double s = side / kGrid;
    std::vector<IconShape> shapes;

    const double inset = std::floor(kTileInset * s);
    IconShape tile{IconShape::Kind::Tile, QRectF(inset, inset, side - 2 * inset, side - 2 * inset),
                   kTileTop};
    tile.colour2 = kTileBottom;
    tile.radius = kTileRadius * s;
    shapes.push_back(tile);

    const double left = pixelsAt(s, kBandLeft);
    const double right = side - left;
    const double band = pixelsAt(s, kBandThickness, 2);
    shapes.push_back(barShape(left, pixelsAt(s, kConductionTop), right, band, kConduction));
    shapes.push_back(barShape(left, pixelsAt(s, kValenceTop), right, band, kValence));

    // Dashes read as a level only where they are a few pixels long.
    const double fermiTop = pixelsAt(s, kFermiTop);
    const double fermi = pixelsAt(s, kFermiThickness, 1);
    if (side < 48) {
        shapes.push_back(barShape(left, fermiTop, right, fermi, kFermi));
    } else {
        const double dash = pixelsAt(s, kFermiDash);
        const double period = dash + pixelsAt(s, kFermiGap);
        for (double x = left; x < right; x += period) {
            shapes.push_back(barShape(x, fermiTop, std::min(x + dash, right), fermi, kFermi));
        }
    }

    const double electron = std::max(1.25, kElectronRadius * s);
    const std::vector<double> electrons =
        side < 24 ? std::vector<double>{84, 172} : std::vector<double>{80, 128, 176};
    for (const double x : electrons) {
        shapes.push_back(
            circleShape(IconShape::Kind::Dot, x * s, kElectronY * s, electron, kElectron));
    }
    if (side >= 24) {
        for (const double x : {96.0, 160.0}) {
            if (side < 32) {
                shapes.push_back(circleShape(IconShape::Kind::Dot, x * s, kHoleY * s, 1.5, kHole));
            } else {
                const double line = pixelsAt(s, kHoleLine, 1);
                shapes.push_back(circleShape(IconShape::Kind::Ring, x * s, kHoleY * s,
                                             std::max(kHoleRadius * s, 2.0) - line / 2, kHole,
                                             line));
            }
        }
    }
    return shapes;
}

QImage programIcon(int pixels) {
    if (pixels < 1) {
        return {};
    }
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn at 16 pixels at least, then scaled: below that the icon is only a coloured tile.
    painter.scale(std::min(1.0, pixels / 16.0), std::min(1.0, pixels / 16.0));
    for (const IconShape& shape : programIconShapes(pixels)) {
        switch (shape.kind) {
        case IconShape::Kind::Tile: {
            QLinearGradient gradient(shape.rect.topLeft(), shape.rect.bottomLeft());
            gradient.setColorAt(0, shape.colour);
            gradient.setColorAt(1, shape.colour2);
            QPainterPath tile;
            tile.addRoundedRect(shape.rect, shape.radius, shape.radius);
            painter.fillPath(tile, gradient);
            break;
        }
        case IconShape::Kind::Bar:
            painter.fillRect(shape.rect, shape.colour);
            break;
        case IconShape::Kind::Dot:
            painter.setPen(Qt::NoPen);
            painter.setBrush(shape.colour);
            painter.drawEllipse(shape.rect);
            break;
        case IconShape::Kind::Ring:
            painter.setPen(QPen(shape.colour, shape.line));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(shape.rect);
            break;
        }
    }
    painter.end();
    return icon;
}

QByteArray scalableProgramIcon() {
    const int side = static_cast<int>(kGrid);
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                 "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                                 "  <title>Quibrel</title>\n")
                      .arg(side);
    for (const IconShape& shape : programIconShapes(side)) {
        const QRectF& r = shape.rect;
        switch (shape.kind) {
        case IconShape::Kind::Tile:
            svg +=
                QStringLiteral("  <defs>\n"
                               "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" "
                               "x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\">\n"
                               "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
                               "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
                               "    </linearGradient>\n"
                               "  </defs>\n")
                    .arg(svgNumber(r.top()), svgNumber(r.bottom()), colourName(shape.colour),
                         colourName(shape.colour2));
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "rx=\"%5\" fill=\"url(#tile)\"/>\n")
                       .arg(svgNumber(r.x()), svgNumber(r.y()), svgNumber(r.width()),
                            svgNumber(r.height()), svgNumber(shape.radius));
            break;
        case IconShape::Kind::Bar:
            svg += QStringLiteral(
                       "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                       .arg(svgNumber(r.x()), svgNumber(r.y()), svgNumber(r.width()),
                            svgNumber(r.height()), colourName(shape.colour));
            break;
        case IconShape::Kind::Dot:
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(svgNumber(r.center().x()), svgNumber(r.center().y()),
                            svgNumber(r.width() / 2), colourName(shape.colour));
            break;
        case IconShape::Kind::Ring:
            svg +=
                QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" "
                               "stroke=\"%4\" stroke-width=\"%5\"/>\n")
                    .arg(svgNumber(r.center().x()), svgNumber(r.center().y()),
                         svgNumber(r.width() / 2), colourName(shape.colour), svgNumber(shape.line));
            break;
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace quibrel::ui
