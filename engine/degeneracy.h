// Where a sweep's Fermi level comes so near a band edge that Boltzmann statistics overstate
// that band's carrier density: the rows a degeneracy warning is about.
#pragma once

#include "sweep.h"

namespace quibrel {

// A band is degenerate at a temperature where its reduced Fermi level eta exceeds this: within
// 3 kT of the edge, e^eta overstates F_1/2(eta) by more than about 2 %.
inline constexpr double kDegenerateEta = -3.0;
// eta at or above this counts as the Fermi level sitting on the band edge: the Boltzmann
// solver's bracket is the gap, so a root beyond the edge leaves EF at the bracket's end.
inline constexpr double kBandEdgeEta = -1e-9;

// The reduced Fermi levels of a row: eta_c = (EF - Eg)/kT and eta_v = (Ev - EF)/kT.
struct ReducedLevels {
    double conduction;
    double valence;
};
ReducedLevels reducedLevels(const ResultRow& row);

// The temperatures [K] of one sweep at which a condition held: the first and the last, in
// sweep order. Empty when it never held.
struct TemperatureSpan {
    bool found = false;
    double first = 0;
    double last = 0;
    void add(double temperature);
};

struct BandDegeneracy {
    TemperatureSpan degenerate; // eta > kDegenerateEta
    TemperatureSpan atEdge;     // eta >= kBandEdgeEta
};

struct DegeneracyReport {
    BandDegeneracy conduction;
    BandDegeneracy valence;
    bool any() const { return conduction.degenerate.found || valence.degenerate.found; }
};

// Collects the report row by row as a sweep delivers them.
class DegeneracyWatch {
  public:
    void add(const ResultRow& row);
    const DegeneracyReport& report() const { return report_; }

  private:
    DegeneracyReport report_;
};

} // namespace quibrel
