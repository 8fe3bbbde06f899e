#include "ui/band_picture/band_picture_view.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/band_picture/band_picture_colours.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

const QColor kConductionFill(255, 228, 228);
const QColor kValenceFill(226, 232, 255);
const QColor kBreakFill(238, 238, 238);
using namespace band_colours;
const QColor kStatesFill(225, 225, 225);
constexpr double kAxisX = 50;
constexpr double kTickPitch = 28;

// The smallest of 1, 2, 2.5 and 5 times a power of ten [eV] that still gives ticks
// `kTickPitch` pixels apart at `pixelsPerEv`, with the decimals its multiples need.
std::pair<double, int> tickStep(double pixelsPerEv) {
    for (int power = -4; power <= 1; ++power) {
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double step = mantissa * std::pow(10.0, power);
            if (step * pixelsPerEv >= kTickPitch) {
                const int decimals = std::max(0, -power) + (mantissa == 2.5 ? 1 : 0);
                return {step, decimals};
            }
        }
    }
    return {100.0, 0};
}

// Ticks on every stretch drawn to scale, all with one step; a break shows as a gap in the axis
// with two slanted strokes, and as a light band across the plot.
void drawEnergyAxis(QPainter& painter, const EnergyScale& scale, const QRectF& plot) {
    const std::vector<EnergyPiece>& pieces = scale.axis().pieces();
    const auto unbroken = std::find_if(pieces.begin(), pieces.end(),
                                       [](const EnergyPiece& p) { return !p.compressed; });
    const double pixelsPerEv = (scale.y(unbroken->bottomEv) - scale.y(unbroken->topEv)) /
                               (unbroken->topEv - unbroken->bottomEv);
    const auto [step, decimals] = tickStep(pixelsPerEv);
    painter.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const EnergyPiece& piece = pieces[i];
        const double low = scale.y(piece.bottomEv);
        const double high = scale.y(piece.topEv);
        if (piece.compressed) {
            painter.fillRect(QRectF(plot.left(), high, plot.width(), low - high), kBreakFill);
            for (const double y : {low - 3, high + 3}) {
                painter.drawLine(QPointF(kAxisX - 5, y + 2), QPointF(kAxisX + 5, y - 2));
            }
            continue;
        }
        painter.drawLine(QPointF(kAxisX, high), QPointF(kAxisX, low));
        // Ticks next to a break keep half a label's height from it.
        const double from = i > 0 ? low - 8 : low + 0.5;
        const double to = i + 1 < pieces.size() ? high + 8 : high - 0.5;
        const long first = std::lround(std::ceil(piece.bottomEv / step));
        const long last = std::lround(std::floor(piece.topEv / step));
        for (long k = first; k <= last; ++k) {
            const double e = static_cast<double>(k) * step;
            const double y = scale.y(e);
            if (y > from || y < to) {
                continue;
            }
            painter.drawLine(QPointF(kAxisX - 4, y), QPointF(kAxisX, y));
            const QString text = QString::number(k == 0 ? 0.0 : e, 'f', decimals);
            painter.drawText(QRectF(0, y - 8, kAxisX - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                             text);
        }
    }
    painter.drawText(QRectF(4, 4, 60, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("E [eV]"));
}

void drawTitles(QPainter& painter, const Panels& panels) {
    const std::pair<Panel, QString> titles[] = {
        {panels.bands, QCoreApplication::translate("BandPicture", "エネルギー帯")},
        {panels.states, QCoreApplication::translate("BandPicture", "状態密度 g(E)")},
        {panels.occupancy, QCoreApplication::translate("BandPicture", "占有確率 f(E)")},
        {panels.carriers, QCoreApplication::translate("BandPicture", "キャリア分布 n(E), p(E)")},
    };
    painter.setPen(Qt::black);
    for (const auto& [panel, title] : titles) {
        painter.drawText(QRectF(panel.left - 6, 4, panel.width() + 12, 18), Qt::AlignCenter, title);
    }
}

void drawBandRegions(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                     const Panel& panel) {
    const double ec = scale.y(picture.conductionEdgeEv);
    const double ev = scale.y(picture.valenceEdgeEv);
    painter.fillRect(QRectF(panel.left, scale.top(), panel.width(), ec - scale.top()),
                     kConductionFill);
    painter.fillRect(QRectF(panel.left, ev, panel.width(), scale.bottom() - ev), kValenceFill);
}

QPolygonF filledCurve(const std::vector<EnergySample>& samples, const EnergyScale& scale,
                      const Panel& panel) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(samples.size()) + 2);
    if (samples.empty()) {
        return polygon;
    }
    polygon.append(QPointF(panel.left, scale.y(samples.front().energyEv)));
    for (const EnergySample& s : samples) {
        polygon.append(QPointF(panel.left + panel.width() * s.value, scale.y(s.energyEv)));
    }
    polygon.append(QPointF(panel.left, scale.y(samples.back().energyEv)));
    return polygon;
}

void drawStates(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                const Panel& panel) {
    for (const BandCarriers* band : {&picture.electrons, &picture.holes}) {
        painter.setPen(QPen(QColor(90, 90, 90), 1.2));
        painter.setBrush(kStatesFill);
        painter.drawPolygon(filledCurve(band->densityOfStates, scale, panel));
    }
    painter.setBrush(Qt::NoBrush);
}

void drawOccupancy(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                   const Panel& panel) {
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(picture.occupancy.size()));
    for (const EnergySample& s : picture.occupancy) {
        curve.append(QPointF(panel.left + panel.width() * s.value, scale.y(s.energyEv)));
    }
    painter.setPen(QPen(kFermi, 1.6));
    painter.drawPolyline(curve);
}

void drawOccupancyTicks(QPainter& painter, const EnergyScale& scale, const Panel& panel) {
    painter.setPen(Qt::black);
    const std::pair<double, QString> ticks[] = {
        {panel.left, QStringLiteral("0")},
        {panel.middle(), QStringLiteral("0.5")},
        {panel.right, QStringLiteral("1")},
    };
    for (const auto& [x, text] : ticks) {
        painter.drawText(QRectF(x - 20, scale.bottom() + 3, 40, 16), Qt::AlignCenter, text);
    }
}

// One band's carriers, filled when the row holds any.
void drawBandCarriers(QPainter& painter, const BandCarriers& carriers, double density,
                      const EnergyScale& scale, const Panel& panel, const QColor& colour) {
    if (carriers.distribution.empty() || !(density > 0.0)) {
        return;
    }
    QColor fill = colour;
    fill.setAlpha(90);
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(fill);
    painter.drawPolygon(filledCurve(carriers.distribution, scale, panel));
    painter.setBrush(Qt::NoBrush);
}

void drawNames(QPainter& painter, const std::vector<PictureLabel>& labels) {
    for (const PictureLabel& label : labels) {
        if (!label.leader.isNull()) {
            painter.setPen(label.leaderPen);
            painter.drawLine(label.leader);
        }
        if (label.backed) {
            painter.fillRect(label.box, QColor(255, 255, 255, 200));
        }
        painter.setPen(label.colour);
        painter.drawText(label.box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         label.text);
    }
}

} // namespace

BandPictureView::BandPictureView(const QString& hint, QWidget* parent)
    : QWidget(parent), hint_(hint) {
    setObjectName(QStringLiteral("BandPicture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BandPictureView::showPicture(BandPicture picture) {
    picture_ = std::move(picture);
    update();
}

void BandPictureView::clear() {
    picture_.reset();
    update();
}

int BandPictureView::occupancySamples() const {
    return std::max(2, 2 * static_cast<int>(plotHeight()));
}

double BandPictureView::plotHeight() const {
    return bandPicturePlot(width(), height()).height();
}

std::optional<BandPictureLayout> BandPictureView::layout() const {
    if (!picture_) {
        return std::nullopt;
    }
    return layOutBandPicture(*picture_, width(), height(), QFontMetricsF(nameFont()));
}

QFont BandPictureView::nameFont() {
    return pixelFont(kGothic, 12);
}

void BandPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(kGuide, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(nameFont());
    if (!picture_) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rect()).adjusted(60, 40, -60, -40),
                         Qt::AlignCenter | Qt::TextWordWrap, hint_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const BandPicture& picture = *picture_;
    const BandPictureLayout drawn = *layout();
    const Panels& panels = drawn.panels;
    const EnergyScale scale(picture.axis, drawn.plot.top(), drawn.plot.bottom());
    drawTitles(painter, panels);

    painter.save();
    painter.setClipRect(drawn.plot);
    drawBandRegions(painter, picture, scale, panels.bands);
    painter.restore();
    drawEnergyAxis(painter, scale, drawn.plot);
    painter.save();
    painter.setClipRect(drawn.plot);
    drawStates(painter, picture, scale, panels.states);
    for (const PictureLine& line : drawn.lines) {
        painter.setPen(line.pen);
        painter.drawLine(line.line);
    }
    drawBandCarriers(painter, picture.electrons, picture.row.electrons, scale, panels.carriers,
                     kElectrons);
    drawBandCarriers(painter, picture.holes, picture.row.holes, scale, panels.carriers, kHoles);
    drawOccupancy(painter, picture, scale, panels.occupancy);
    drawNames(painter, drawn.labels);
    painter.restore();
    drawOccupancyTicks(painter, scale, panels.occupancy);
}

} // namespace quibrel::ui
