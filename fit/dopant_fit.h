// Fits chosen dopant densities and levels of a run to a measured table by weighted nonlinear
// least squares (Levenberg-Marquardt), with standard errors from the Jacobian at the optimum.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/run_settings.h"
#include "files/measured_table.h"
#include "fit/fit_parameter.h"
#include "transport/transport_rows.h"

namespace quibrel {

struct FitRequest {
    RunSettings start;              // the start values and every input not varied
    std::vector<FitParameter> vary; // distinct, at least one
    TransportOptions transport{};   // for rho, sigma and R_H
};

// How the minimiser stopped.
enum class FitEnd {
    Converged,      // the sum of squares or the step stopped changing within the tolerances
    PrecisionLimit, // no further reduction possible in double precision (a fit to the noise floor)
    TooManyEvaluations, // gave up before converging
    ModelFailed,        // the model could not be evaluated at a trial point
};

struct FittedValue {
    FitParameter parameter;
    double start; // [cm^-3] or [meV], the input's value
    double value; // [cm^-3] or [meV]
    // One standard error in the value's unit, scaled by the residual variance; nothing when
    // the data cannot determine the parameter.
    std::optional<double> standardError;
};

struct FitResidual {
    double temperature; // [K]
    MeasuredQuantity quantity;
    double residual; // ln(model / measured); for R_H (model - measured) / |measured|
};

struct FitResult {
    std::size_t points = 0; // temperatures of the table
    std::vector<MeasuredQuantity> quantities;
    FitEnd end = FitEnd::Converged;
    bool converged = false; // end is Converged or PrecisionLimit
    int iterations = 0;
    int evaluations = 0;                 // of the model, the Jacobian's included
    double rmsResidual = 0;              // root mean square of the residuals
    std::vector<FittedValue> parameters; // in the request's order
    // correlation[i][j] between parameters i and j; nothing where either is undetermined.
    std::vector<std::vector<std::optional<double>>> correlation;
    std::vector<FitResidual> residuals; // at the fitted values, column by column
    RunSettings fitted;                 // the start with the fitted values put in
};

enum class FitProblem {
    NothingToVary,     // no parameter chosen
    RepeatedParameter, // one chosen twice
    ZeroDensity,       // a density to vary starts at or below 0, which no log scale holds
};

class FitError : public std::runtime_error {
  public:
    FitError(FitProblem problem, std::optional<FitParameter> parameter);
    FitProblem problem() const { return problem_; }
    std::optional<FitParameter> parameter() const { return parameter_; }

  private:
    FitProblem problem_;
    std::optional<FitParameter> parameter_;
};

// Residuals are relative: ln of the model over the measurement for n, p, rho and sigma, the
// difference over |measured| for R_H (its sign kept), each point of each column weighing the
// same. Densities are varied as log10 of their value, levels within (0, Eg(0)) of the run's
// crystal through a logistic change of variable; a level starting at a bound starts just inside
// it. `progress` (when given) is told each model evaluation's count. A bad request throws
// FitError; a model that fails at the start throws what it threw.
FitResult fitDopants(const MeasuredTable& table, const FitRequest& request,
                     const std::function<void(int)>& progress = {});

} // namespace quibrel
