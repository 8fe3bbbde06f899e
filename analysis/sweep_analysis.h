// The teaching analysis of a completed sweep: the conduction type and net doping, the regime
// of every temperature (freeze-out, extrinsic, transition, intrinsic) and the activation
// energies read from the slopes of ln y against 1/T. It reads only the rows and the run's
// inputs, so it serves rows of any carrier statistics alike.
#pragma once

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

// FreezeOut: the majority density of a dopant freezing out without compensation,
// m ~ sqrt(N_band N / g) exp(-dE / 2kT). FreezeOutCompensated: far below the compensating
// density, m ~ N_band (N - Ncomp) / (g Ncomp) exp(-dE / kT). Intrinsic: ni ~ T^(3/2)
// exp(-Eg / 2kT).
enum class FitKind { FreezeOut, FreezeOutCompensated, Intrinsic };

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
    static constexpr double compensatedFitUpTo = 0.1; // compensated fit: m <= 0.1 Ncomp
};

// A maximal run of consecutive rows in one regime.
struct RegimeRun {
    Regime regime;
    std::size_t firstRow; // index into the rows
    std::size_t lastRow;
    double fromK; // T of the first row [K]
    double toK;   // T of the last row [K]
};

struct ActivationFit {
    FitKind kind;
    double fromK; // lowest T of the fitted rows [K]
    double toK;   // highest T [K]
    int points;
    // ln y against 1/T: slope in K, y in cm^-3 K^-3/4 (FreezeOut) or cm^-3 K^-3/2.
    StraightLine line;
    double slopeEnergyEv; // k |slope| [eV]
    double estimateEv;    // 2 x slope energy (FreezeOut, Intrinsic), 1 x (FreezeOutCompensated)
    EstimatedInput estimates;
    // The estimated input [eV]: the dopant level as entered, or for Gap the band gap
    // extrapolated linearly to 0 K from Tm, 1/Tm = (1/fromK + 1/toK) / 2. None: no input.
    std::optional<double> inputEv;
};

// Why a fit the sweep could hold is missing. TooFewRows: 1 to 4 rows qualify (a finer step
// helps). NoRowsInSweep: none do, but rows further along the temperature axis could (a wider
// sweep helps). OutOfReach: the thresholds exclude every row for these densities.
enum class FitShortfall { TooFewRows, NoRowsInSweep, OutOfReach };

struct MissingFit {
    FitKind kind;
    int rows; // rows that qualified
    FitShortfall why;
};

struct SweepAnalysis {
    ConductionType type = ConductionType::P; // N when the donor sum is larger
    double netDoping = 0;                    // Nnet = |ND1 + ND2 - NA1 - NA2| [cm^-3]
    double compensatingDoping = 0; // Ncomp: acceptor sum for n type, donor sum for p [cm^-3]
    double firstK = 0;             // T of the first and last rows [K]; 0 without rows
    double lastK = 0;
    double gapAtZeroEv = 0;          // Eg(0) of the band-gap law [eV], beside the extrapolated gap
    std::vector<RegimeRun> regimes;  // in sweep order
    std::vector<ActivationFit> fits; // FreezeOut, FreezeOutCompensated, Intrinsic, those made
    std::vector<MissingFit> missing; // fits looked for and not made, in the same order
};

// The regime of one row, tested in this order: intrinsic when ni >= Nnet; freeze-out when
// m < 0.9 Nnet; extrinsic when m <= 1.1 Nnet; else transition (NaN densities included).
Regime regimeOf(const ResultRow& row, ConductionType type, double netDoping);

// Analyses the rows of a completed sweep (ascending T, as a sweep gives them) made with
// `settings`, its crystal's band-gap law included. No rows give no regimes and no fits.
// Rows whose fitted quantity is zero or not finite take part in no fit.
SweepAnalysis analyseSweep(std::span<const ResultRow> rows, const RunSettings& settings);

// What a fit says the density is at T > 0 [cm^-3]: the majority density for the freeze-out
// fits, ni for the intrinsic one: exp(intercept + slope / T) T^(3/4 or 3/2).
double fittedDensity(const ActivationFit& fit, double temperature);

} // namespace quibrel
