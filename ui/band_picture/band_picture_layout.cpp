#include "ui/band_picture/band_picture_layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "results/band_picture_texts.h"
#include "ui/band_picture/band_picture_colours.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

namespace {

constexpr double kPlotTop = 26;
constexpr double kPlotBottomRoom = 22;
constexpr double kNameHeight = 14;
// Room kept between a name and any line or other name.
constexpr double kClearance = 1.5;

const QColor kConductionEdge(170, 0, 0);
const QColor kValenceEdge(0, 0, 128);
const QColor kDonor(190, 70, 0);
const QColor kAcceptor(0, 90, 190);
using namespace band_colours;

bool crosses(const QLineF& line, const QRectF& box) {
    const QRectF area = box.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    // The lines are level, upright or short slanted leaders: sampled every half pixel.
    const double length = line.length();
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int i = 0; i <= steps; ++i) {
        if (area.contains(line.pointAt(static_cast<double>(i) / steps))) {
            return true;
        }
    }
    return false;
}

class NamePlacer {
  public:
    NamePlacer(const QRectF& plot, const std::vector<PictureLine>& lines)
        : plot_(plot), lines_(lines) {}

    bool clear(const QRectF& box) const {
        if (box.top() < plot_.top() || box.bottom() > plot_.bottom() || box.left() < plot_.left() ||
            box.right() > plot_.right()) {
            return false;
        }
        const QRectF area = box.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        return std::none_of(lines_.begin(), lines_.end(),
                            [&box](const PictureLine& l) { return crosses(l.line, box); }) &&
               std::none_of(taken_.begin(), taken_.end(),
                            [&area](const QRectF& name) { return name.intersects(area); });
    }

    // The first of `wanted` that is clear, else the clear place nearest the first one up or
    // down the plot; `wanted`'s first when the plot has none.
    QRectF place(const std::vector<QRectF>& wanted) {
        QRectF chosen = wanted.front();
        const auto found = std::find_if(wanted.begin(), wanted.end(),
                                        [this](const QRectF& box) { return clear(box); });
        if (found != wanted.end()) {
            chosen = *found;
        } else {
            for (double shift = 1; shift < plot_.height(); shift += 1) {
                if (clear(wanted.front().translated(0, shift))) {
                    chosen = wanted.front().translated(0, shift);
                    break;
                }
                if (clear(wanted.front().translated(0, -shift))) {
                    chosen = wanted.front().translated(0, -shift);
                    break;
                }
            }
        }
        taken_.push_back(chosen);
        return chosen;
    }

    // Only where it fits as wanted: none otherwise.
    std::optional<QRectF> placeIfClear(const QRectF& wanted) {
        if (!clear(wanted)) {
            return std::nullopt;
        }
        taken_.push_back(wanted);
        return wanted;
    }

  private:
    QRectF plot_;
    const std::vector<PictureLine>& lines_;
    std::vector<QRectF> taken_;
};

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen drawn(colour, width, style);
    return drawn;
}

double nameWidth(const QFontMetricsF& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 4;
}

} // namespace

Panels bandPicturePanels(double width) {
    Panels panels;
    panels.carriers = {556, std::max(width - 8, 600.0)};
    return panels;
}

QRectF bandPicturePlot(double width, double height) {
    const Panels panels = bandPicturePanels(width);
    return {QPointF(panels.bands.left, kPlotTop),
            QPointF(panels.carriers.right, height - kPlotBottomRoom)};
}

BandPictureLayout layOutBandPicture(const BandPicture& picture, double width, double height,
                                    const QFontMetricsF& metrics) {
    BandPictureLayout layout;
    layout.panels = bandPicturePanels(width);
    layout.plot = bandPicturePlot(width, height);
    const Panels& panels = layout.panels;
    const QRectF& plot = layout.plot;
    const EnergyScale scale(picture.axis, plot.top(), plot.bottom());
    const double ec = scale.y(picture.conductionEdgeEv);
    const double ev = scale.y(picture.valenceEdgeEv);
    const double ef = scale.y(picture.row.fermiLevelEv);
    const double lineFrom = panels.bands.left + 12;
    const double lineTo = panels.bands.left + 48;
    const double textFrom = lineTo + 8;

    // The lines, in the order they are painted.
    auto& lines = layout.lines;
    const auto level = [](double y, double from, double to) {
        return QLineF(QPointF(from, y), QPointF(to, y));
    };
    const auto upright = [&plot](double x) {
        return QLineF(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    };
    lines.push_back({upright(panels.states.left), pen(kGuide, 1)});
    lines.push_back({upright(panels.occupancy.left), pen(kGuide, 1)});
    lines.push_back({upright(panels.occupancy.right), pen(kGuide, 1)});
    lines.push_back({upright(panels.occupancy.middle()), pen(kGuide, 1, Qt::DotLine)});
    for (const double edge : {ec, ev}) {
        lines.push_back(
            {level(edge, panels.states.left, panels.carriers.right), pen(kGuide, 1, Qt::DotLine)});
    }
    lines.push_back({level(ec, panels.bands.left, panels.bands.right), pen(kConductionEdge, 2)});
    lines.push_back({level(ev, panels.bands.left, panels.bands.right), pen(kValenceEdge, 2)});
    lines.push_back(
        {level(ef, panels.bands.left, panels.carriers.right), pen(kFermi, 1.5, Qt::DashDotLine)});
    struct Named {
        double y;
        QString text;
        QColor colour;
    };
    std::vector<Named> levels;
    for (const DopantLevel& dopant : picture.levels) {
        const double y = scale.y(dopant.energyEv);
        const QColor colour = dopant.kind == DopantKind::Donor ? kDonor : kAcceptor;
        lines.push_back({level(y, lineFrom, lineTo), pen(colour, 2, Qt::DashLine)});
        levels.push_back({y, qtText(levelLabelText(dopant)), colour});
    }

    // The names, the most constrained first: each keeps off every line and the names before it.
    NamePlacer placer(plot, lines);
    auto& labels = layout.labels;
    const auto name = [&labels](const QString& text, const QRectF& box, const QColor& colour,
                                bool backed) {
        labels.push_back({text, box, colour, backed, QLineF(), QPen()});
    };
    const auto edgeName = [&](const QString& text, double y, bool aboveFirst,
                              const QColor& colour) {
        const double w = nameWidth(metrics, text);
        const QRectF above(panels.bands.left + 4, y - 2 - kNameHeight, w, kNameHeight);
        const QRectF below(panels.bands.left + 4, y + 2, w, kNameHeight);
        name(text, placer.place(aboveFirst ? std::vector{above, below} : std::vector{below, above}),
             colour, false);
    };
    edgeName(QStringLiteral("Ec"), ec, true, kConductionEdge);
    edgeName(QStringLiteral("Ev"), ev, false, kValenceEdge);

    // The carriers' names in the gap beside their band edge, where only EF may pass.
    const auto carrierName = [&](bool electrons, double density, double edge, const QColor& c) {
        const QString text = qtText(carrierLabelText(electrons, density));
        const QRectF wanted(panels.carriers.left + 4, electrons ? edge + 3 : edge - 3 - kNameHeight,
                            nameWidth(metrics, text), kNameHeight);
        name(text, placer.place({wanted}), c, true);
    };
    if (!picture.electrons.distribution.empty()) {
        carrierName(true, picture.row.electrons,
                    scale.y(picture.electrons.distribution.front().energyEv), kElectrons);
    }
    if (!picture.holes.distribution.empty()) {
        carrierName(false, picture.row.holes, scale.y(picture.holes.distribution.front().energyEv),
                    kHoles);
    }

    // The levels' names top to bottom beside their lines, joined to them when moved away.
    std::sort(levels.begin(), levels.end(),
              [](const Named& a, const Named& b) { return a.y < b.y; });
    for (const Named& named : levels) {
        const QRectF wanted(textFrom, named.y - kNameHeight / 2, nameWidth(metrics, named.text),
                            kNameHeight);
        const QRectF box = placer.place({wanted});
        labels.push_back({named.text, box, named.colour, true, QLineF(), QPen()});
        if (std::fabs(box.center().y() - named.y) > 1) {
            labels.back().leader =
                QLineF(QPointF(lineTo, named.y), QPointF(textFrom - 2, box.center().y()));
            labels.back().leaderPen = pen(named.colour, 1);
        }
    }

    // "EF" at the right end of the bands on the side with more room before a band edge, else
    // on the other side, else beside f = 1/2.
    const double efWidth = nameWidth(metrics, QStringLiteral("EF"));
    const bool above = ef - ec >= ev - ef;
    const QRectF over(panels.bands.right - 2 - efWidth, ef - 2 - kNameHeight, efWidth, kNameHeight);
    const QRectF under(panels.bands.right - 2 - efWidth, ef + 2, efWidth, kNameHeight);
    const QRectF half(panels.occupancy.middle() + 4, ef - 2 - kNameHeight, efWidth, kNameHeight);
    name(QStringLiteral("EF"), placer.place({above ? over : under, above ? under : over, half}),
         kFermi, false);

    // The bands' names in the middle of their regions, where they fit clear of everything.
    const auto bandName = [&](const QString& text, double from, double to) {
        const double w = nameWidth(metrics, text);
        const double middle = (std::max(from, plot.top()) + std::min(to, plot.bottom())) / 2;
        const QRectF wanted(panels.bands.middle() - w / 2, middle - kNameHeight / 2, w,
                            kNameHeight);
        for (const double shift : {0.0, -0.25, 0.25}) {
            if (const auto box =
                    placer.placeIfClear(wanted.translated(shift * panels.bands.width(), 0))) {
                name(text, *box, Qt::black, false);
                return;
            }
        }
    };
    bandName(QCoreApplication::translate("BandPicture", "伝導帯"), plot.top(), ec);
    bandName(QCoreApplication::translate("BandPicture", "価電子帯"), ev, plot.bottom());
    return layout;
}

} // namespace quibrel::ui
