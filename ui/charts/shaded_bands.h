// Light bands over ranges of a chart's bottom axis, each with its name, behind the curves:
// the regimes of a sweep. The bands lie under the chart's grid; their names lie over it on a
// pale plate, so no grid line runs through a name. They are drawn from the axis range at paint
// time, so they follow zooming, scrolling and the automatic ranges, and they never touch the
// chart's series.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QString>
#include <vector>

class QChart;
class QFontMetricsF;

namespace quibrel::ui {

struct ShadedBand {
    double from; // bottom-axis values; either order
    double to;
    QColor colour; // translucent, so the chart's background shows through
    QString name;  // written in the band where it fits, across or along it, clear of the curves
};

class ShadedBands final : public QGraphicsObject {
    Q_OBJECT
  public:
    // Lies in `chart` (which owns it) above the chart's background and below its grid and
    // series. The chart's bottom axis must be linear (a QValueAxis).
    explicit ShadedBands(QChart& chart);

    // Replaces the bands, in one repaint; an empty list removes them.
    void setBands(std::vector<ShadedBand> bands);
    const std::vector<ShadedBand>& bands() const { return bands_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The item that writes the names, above the grid and below the axes and series.
    const QGraphicsItem& names() const { return *names_; }

  private:
    class Names;

    // Calls `each` with every band's shaded rectangle (chart pixels) that lies in the plot.
    template <class Each> void forEachShaded(Each each) const;
    void paintNames(QPainter& painter) const;
    // Whether a line of the chart passes through `area` (chart pixels).
    bool crossesACurve(const QRectF& area) const;
    // Where the kept runs' legend lies (chart pixels); empty without one.
    QRectF legendBox() const;
    // Where the marked temperature's name lies (chart pixels); empty without one.
    QRectF markerBox() const;
    void drawName(QPainter& painter, const QString& name, const QRectF& shaded,
                  const QFontMetricsF& metrics) const;

    QChart& chart_;
    std::vector<ShadedBand> bands_;
    QRectF plotArea_;
    QGraphicsItem* names_ = nullptr; // owned by the chart
};

} // namespace quibrel::ui
