// Where a sweep's Fermi level comes so near a band edge that Boltzmann statistics overstate
// that band's carrier density: the rows a degeneracy warning is about.
#pragma once

#include <vector>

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

// One run of consecutive rows of a sweep: its first and last temperature [K], in sweep order.
struct TemperatureSpan {
    double first = 0;
    double last = 0;
    friend bool operator==(const TemperatureSpan&, const TemperatureSpan&) = default;
};

// The temperatures of one sweep at which a condition held, as runs of consecutive rows: a
// band can be degenerate in freeze-out and again at high temperature with a stretch between
// where it is not, and a single first-to-last span would hide that stretch.
class TemperatureSpans {
  public:
    // The sweep's next row, at `temperature` [K], and whether the condition held there.
    void add(double temperature, bool holds);
    bool found() const { return !spans_.empty(); }
    // In sweep order; empty when the condition never held.
    const std::vector<TemperatureSpan>& spans() const { return spans_; }

  private:
    std::vector<TemperatureSpan> spans_;
    bool held_ = false; // at the previous row
};

struct BandDegeneracy {
    TemperatureSpans degenerate; // eta > kDegenerateEta
    TemperatureSpans atEdge;     // eta >= kBandEdgeEta
};

struct DegeneracyReport {
    BandDegeneracy conduction;
    BandDegeneracy valence;
    bool any() const { return conduction.degenerate.found() || valence.degenerate.found(); }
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
