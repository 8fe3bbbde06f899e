#include "degeneracy.h"

#include "material.h"

namespace quibrel {

ReducedLevels reducedLevels(const ResultRow& row) {
    // The row holds eV; kT/q in eV with the model's constants.
    const double kT = PhysicalConstants::boltzmann * row.temperature / PhysicalConstants::charge;
    return {(row.fermiLevel - row.bandGap) / kT,
            (PhysicalConstants::valenceEdge - row.fermiLevel) / kT};
}

void TemperatureSpan::add(double temperature) {
    if (!found) {
        found = true;
        first = temperature;
    }
    last = temperature;
}

namespace {

void watchBand(BandDegeneracy& band, double eta, double temperature) {
    if (eta > kDegenerateEta) {
        band.degenerate.add(temperature);
    }
    if (eta >= kBandEdgeEta) {
        band.atEdge.add(temperature);
    }
}

} // namespace

void DegeneracyWatch::add(const ResultRow& row) {
    const ReducedLevels eta = reducedLevels(row);
    watchBand(report_.conduction, eta.conduction, row.temperature);
    watchBand(report_.valence, eta.valence, row.temperature);
}

} // namespace quibrel
