// The names of the kept runs on a chart: a small box in the corner of the plot that the lines
// cross least, each run with a stretch of its line and its name. The designed charts have no
// legend; this one is there only while runs are kept.
#pragma once

#include <QGraphicsObject>
#include <QPen>
#include <QString>
#include <vector>

class QChart;

namespace quibrel::ui {

struct LegendEntry {
    QString name;
    QPen pen; // as the run's lines are drawn
};

class ComparisonLegend final : public QGraphicsObject {
    Q_OBJECT
  public:
    // Lies in `chart` (which owns it) above the series and axes; hidden while it has no entries.
    explicit ComparisonLegend(QChart& chart);

    // Replaces the entries, top to bottom; an empty list hides the box.
    void setEntries(std::vector<LegendEntry> entries);
    const std::vector<LegendEntry>& entries() const { return entries_; }
    // Where the box lies now (chart pixels), chosen afresh when the lines, the ranges or the
    // plot have changed; empty without entries.
    QRectF box();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    void invalidate();
    // Watches every line of the chart for new points: they may now cross the box.
    void watchLines();

    QChart& chart_;
    std::vector<LegendEntry> entries_;
    QRectF plotArea_;
    QRectF box_;
    bool placed_ = false;
};

} // namespace quibrel::ui
