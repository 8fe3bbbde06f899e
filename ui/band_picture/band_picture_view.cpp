#include "ui/band_picture/band_picture_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "results/band_picture_texts.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {

constexpr double kPlotTop = 26;
constexpr double kPlotBottomRoom = 22;
constexpr double kAxisX = 50;
constexpr double kLabelSpacing = 14;

struct Panel {
    double left;
    double right;
    double width() const { return right - left; }
    double middle() const { return (left + right) / 2; }
};

// From the left: the bands, g(E), f(E), then n(E) and p(E); the last takes what is left.
struct Panels {
    Panel bands{54, 300};
    Panel states{312, 402};
    Panel occupancy{414, 544};
    Panel carriers;
};

Panels panelsFor(double width) {
    Panels panels;
    panels.carriers = {556, std::max(width - 8, 600.0)};
    return panels;
}

const QColor kConductionFill(255, 228, 228);
const QColor kValenceFill(226, 232, 255);
const QColor kConductionEdge(170, 0, 0);
const QColor kValenceEdge(0, 0, 128);
const QColor kFermi(0, 110, 0);
const QColor kDonor(190, 70, 0);
const QColor kAcceptor(0, 90, 190);
// The charts' colours for n and p.
const QColor kElectrons(255, 0, 0);
const QColor kHoles(0, 0, 128);
const QColor kGuide(150, 150, 150);
const QColor kStatesFill(225, 225, 225);

// Energies [eV] to pixel rows of the plot.
class EnergyScale {
  public:
    EnergyScale(const EnergyRange& range, double top, double bottom)
        : range_(range), top_(top), bottom_(bottom) {}
    double y(double energyEv) const {
        return bottom_ -
               (energyEv - range_.bottomEv) / (range_.topEv - range_.bottomEv) * (bottom_ - top_);
    }
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    const EnergyRange& range() const { return range_; }

  private:
    EnergyRange range_;
    double top_;
    double bottom_;
};

// The largest of 0.05, 0.1, 0.2, 0.25, 0.5, 1 eV that still gives ticks 28 pixels apart or
// more.
double tickStep(const EnergyScale& scale) {
    const double pixelsPerEv =
        (scale.bottom() - scale.top()) / (scale.range().topEv - scale.range().bottomEv);
    for (const double step : {0.05, 0.1, 0.2, 0.25, 0.5, 1.0}) {
        if (step * pixelsPerEv >= 28) {
            return step;
        }
    }
    return 2.0;
}

void drawEnergyAxis(QPainter& painter, const EnergyScale& scale) {
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(kAxisX, scale.top()), QPointF(kAxisX, scale.bottom()));
    const double step = tickStep(scale);
    // Enough decimals for every tick of the step: 0.25 and 0.05 need two.
    const int decimals = step == 0.25 || step == 0.05 ? 2 : step < 1 ? 1 : 0;
    const QFontMetricsF metrics(painter.font());
    for (double e = std::ceil(scale.range().bottomEv / step) * step; e <= scale.range().topEv;
         e += step) {
        const double y = scale.y(e);
        painter.drawLine(QPointF(kAxisX - 4, y), QPointF(kAxisX, y));
        // Stepping in floating point lands near 0 at -1e-17: it reads 0.
        const QString text = QString::number(std::fabs(e) < 1e-9 ? 0.0 : e, 'f', decimals);
        painter.drawText(QRectF(0, y - 8, kAxisX - 6, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawText(QRectF(4, 4, 60, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("E [eV]"));
}

void drawTitles(QPainter& painter, const Panels& panels) {
    const std::pair<Panel, QString> titles[] = {
        {panels.bands, QStringLiteral("エネルギー帯")},
        {panels.states, QStringLiteral("状態密度 g(E)")},
        {panels.occupancy, QStringLiteral("占有確率 f(E)")},
        {panels.carriers, QStringLiteral("キャリア分布 n(E), p(E)")},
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
    painter.setPen(Qt::black);
    if (ec - scale.top() >= 18) {
        painter.drawText(QRectF(panel.left, scale.top(), panel.width(), ec - scale.top()),
                         Qt::AlignCenter, QStringLiteral("伝導帯"));
    }
    if (scale.bottom() - ev >= 18) {
        painter.drawText(QRectF(panel.left, ev, panel.width(), scale.bottom() - ev),
                         Qt::AlignCenter, QStringLiteral("価電子帯"));
    }
    painter.setPen(QPen(kConductionEdge, 2));
    painter.drawLine(QPointF(panel.left, ec), QPointF(panel.right, ec));
    painter.drawText(QRectF(panel.left + 4, ec - 17, 40, 15), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Ec"));
    painter.setPen(QPen(kValenceEdge, 2));
    painter.drawLine(QPointF(panel.left, ev), QPointF(panel.right, ev));
    painter.drawText(QRectF(panel.left + 4, ev + 2, 40, 15), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Ev"));
}

// The dopant levels as short dashed lines, each named with its ionised fraction; names that
// would overlap are moved apart and joined to their lines. Gives where the names went.
std::vector<QRectF> drawLevels(QPainter& painter, const BandPicture& picture,
                               const EnergyScale& scale, const Panel& panel) {
    struct Named {
        double lineY;
        double labelY;
        QString text;
        QColor colour;
    };
    std::vector<Named> named;
    for (const DopantLevel& level : picture.levels) {
        const double y = scale.y(level.energyEv);
        named.push_back({y, y, qtText(levelLabelText(level)),
                         level.kind == DopantKind::Donor ? kDonor : kAcceptor});
    }
    std::sort(named.begin(), named.end(),
              [](const Named& a, const Named& b) { return a.lineY < b.lineY; });
    for (std::size_t i = 1; i < named.size(); ++i) {
        named[i].labelY = std::max(named[i].labelY, named[i - 1].labelY + kLabelSpacing);
    }
    // Pushed below the plot: back up from its foot.
    for (std::size_t i = named.size(); i-- > 0;) {
        const double floor =
            i + 1 < named.size() ? named[i + 1].labelY - kLabelSpacing : scale.bottom() - 8;
        named[i].labelY = std::min(named[i].labelY, floor);
    }
    const double lineFrom = panel.left + 12;
    const double lineTo = panel.left + 48;
    const double textFrom = lineTo + 8;
    const QFontMetricsF metrics(painter.font());
    std::vector<QRectF> names;
    for (const Named& level : named) {
        QPen dashed(level.colour, 2, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(lineFrom, level.lineY), QPointF(lineTo, level.lineY));
        painter.setPen(QPen(level.colour, 1));
        if (std::fabs(level.labelY - level.lineY) > 1) {
            painter.drawLine(QPointF(lineTo, level.lineY), QPointF(textFrom - 2, level.labelY));
        }
        const QRectF box(textFrom, level.labelY - 7, metrics.horizontalAdvance(level.text) + 4, 14);
        painter.fillRect(box, QColor(255, 255, 255, 200));
        painter.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, level.text);
        names.push_back(box);
    }
    return names;
}

// The Fermi level across every panel.
void drawFermiLevel(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                    const Panels& panels) {
    const double y = scale.y(picture.row.fermiLevel);
    painter.setPen(QPen(kFermi, 1.5, Qt::DashDotLine));
    painter.drawLine(QPointF(panels.bands.left, y), QPointF(panels.carriers.right, y));
}

// "EF" at the right end of the bands, on the side with more room before a band edge, else on
// the other side, else beside f = 1/2 where f(E) leaves room: wherever no level's name is.
void drawFermiName(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                   const Panels& panels, const std::vector<QRectF>& levelNames) {
    const double y = scale.y(picture.row.fermiLevel);
    const bool above = y - scale.y(picture.conductionEdgeEv) >= scale.y(picture.valenceEdgeEv) - y;
    const QRectF over(panels.bands.right - 24, y - 16, 22, 15);
    const QRectF under(panels.bands.right - 24, y + 1, 22, 15);
    const QRectF places[] = {above ? over : under, above ? under : over,
                             QRectF(panels.occupancy.middle() + 4, y - 16, 22, 15)};
    const auto free = [&levelNames](const QRectF& place) {
        return std::none_of(levelNames.begin(), levelNames.end(),
                            [&place](const QRectF& name) { return name.intersects(place); });
    };
    const QRectF* const chosen = std::find_if(std::begin(places), std::end(places) - 1, free);
    painter.setPen(kFermi);
    painter.drawText(*chosen, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("EF"));
}

// The band edges carried across the panels beside the bands, as guides.
void drawEdgeGuides(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                    const Panels& panels) {
    painter.setPen(QPen(kGuide, 1, Qt::DotLine));
    for (const double edge : {picture.conductionEdgeEv, picture.valenceEdgeEv}) {
        const double y = scale.y(edge);
        painter.drawLine(QPointF(panels.states.left, y), QPointF(panels.carriers.right, y));
    }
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
    painter.setPen(QPen(kGuide, 1));
    painter.drawLine(QPointF(panel.left, scale.top()), QPointF(panel.left, scale.bottom()));
    for (const BandCarriers* band : {&picture.electrons, &picture.holes}) {
        painter.setPen(QPen(QColor(90, 90, 90), 1.2));
        painter.setBrush(kStatesFill);
        painter.drawPolygon(filledCurve(band->densityOfStates, scale, panel));
    }
    painter.setBrush(Qt::NoBrush);
}

void drawOccupancy(QPainter& painter, const BandPicture& picture, const EnergyScale& scale,
                   const Panel& panel) {
    painter.setPen(QPen(kGuide, 1));
    painter.drawLine(QPointF(panel.left, scale.top()), QPointF(panel.left, scale.bottom()));
    painter.drawLine(QPointF(panel.right, scale.top()), QPointF(panel.right, scale.bottom()));
    painter.setPen(QPen(kGuide, 1, Qt::DotLine));
    painter.drawLine(QPointF(panel.middle(), scale.top()), QPointF(panel.middle(), scale.bottom()));
    painter.setPen(Qt::black);
    const std::pair<double, QString> ticks[] = {
        {panel.left, QStringLiteral("0")},
        {panel.middle(), QStringLiteral("0.5")},
        {panel.right, QStringLiteral("1")},
    };
    for (const auto& [x, text] : ticks) {
        painter.drawText(QRectF(x - 20, scale.bottom() + 3, 40, 16), Qt::AlignCenter, text);
    }
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(picture.occupancy.size()));
    for (const EnergySample& s : picture.occupancy) {
        curve.append(QPointF(panel.left + panel.width() * s.value, scale.y(s.energyEv)));
    }
    painter.setPen(QPen(kFermi, 1.6));
    painter.drawPolyline(curve);
}

// One band's carriers, filled when the row holds any, and named with their density in the gap
// beside their band edge, where nothing else is drawn but the Fermi level.
void drawBandCarriers(QPainter& painter, const BandCarriers& carriers, double density,
                      const EnergyScale& scale, const Panel& panel, const QColor& colour,
                      bool electrons) {
    if (carriers.distribution.empty()) {
        return;
    }
    if (density > 0.0) {
        QColor fill = colour;
        fill.setAlpha(90);
        painter.setPen(QPen(colour, 1.2));
        painter.setBrush(fill);
        painter.drawPolygon(filledCurve(carriers.distribution, scale, panel));
        painter.setBrush(Qt::NoBrush);
    }
    const double edge = scale.y(carriers.distribution.front().energyEv);
    const QString name = qtText(carrierLabelText(electrons, density));
    const QFontMetricsF metrics(painter.font());
    const QRectF box(panel.left + 4, electrons ? edge + 3 : edge - 17,
                     metrics.horizontalAdvance(name) + 4, 14);
    painter.fillRect(box, QColor(255, 255, 255, 200));
    painter.setPen(colour);
    painter.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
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
    return std::max(2, 2 * (height() - static_cast<int>(kPlotTop + kPlotBottomRoom)));
}

void BandPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(kGuide, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(pixelFont(kGothic, 12));
    if (!picture_) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rect()).adjusted(60, 40, -60, -40),
                         Qt::AlignCenter | Qt::TextWordWrap, hint_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const BandPicture& picture = *picture_;
    const Panels panels = panelsFor(width());
    const EnergyScale scale(picture.range, kPlotTop, height() - kPlotBottomRoom);
    drawTitles(painter, panels);
    drawEnergyAxis(painter, scale);

    const QRectF plot(panels.bands.left, scale.top(), panels.carriers.right - panels.bands.left,
                      scale.bottom() - scale.top());
    painter.save();
    painter.setClipRect(plot);
    drawBandRegions(painter, picture, scale, panels.bands);
    drawEdgeGuides(painter, picture, scale, panels);
    drawStates(painter, picture, scale, panels.states);
    drawFermiLevel(painter, picture, scale, panels);
    drawBandCarriers(painter, picture.electrons, picture.row.electrons, scale, panels.carriers,
                     kElectrons, true);
    drawBandCarriers(painter, picture.holes, picture.row.holes, scale, panels.carriers, kHoles,
                     false);
    const std::vector<QRectF> levelNames = drawLevels(painter, picture, scale, panels.bands);
    drawFermiName(painter, picture, scale, panels, levelNames);
    painter.restore();
    drawOccupancy(painter, picture, scale, panels.occupancy);
}

} // namespace quibrel::ui
