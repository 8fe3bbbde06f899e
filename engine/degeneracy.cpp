#include "degeneracy.h"

#include "material.h"

namespace quibrel {

ReducedLevels reducedLevels(const ResultRow& row) {
    // The row holds eV; kT/q in eV with the model's constants.
    const double kT = PhysicalConstants::boltzmann * row.temperature / PhysicalConstants::charge;
    return {(row.fermiLevelEv - row.bandGapEv) / kT,
            (PhysicalConstants::valenceEdge - row.fermiLevelEv) / kT};
}

void TemperatureSpans::add(double temperature, bool holds) {
    if (holds && held_) {
        spans_.back().last = temperature;
    } else if (holds) {
        spans_.push_back({temperature, temperature});
    }
    held_ = holds;
}

namespace {

void watchBand(BandDegeneracy& band, double eta, double temperature) {
    band.degenerate.add(temperature, eta > kDegenerateEta);
    band.atEdge.add(temperature, eta >= kBandEdgeEta);
}

} // namespace

void DegeneracyWatch::add(const ResultRow& row) {
    const ReducedLevels eta = reducedLevels(row);
    watchBand(report_.conduction, eta.conduction, row.temperature);
    watchBand(report_.valence, eta.valence, row.temperature);
}

} // namespace quibrel
