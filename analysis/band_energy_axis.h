// The energy axis of a band picture: where each energy goes up the plot. At low temperature
// everything worth seeing lies within a few kT of the band edges, the dopant levels and the
// Fermi level, a few meV apart across a gap of an eV: drawn to one scale the lines would fall
// on one another. So the axis keeps one scale wherever something happens and squeezes the
// empty stretches between into short marked breaks.
#pragma once

#include <vector>

namespace quibrel {

struct EnergyRange {
    double bottomEv;
    double topEv;
};

// A stretch of the axis: its energies [eV] and the part of the plot's height it takes, as
// fractions from 0 at the foot to 1 at the top.
struct EnergyPiece {
    double bottomEv;
    double topEv;
    double bottomHeight;
    double topHeight;
    bool compressed; // a break: an empty stretch squeezed to a few pixels
};

class EnergyAxis {
  public:
    // One scale over `range` (bottomEv < topEv); 0 to 1 eV by default.
    explicit EnergyAxis(const EnergyRange& range = {0.0, 1.0});
    // Pieces bottom first, each starting where the one below ends, in energy and in height,
    // from height 0 to 1; none empty.
    explicit EnergyAxis(std::vector<EnergyPiece> pieces);

    EnergyRange range() const;
    const std::vector<EnergyPiece>& pieces() const { return pieces_; }
    // The fraction of the height at `energyEv`; beyond the range, at the scale of the piece at
    // that end.
    double heightOf(double energyEv) const;
    // The energy at the fraction `height` of the plot, heightOf turned round.
    double energyAt(double height) const;
    // Whether any piece is a break.
    bool broken() const;

  private:
    std::vector<EnergyPiece> pieces_;
};

// What a band picture shows at one temperature, for its axis.
struct BandFeatures {
    double kTEv;
    double conductionEdgeEv; // Ec
    double valenceEdgeEv;    // Ev
    double fermiLevelEv;     // EF
    std::vector<double> levelsEv;
};

// The axis of a band picture `plotHeightPx` pixels high, inside `frame`: a few kT around each
// level and the Fermi level, 6 kT into each band from its edge (or from EF, when EF lies in
// the band) for the carriers there and 3 kT into the gap. While two of these lines (two kT
// apart or more) stand closer than 20 pixels, the widest stretch between the shown ones that
// would take more than three breaks' height becomes a break of 14 pixels. With nothing to
// break, one scale over what is shown.
EnergyAxis bandPictureAxis(const BandFeatures& features, const EnergyRange& frame,
                           double plotHeightPx);

} // namespace quibrel
