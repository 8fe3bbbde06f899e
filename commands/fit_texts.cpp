#include "commands/fit_texts.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "files/json_text.h"
#include "files/text_catalogue.h"
#include "results/measured_texts.h"

namespace quibrel {

namespace {

// Levels are held in meV and written in eV, as the JSON writes energies elsewhere.
double inJsonUnit(FitParameter parameter, double value) {
    return isDensity(parameter) ? value : value / 1000.0;
}

} // namespace

std::string fitJson(const FitResult& result) {
    JsonDocument quantities = JsonDocument::array();
    for (const MeasuredQuantity quantity : result.quantities) {
        quantities.push_back(measuredQuantityKey(quantity));
    }
    JsonDocument parameters = JsonDocument::array();
    for (const FittedValue& value : result.parameters) {
        const std::optional<double> standardError =
            value.standardError ? std::optional(inJsonUnit(value.parameter, *value.standardError))
                                : std::nullopt;
        parameters.push_back({{"name", fitParameterKey(value.parameter)},
                              {"start", inJsonUnit(value.parameter, value.start)},
                              {"value", inJsonUnit(value.parameter, value.value)},
                              {"stderr", jsonValue(standardError)}});
    }
    JsonDocument correlation = JsonDocument::array();
    for (const auto& row : result.correlation) {
        JsonDocument values = JsonDocument::array();
        for (const std::optional<double>& value : row) {
            values.push_back(jsonValue(value));
        }
        correlation.push_back(std::move(values));
    }
    const JsonDocument document = {{"points", result.points},
                                   {"quantities", std::move(quantities)},
                                   {"converged", result.converged},
                                   {"end", fitEndKey(result.end)},
                                   {"iterations", result.iterations},
                                   {"evaluations", result.evaluations},
                                   {"rms_log_residual", result.rmsResidual},
                                   {"parameters", std::move(parameters)},
                                   {"correlation", std::move(correlation)}};
    return jsonText(document, {{"iterations", "parameters", "correlation"}}) + '\n';
}

std::string_view fitEndKey(FitEnd end) {
    switch (end) {
    case FitEnd::Converged:
        return "converged";
    case FitEnd::PrecisionLimit:
        return "precision-limit";
    case FitEnd::TooManyEvaluations:
        return "too-many-evaluations";
    case FitEnd::ModelFailed:
        break;
    }
    return "model-failed";
}

std::string_view fitEndText(FitEnd end) {
    switch (end) {
    case FitEnd::Converged:
        return QT_TRANSLATE_NOOP("quibrel", "収束しました (残差二乗和と変化量が許容値以下)");
    case FitEnd::PrecisionLimit:
        return QT_TRANSLATE_NOOP("quibrel", "収束しました (倍精度でこれ以上小さくなりません)");
    case FitEnd::TooManyEvaluations:
        return QT_TRANSLATE_NOOP("quibrel", "収束しませんでした (評価回数の上限)");
    case FitEnd::ModelFailed:
        break;
    }
    return QT_TRANSLATE_NOOP("quibrel", "収束しませんでした (モデルを計算できない点に出ました)");
}

std::string_view fitParameterLabel(FitParameter parameter) {
    switch (parameter) {
    case FitParameter::Nd1:
        return "ND1";
    case FitParameter::Nd2:
        return "ND2";
    case FitParameter::Na1:
        return "NA1";
    case FitParameter::Na2:
        return "NA2";
    case FitParameter::DEd1:
        return "ΔED1";
    case FitParameter::DEd2:
        return "ΔED2";
    case FitParameter::DEa1:
        return "ΔEA1";
    case FitParameter::DEa2:
        break;
    }
    return "ΔEA2";
}

std::string fitErrorMessage(const FitError& error, const TextCatalogue& texts) {
    switch (error.problem()) {
    case FitProblem::NothingToVary:
        return texts.text(QT_TRANSLATE_NOOP("quibrel", "合わせる入力を一つ以上選んでください"));
    case FitProblem::RepeatedParameter:
        return filledText(
            texts.text(QT_TRANSLATE_NOOP("quibrel", "同じ入力が二度選ばれています: %1")),
            {fitParameterLabel(*error.parameter())});
    case FitProblem::ZeroDensity:
        break;
    }
    return filledText(
        texts.text(QT_TRANSLATE_NOOP(
            "quibrel", "%1 の開始値が 0 以下です。対数で合わせるため正の値から始めてください")),
        {fitParameterLabel(*error.parameter())});
}

} // namespace quibrel
