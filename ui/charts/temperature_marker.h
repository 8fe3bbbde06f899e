// A thin upright line across a chart at one temperature, named with it: where the band picture
// stands on the charts. Drawn from the bottom axis' range at paint time, so it follows zooming,
// scrolling and the automatic ranges; it never touches the chart's series.
#pragma once

#include <QGraphicsObject>
#include <QLineF>
#include <QString>
#include <optional>

class QChart;

namespace quibrel::ui {

class TemperatureMarker final : public QGraphicsObject {
    Q_OBJECT
  public:
    // Lies in `chart` (which owns it) above the grid and below the series; hidden until marked.
    // The chart's bottom axis must be linear (a QValueAxis).
    explicit TemperatureMarker(QChart& chart);

    // Marks `x` (a value of the bottom axis: T, or 1000/T) named `name`; none hides the line.
    void mark(std::optional<double> x, const QString& name);
    std::optional<double> marked() const { return x_; }
    // Where the line is drawn now (chart pixels); null when hidden or outside the plot.
    QLineF line() const;
    // Where its name is drawn now, at the top of the plot (chart pixels); empty without a line.
    QRectF nameBox() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QChart& chart_;
    std::optional<double> x_;
    QString name_;
    QRectF plotArea_;
};

} // namespace quibrel::ui
