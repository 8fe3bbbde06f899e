#include "dopant_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include "engine/material.h"
#include "fit/measured_model.h"

namespace quibrel {

FitError::FitError(FitProblem problem, std::optional<FitParameter> parameter)
    : std::runtime_error(
          "fit request refused" +
          (parameter ? ": " + std::string(fitParameterKey(*parameter)) : std::string())),
      problem_(problem), parameter_(parameter) {}

namespace {

using Vector = Eigen::VectorXd;
using Matrix = Eigen::MatrixXd;

// A residual the model cannot give (no carriers, an overflow) counts as this far off: large
// enough that the minimiser turns away, finite so that it can.
constexpr double kUnreachable = 50.0;
// Central differences in the free variables (log10 of a density, the logistic variable of a
// level): the truncation error goes as the step squared, the rounding of the model's solvers
// (about 1e-13 relative) over the step.
constexpr double kDifferenceStep = 1e-5;
// Singular values of the column-scaled Jacobian below this fraction of the largest mark a
// direction the data leaves flat; the finite differences themselves are good to about 1e-8.
constexpr double kFlatDirection = 1e-6;
// A parameter takes part in a flat direction when its share of the direction exceeds this.
constexpr double kShareOfFlatDirection = 0.1;
// A level starting at a bound of (0, Eg(0)) starts this fraction of the gap inside it.
constexpr double kInsideBound = 1e-3;

// The free variable of a level in (0, gap) [meV]: E = gap / (1 + exp(-u)).
double levelOf(double free, double gap) {
    return gap / (1.0 + std::exp(-free));
}
double freeOfLevel(double level, double gap) {
    const double inside = std::clamp(level, kInsideBound * gap, (1.0 - kInsideBound) * gap);
    return std::log(inside / (gap - inside));
}
// dE/du of the logistic map.
double levelSlope(double level, double gap) {
    return level * (gap - level) / gap;
}

class Problem {
  public:
    Problem(const MeasuredTable& table, const FitRequest& request,
            const std::function<void(int)>& progress)
        : table_(table), request_(request), progress_(progress),
          gapMeV_(request.start.model.constants.gapAtZero / PhysicalConstants::charge * 1000.0) {
        for (const MeasuredColumn& column : table.columns) {
            values_ += static_cast<int>(column.values.size());
        }
    }

    int values() const { return values_; }
    int inputs() const { return static_cast<int>(request_.vary.size()); }
    int evaluations() const { return evaluations_; }

    Vector freeStart() const {
        Vector free(inputs());
        for (int i = 0; i < inputs(); ++i) {
            const FitParameter parameter = request_.vary[std::size_t(i)];
            const double value = parameterValue(request_.start.parameters, parameter);
            free(i) = isDensity(parameter) ? std::log10(value) : freeOfLevel(value, gapMeV_);
        }
        return free;
    }

    RunSettings settingsAt(const Vector& free) const {
        RunSettings settings = request_.start;
        for (int i = 0; i < inputs(); ++i) {
            const FitParameter parameter = request_.vary[std::size_t(i)];
            setParameterValue(settings.parameters, parameter,
                              isDensity(parameter) ? std::pow(10.0, free(i))
                                                   : levelOf(free(i), gapMeV_));
        }
        return settings;
    }

    // d(value)/d(free) of each varied input at `settings`.
    double valueSlope(const RunSettings& settings, int i) const {
        const FitParameter parameter = request_.vary[std::size_t(i)];
        const double value = parameterValue(settings.parameters, parameter);
        return isDensity(parameter) ? value * std::log(10.0) : levelSlope(value, gapMeV_);
    }

    // The residuals at `free`; false when the model could not be evaluated there.
    bool residuals(const Vector& free, Vector& out) {
        ++evaluations_;
        if (progress_) {
            progress_(evaluations_);
        }
        std::vector<std::vector<double>> model;
        try {
            model = modelOfTable(settingsAt(free), table_, request_.transport);
        } catch (const std::exception&) {
            return false;
        }
        out.resize(values_);
        int k = 0;
        for (std::size_t c = 0; c < table_.columns.size(); ++c) {
            const MeasuredColumn& column = table_.columns[c];
            for (std::size_t i = 0; i < column.values.size(); ++i) {
                out(k++) = residual(column.quantity, model[c][i], column.values[i]);
            }
        }
        return true;
    }

    bool jacobian(const Vector& free, Matrix& out) {
        out.resize(values_, inputs());
        Vector up;
        Vector down;
        for (int j = 0; j < inputs(); ++j) {
            Vector shifted = free;
            shifted(j) = free(j) + kDifferenceStep;
            if (!residuals(shifted, up)) {
                return false;
            }
            shifted(j) = free(j) - kDifferenceStep;
            if (!residuals(shifted, down)) {
                return false;
            }
            out.col(j) = (up - down) / (2.0 * kDifferenceStep);
        }
        return true;
    }

  private:
    static double residual(MeasuredQuantity quantity, double model, double measured) {
        if (quantity == MeasuredQuantity::Hall) {
            const double relative = (model - measured) / std::abs(measured);
            return std::isfinite(relative) ? relative : kUnreachable;
        }
        if (!(model > 0) || !std::isfinite(model)) {
            return model > 0 ? kUnreachable : -kUnreachable;
        }
        return std::log(model) - std::log(measured);
    }

    const MeasuredTable& table_;
    const FitRequest& request_;
    const std::function<void(int)>& progress_;
    double gapMeV_;
    int values_ = 0;
    int evaluations_ = 0;
};

struct Functor : Eigen::DenseFunctor<double> {
    explicit Functor(Problem& problem)
        : Eigen::DenseFunctor<double>(problem.inputs(), problem.values()), problem_(problem) {}
    int operator()(const Vector& free, Vector& residuals) const {
        return problem_.residuals(free, residuals) ? 0 : -1;
    }
    int df(const Vector& free, Matrix& jacobian) const {
        return problem_.jacobian(free, jacobian) ? 0 : -1;
    }
    Problem& problem_;
};

FitEnd endOf(Eigen::LevenbergMarquardtSpace::Status status) {
    using namespace Eigen::LevenbergMarquardtSpace;
    switch (status) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
        return FitEnd::Converged;
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall:
        return FitEnd::PrecisionLimit;
    case TooManyFunctionEvaluation:
        return FitEnd::TooManyEvaluations;
    default:
        return FitEnd::ModelFailed;
    }
}

void checkRequest(const FitRequest& request) {
    if (request.vary.empty()) {
        throw FitError(FitProblem::NothingToVary, std::nullopt);
    }
    for (std::size_t i = 0; i < request.vary.size(); ++i) {
        const FitParameter parameter = request.vary[i];
        if (std::count(request.vary.begin(), request.vary.end(), parameter) > 1) {
            throw FitError(FitProblem::RepeatedParameter, parameter);
        }
        if (isDensity(parameter) && !(parameterValue(request.start.parameters, parameter) > 0)) {
            throw FitError(FitProblem::ZeroDensity, parameter);
        }
    }
}

// Which parameters lie along a direction the data leaves flat: a zero column, or a share of a
// right singular vector of the column-scaled Jacobian whose singular value is negligible.
std::vector<bool> undeterminedOf(const Matrix& jacobian, const Vector& scale) {
    const int k = static_cast<int>(jacobian.cols());
    std::vector<bool> undetermined(std::size_t(k), false);
    const double largest = scale.maxCoeff();
    Matrix scaled = jacobian;
    for (int j = 0; j < k; ++j) {
        if (!(scale(j) > kFlatDirection * largest)) {
            undetermined[std::size_t(j)] = true;
            scaled.col(j).setZero();
        } else {
            scaled.col(j) /= scale(j);
        }
    }
    const Eigen::JacobiSVD<Matrix> svd(scaled, Eigen::ComputeThinV);
    const Vector& singular = svd.singularValues();
    for (int i = 0; i < singular.size(); ++i) {
        if (singular(i) <= kFlatDirection * singular(0)) {
            for (int j = 0; j < k; ++j) {
                if (std::abs(svd.matrixV()(j, i)) > kShareOfFlatDirection) {
                    undetermined[std::size_t(j)] = true;
                }
            }
        }
    }
    return undetermined;
}

} // namespace

FitResult fitDopants(const MeasuredTable& table, const FitRequest& request,
                     const std::function<void(int)>& progress) {
    checkRequest(request);
    Problem problem(table, request, progress);
    Vector free = problem.freeStart();
    {
        Vector first;
        if (!problem.residuals(free, first)) {
            modelOfTable(problem.settingsAt(free), table, request.transport); // throws its error
        }
    }
    Functor functor(problem);
    Eigen::LevenbergMarquardt<Functor> minimiser(functor);
    minimiser.setXtol(1e-12);
    minimiser.setFtol(1e-12);
    minimiser.setMaxfev(200 * (problem.inputs() + 1));
    const Eigen::LevenbergMarquardtSpace::Status status = minimiser.minimize(free);

    FitResult result;
    result.points = table.temperatures.size();
    for (const MeasuredColumn& column : table.columns) {
        result.quantities.push_back(column.quantity);
    }
    result.end = endOf(status);
    result.converged = result.end == FitEnd::Converged || result.end == FitEnd::PrecisionLimit;
    result.iterations = static_cast<int>(minimiser.iterations());
    result.fitted = problem.settingsAt(free);

    Vector residuals;
    Matrix jacobian;
    const int m = problem.values();
    const int k = problem.inputs();
    const bool evaluated = problem.residuals(free, residuals) && problem.jacobian(free, jacobian);
    result.evaluations = problem.evaluations();
    std::vector<bool> undetermined(std::size_t(k), true);
    Matrix covariance = Matrix::Zero(k, k);
    if (evaluated) {
        const double sum = residuals.squaredNorm();
        result.rmsResidual = std::sqrt(sum / m);
        int k2 = 0;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            for (const double temperature : table.temperatures) {
                result.residuals.push_back(
                    {temperature, table.columns[c].quantity, residuals(k2++)});
            }
        }
        if (m > k) {
            const Vector scale = jacobian.colwise().norm().transpose();
            undetermined = undeterminedOf(jacobian, scale);
            std::vector<int> kept;
            for (int j = 0; j < k; ++j) {
                if (!undetermined[std::size_t(j)]) {
                    kept.push_back(j);
                }
            }
            const int d = static_cast<int>(kept.size());
            if (d > 0) {
                Matrix reduced(m, d);
                for (int j = 0; j < d; ++j) {
                    reduced.col(j) =
                        jacobian.col(kept[std::size_t(j)]) / scale(kept[std::size_t(j)]);
                }
                const Eigen::JacobiSVD<Matrix> svd(reduced, Eigen::ComputeThinV);
                const Vector inverseSquares =
                    svd.singularValues().array().square().inverse().matrix();
                const Matrix scaledCovariance =
                    svd.matrixV() * inverseSquares.asDiagonal() * svd.matrixV().transpose();
                const double variance = sum / double(m - k);
                for (int a = 0; a < d; ++a) {
                    for (int b = 0; b < d; ++b) {
                        const int i = kept[std::size_t(a)];
                        const int j = kept[std::size_t(b)];
                        covariance(i, j) =
                            variance * scaledCovariance(a, b) / (scale(i) * scale(j));
                    }
                }
            }
        }
    }
    for (int i = 0; i < k; ++i) {
        const FitParameter parameter = request.vary[std::size_t(i)];
        FittedValue value{parameter, parameterValue(request.start.parameters, parameter),
                          parameterValue(result.fitted.parameters, parameter), std::nullopt};
        if (!undetermined[std::size_t(i)]) {
            value.standardError =
                std::abs(problem.valueSlope(result.fitted, i)) * std::sqrt(covariance(i, i));
        }
        result.parameters.push_back(value);
    }
    result.correlation.assign(std::size_t(k), std::vector<std::optional<double>>(std::size_t(k)));
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            if (!undetermined[std::size_t(i)] && !undetermined[std::size_t(j)]) {
                result.correlation[std::size_t(i)][std::size_t(j)] =
                    i == j ? 1.0
                           : 0.5 * (covariance(i, j) + covariance(j, i)) /
                                 std::sqrt(covariance(i, i) * covariance(j, j));
            }
        }
    }
    return result;
}

} // namespace quibrel
