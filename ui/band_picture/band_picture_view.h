// The energy-band picture of one temperature, painted: the bands with the Fermi level and the
// dopant levels, then beside the shared energy axis the density of states g(E), the occupancy
// f(E) and the carriers n(E) and p(E). Painted from plain numbers in well under a millisecond,
// so stepping through a sweep's temperatures redraws at once.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

#include "analysis/band_picture.h"
#include "ui/band_picture/band_picture_layout.h"

namespace quibrel::ui {

class BandPictureView final : public QWidget {
    Q_OBJECT
  public:
    // objectName BandPicture; shows `hint` until a picture is given.
    BandPictureView(const QString& hint, QWidget* parent);

    // Paints `picture` from the next paint on.
    void showPicture(BandPicture picture);
    // Back to the hint.
    void clear();
    const std::optional<BandPicture>& picture() const { return picture_; }

    // Energies f(E) is worth sampling at for the present height: two per pixel of the plot.
    int occupancySamples() const;
    // The height of the plot the energies are drawn over [pixels].
    double plotHeight() const;
    // The lines and names as the next paint draws them; none without a picture.
    std::optional<BandPictureLayout> layout() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static QFont nameFont();

    std::optional<BandPicture> picture_;
    QString hint_;
};

} // namespace quibrel::ui
