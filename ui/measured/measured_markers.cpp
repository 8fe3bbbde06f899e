#include "ui/measured/measured_markers.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quibrel::ui {

namespace {

const QString kMarkerPrefix = QStringLiteral("MeasuredMarkers");

QString markerName(MarkedQuantity quantity) {
    switch (quantity) {
    case MarkedQuantity::Electrons:
        return QCoreApplication::translate("MeasuredMarkers", "測定値 n");
    case MarkedQuantity::Holes:
        return QCoreApplication::translate("MeasuredMarkers", "測定値 p");
    case MarkedQuantity::Resistivity:
        return QCoreApplication::translate("MeasuredMarkers", "測定値 ρ");
    default:
        break;
    }
    return QCoreApplication::translate("MeasuredMarkers", "測定値 |R_H|");
}

QColor markerColour(MarkedQuantity quantity) {
    switch (quantity) {
    case MarkedQuantity::Electrons:
        return QColor(200, 0, 0);
    case MarkedQuantity::Holes:
        return QColor(0, 0, 160);
    default:
        return QColor(20, 20, 20);
    }
}

const MeasuredColumn* measuredColumnOf(const MeasuredTable& table, MeasuredQuantity quantity) {
    const auto found =
        std::find_if(table.columns.begin(), table.columns.end(),
                     [&](const MeasuredColumn& c) { return c.quantity == quantity; });
    return found != table.columns.end() ? &*found : nullptr;
}

// Widens `axis` so that [low, high] lies inside it; a logarithmic axis by whole decades.
void widenToInclude(QAbstractAxis* axis, double low, double high) {
    if (auto* const log = qobject_cast<QLogValueAxis*>(axis)) {
        const double min = std::min(log->min(), std::pow(10.0, std::floor(std::log10(low))));
        const double max = std::max(log->max(), std::pow(10.0, std::ceil(std::log10(high))));
        log->setRange(min, max);
    } else if (auto* const value = qobject_cast<QValueAxis*>(axis)) {
        value->setRange(std::min(value->min(), low), std::max(value->max(), high));
    }
}

} // namespace

std::vector<std::pair<double, double>> markedPoints(const MeasuredTable& table,
                                                    MarkedQuantity quantity, bool inverse) {
    const MeasuredColumn* column = nullptr;
    bool reciprocal = false;
    bool magnitude = false;
    switch (quantity) {
    case MarkedQuantity::Electrons:
        column = measuredColumnOf(table, MeasuredQuantity::Electrons);
        break;
    case MarkedQuantity::Holes:
        column = measuredColumnOf(table, MeasuredQuantity::Holes);
        break;
    case MarkedQuantity::Resistivity:
        column = measuredColumnOf(table, MeasuredQuantity::Resistivity);
        if (column == nullptr) {
            column = measuredColumnOf(table, MeasuredQuantity::Conductivity);
            reciprocal = true;
        }
        break;
    case MarkedQuantity::HallMagnitude:
        column = measuredColumnOf(table, MeasuredQuantity::Hall);
        magnitude = true;
        break;
    default:
        break;
    }
    std::vector<std::pair<double, double>> points;
    if (column == nullptr) {
        return points;
    }
    for (std::size_t i = 0; i < table.temperatures.size(); ++i) {
        const double t = table.temperatures[i];
        double y = column->values[i];
        y = reciprocal ? 1.0 / y : magnitude ? std::fabs(y) : y;
        if (y > 0 && std::isfinite(y)) {
            points.emplace_back(inverse ? 1000.0 / t : t, y);
        }
    }
    return points;
}

MarkedChart markedChartOf(QChartView& view) {
    const ChartRow& row = chartRow(view.objectName().toStdString());
    MarkedChart marked{&view, {}, row.temperature == TemperatureAxis::InverseKelvin};
    for (const ChartLine& line : row.shownLines()) {
        const ChartQuantity quantity = line.quantity;
        if (quantity == ChartQuantity::Electrons || quantity == ChartQuantity::Holes ||
            quantity == ChartQuantity::Resistivity || quantity == ChartQuantity::HallMagnitude) {
            marked.quantities.push_back(quantity);
        }
    }
    return marked;
}

MeasuredMarkers::MeasuredMarkers(std::vector<MarkedChart> charts, MeasuredData& data)
    : charts_(std::move(charts)), data_(data) {
    data.watch(*this);
}

void MeasuredMarkers::measuredDataChanged(const MeasuredData&) {
    for (const MarkedChart& chart : charts_) {
        draw(chart);
    }
}

void MeasuredMarkers::redraw(QChartView* view) {
    for (const MarkedChart& chart : charts_) {
        if (chart.view == view) {
            draw(chart);
        }
    }
}

void MeasuredMarkers::draw(const MarkedChart& marked) {
    QChart& chart = *marked.view->chart();
    for (QAbstractSeries* const series : chart.series()) {
        if (series->objectName().startsWith(kMarkerPrefix)) {
            chart.removeSeries(series);
            delete series;
        }
    }
    const MeasuredTable* const table = data_.table();
    if (table == nullptr) {
        return;
    }
    const QList<QAbstractAxis*> horizontal = chart.axes(Qt::Horizontal);
    const QList<QAbstractAxis*> vertical = chart.axes(Qt::Vertical);
    if (horizontal.isEmpty() || vertical.isEmpty()) {
        return;
    }
    for (const MarkedQuantity quantity : marked.quantities) {
        const auto points = markedPoints(*table, quantity, marked.inverseTemperature);
        if (points.empty()) {
            continue;
        }
        auto* const series = new QScatterSeries;
        series->setObjectName(kMarkerPrefix + QString::number(static_cast<int>(quantity)));
        series->setName(markerName(quantity));
        series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        series->setMarkerSize(7.0);
        series->setColor(Qt::white);
        series->setBorderColor(markerColour(quantity));
        series->setPen(QPen(markerColour(quantity), 1.5));
        double xLow = std::numeric_limits<double>::max();
        double xHigh = -xLow;
        double yLow = xLow;
        double yHigh = -xLow;
        for (const auto& [x, y] : points) {
            series->append(x, y);
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
            yLow = std::min(yLow, y);
            yHigh = std::max(yHigh, y);
        }
        chart.addSeries(series);
        series->attachAxis(horizontal.first());
        series->attachAxis(vertical.first());
        widenToInclude(horizontal.first(), xLow, xHigh);
        widenToInclude(vertical.first(), yLow, yHigh);
    }
}

} // namespace quibrel::ui
