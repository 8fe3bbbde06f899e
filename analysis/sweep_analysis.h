// The teaching analysis of a completed sweep: the conduction type and net doping, the regime
// of every temperature (freeze-out, extrinsic, transition, intrinsic) and the activation
// energies read from the slopes of ln y against 1/T, one dopant level at a time. It reads only
// the rows and the run's inputs, so it serves rows of any carrier statistics alike.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/least_squares.h"
#include "engine/material.h"
#include "engine/run_settings.h"
#include "engine/sweep.h"

namespace quibrel {

enum class ConductionType { N, P };

enum class Regime { FreezeOut, Extrinsic, Transition, Intrinsic };

// How the majority density m of one level's freeze-out goes with T (Nc or Nv written N_band,
// g = 2 for donors and 4 for acceptors; Ncomp, Nnet and B the level's own, see MajorityLevel):
// FreezeOut: without compensation, m ~ sqrt(N_band N / g) exp(-dE / 2kT).
// FreezeOutCompensated: far below the compensating density,
//   m ~ N_band (N - Ncomp) / (g Ncomp) exp(-dE / kT).
// FreezeOutOverPlateau: a deeper level ionising above the plateau B that the shallower one
//   left, m (m - B) / (Nnet - m) = (N_band / g) exp(-dE / kT) (ionised times m over neutral).
// FreezeOutBetweenLevels: the Fermi level pinned between a shallower level emptied by the
//   compensation and a deeper full one, m ~ exp(-(dE1 + dE2) / 2kT): their mean, no input.
// Intrinsic: ni ~ T^(3/2) exp(-Eg / 2kT).
enum class FitKind {
    FreezeOut,
    FreezeOutCompensated,
    FreezeOutOverPlateau,
    FreezeOutBetweenLevels,
    Intrinsic
};

// The input a fit estimates: one dopant row's level, or the band gap extrapolated to 0 K.
enum class EstimatedInput { None, DonorLevel1, DonorLevel2, AcceptorLevel1, AcceptorLevel2, Gap };

// The thresholds. Chosen so that the estimates land within a few per cent of the inputs on
// clean cases; densities in cm^-3, Nnet the net doping, Ncomp the compensating density,
// m the majority density, ni = sqrt(n p).
struct AnalysisThresholds {
    static constexpr double freezeOutBelow = 0.9;     // freeze-out: m < 0.9 Nnet
    static constexpr double extrinsicUpTo = 1.1;      // extrinsic: m <= 1.1 Nnet
    static constexpr double fitFloor = 1e4;           // rows with m below this take part in no fit
    static constexpr int minimumFitRows = 5;          // fewer rows: no fit
    static constexpr double freezeOutFitAbove = 10;   // freeze-out fit: 10 Ncomp <= m ...
    static constexpr double freezeOutFitUpTo = 0.3;   // ... <= 0.3 Nnet
    static constexpr double compensatedFitUpTo = 0.1; // compensated fit: m <= 0.1 Ncomp, 0.1 Nnet
    // A level's fit takes a row only where everything else moves the charge balance by at most
    // this share of what the fit reads: the other levels away from the state the fit assumes
    // (shallower ones ionised, deeper ones neutral), the compensating dopants not ionised, the
    // minority carriers.
    static constexpr double otherChargesUpTo = 0.01;
    // Between two levels: the shallower one's neutral and the deeper one's ionised density at
    // most 0.1 of their densities, m and |m - Nnet| (of the shallower) at most 0.1 of both.
    static constexpr double betweenLevelsUpTo = 0.1;
};

// A maximal run of consecutive rows in one regime.
struct RegimeRun {
    Regime regime;
    std::size_t firstRow; // index into the rows
    std::size_t lastRow;
    double fromK; // T of the first row [K]
    double toK;   // T of the last row [K]
};

enum class Band { Conduction, Valence };

// A maximal run of consecutive rows where a band is degenerate: its reduced Fermi level
// above kDegenerateEta, the Fermi level within 3 kT of the edge or inside the band.
struct DegenerateRun {
    Band band;
    double fromK; // T of the first row [K]
    double toK;   // T of the last row [K]
};

// One level of the majority kind, as its own freeze-out sees the others. The compensating
// dopants empty the shallowest levels first: with C the densities of this level and the
// shallower ones together, Nnet = C - Ncomp(all) is the plateau once this level is ionised;
// the part of the compensation left for this level is `compensating` (N - Nnet when positive)
// and the carriers the shallower levels leave below its freeze-out are `plateau` (Nnet - N
// when positive). Densities in cm^-3.
struct MajorityLevel {
    EstimatedInput input; // the dopant row (the first, when two rows share the depth)
    double depthEv;       // dE as entered [eV]
    double density;       // N
    double compensating;  // Ncomp of this level, >= 0
    double plateau;       // B, >= 0; at most one of the two is non-zero
    double net;           // Nnet of this level; <= 0: emptied by the compensation at every T
};

struct ActivationFit {
    FitKind kind;
    double fromK; // lowest T of the fitted rows [K]
    double toK;   // highest T [K]
    int points;
    // ln y against 1/T: slope in K, y in cm^-3 K^-3/4 (FreezeOut), cm^-3 K^-3/2 otherwise.
    StraightLine line;
    double slopeEnergyEv; // k |slope| [eV]
    double estimateEv;    // 2 x slope energy (FreezeOut, Intrinsic), 1 x otherwise
    EstimatedInput estimates;
    // The estimated input [eV]: the dopant level as entered, or for Gap the least-squares slope
    // of Eg(T)/T against 1/T over the fitted rows, the gap's straight line through them
    // extrapolated to 0 K, which a Boltzmann fit estimates exactly. None: no input.
    std::optional<double> inputEv;
    // FreezeOutOverPlateau: the level's B and Nnet [cm^-3] in y = m (m - B) / (Nnet - m).
    double plateau = 0;
    double levelNet = 0;
    // FreezeOutBetweenLevels: the shallower and the deeper level.
    std::array<EstimatedInput, 2> between{EstimatedInput::None, EstimatedInput::None};
    // Rows that qualified but were left out because the majority band was degenerate there.
    int degenerateRowsLeftOut = 0;
};

// Why a fit the sweep could hold is missing. TooFewRows: 1 to 4 rows qualify (a finer step
// helps). NoRowsInSweep: none do, but rows further along the temperature axis could (a wider
// sweep helps). OutOfReach: the thresholds exclude every row for these densities.
// OtherCharges: rows lie in the density range, but other levels or the minority carriers
// weigh too much in every one. Degenerate: enough rows qualified but the majority band was
// degenerate in them. OutsideGap: the level lies deeper than the gap Eg(0); no fit reads it.
enum class FitShortfall {
    TooFewRows,
    NoRowsInSweep,
    OutOfReach,
    OtherCharges,
    Degenerate,
    OutsideGap
};

struct MissingFit {
    FitKind kind;
    int rows; // rows that qualified
    FitShortfall why;
    EstimatedInput level = EstimatedInput::None; // the level it would have estimated
    // NoRowsInSweep: the range lies beyond the sweep's last row, not before its first.
    bool beyondLastRow = false;
    double compensating = 0; // the level's Ncomp and Nnet [cm^-3], for the advice
    double net = 0;
};

struct SweepAnalysis {
    ConductionType type = ConductionType::P; // N when the donor sum is larger
    double netDoping = 0;                    // Nnet = |ND1 + ND2 - NA1 - NA2| [cm^-3]
    double compensatingDoping = 0; // Ncomp: acceptor sum for n type, donor sum for p [cm^-3]
    double firstK = 0;             // T of the first and last rows [K]; 0 without rows
    double lastK = 0;
    double gapAtZeroEv = 0; // Eg(0) of the band-gap law [eV], beside the extrapolated gap
    std::vector<MajorityLevel> levels;     // of the majority kind, shallowest first, within the gap
    std::vector<RegimeRun> regimes;        // in sweep order
    std::vector<DegenerateRun> degenerate; // the conduction band's runs, then the valence band's
    // Per level, shallowest first: FreezeOut, FreezeOutCompensated, FreezeOutOverPlateau; then
    // FreezeOutBetweenLevels; then Intrinsic; those made.
    std::vector<ActivationFit> fits;
    std::vector<MissingFit> missing; // fits looked for and not made, in the same order
};

// n p's square root [cm^-3], without the product's underflow or overflow: the same double as
// sqrt(n p) wherever n p is a normal double. NaN for NaN or negative input.
double intrinsicDensity(double electrons, double holes);

// The regime of one row, tested in this order: intrinsic when ni >= Nnet; freeze-out when
// m < 0.9 Nnet; extrinsic when m <= 1.1 Nnet; else transition (NaN densities included).
Regime regimeOf(const ResultRow& row, ConductionType type, double netDoping);

// Analyses the rows of a completed sweep (ascending T, as a sweep gives them) made with
// `settings`, its crystal's band-gap law included. No rows give no regimes and no fits.
// Rows whose fitted quantity is zero or not finite take part in no fit, nor do rows where the
// majority band is degenerate.
SweepAnalysis analyseSweep(std::span<const ResultRow> rows, const RunSettings& settings);

// What a fit says the density is at T > 0 [cm^-3]: the majority density for the freeze-out
// fits, ni for the intrinsic one; NaN where the fit's relation has no positive root.
double fittedDensity(const ActivationFit& fit, double temperature);

} // namespace quibrel
