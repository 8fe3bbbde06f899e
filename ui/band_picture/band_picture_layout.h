// Where the band picture puts its lines and its names, worked out before anything is painted:
// the straight lines (band edges, Fermi level, dopant levels, guides) and every name placed
// clear of them and of each other. The view paints exactly these.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QVector>
#include <vector>

#include "analysis/band_picture.h"

namespace quibrel::ui {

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

// Energies [eV] to pixel rows of the plot, along the picture's axis.
class EnergyScale {
  public:
    EnergyScale(const EnergyAxis& axis, double top, double bottom)
        : axis_(axis), top_(top), bottom_(bottom) {}
    double y(double energyEv) const {
        return bottom_ - axis_.heightOf(energyEv) * (bottom_ - top_);
    }
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    const EnergyAxis& axis() const { return axis_; }

  private:
    EnergyAxis axis_;
    double top_;
    double bottom_;
};

struct PictureLine {
    QLineF line;
    QPen pen;
};

struct PictureLabel {
    QString text;
    QRectF box;    // the text lies inside, 2 pixels from its left
    QColor colour; // of the text
    bool backed;   // on a white ground of its own
    QLineF leader; // to the line it names when moved away from it; null otherwise
    QPen leaderPen;
};

struct BandPictureLayout {
    Panels panels;
    QRectF plot;
    std::vector<PictureLine> lines;
    std::vector<PictureLabel> labels;
};

// The plot of a view `width` by `height` pixels.
Panels bandPicturePanels(double width);
QRectF bandPicturePlot(double width, double height);

// The lines and names of `picture` in a view `width` by `height` pixels whose names are
// written in the font `metrics` measures.
BandPictureLayout layOutBandPicture(const BandPicture& picture, double width, double height,
                                    const QFontMetricsF& metrics);

} // namespace quibrel::ui
