#include "commands/fit_texts.h"

#include <cmath>

#include "files/number_format.h"
#include "files/text_catalogue.h"
#include "results/measured_texts.h"

namespace quibrel {

namespace {

void appendNumber(std::string& text, double value) {
    if (std::isfinite(value)) {
        appendShortest(text, value, ExponentStyle::Bare);
    } else {
        text += "null";
    }
}

void appendOptional(std::string& text, const std::optional<double>& value) {
    if (value) {
        appendNumber(text, *value);
    } else {
        text += "null";
    }
}

// Levels are held in meV and written in eV, as the JSON writes energies elsewhere.
double inJsonUnit(FitParameter parameter, double value) {
    return isDensity(parameter) ? value : value / 1000.0;
}

} // namespace

std::string fitJson(const FitResult& result) {
    std::string text = "{\"points\": " + std::to_string(result.points) + ", \"quantities\": [";
    for (std::size_t i = 0; i < result.quantities.size(); ++i) {
        text += i > 0 ? ", \"" : "\"";
        text += measuredQuantityKey(result.quantities[i]);
        text += '"';
    }
    text += "], \"converged\": ";
    text += result.converged ? "true" : "false";
    text += ", \"end\": \"";
    text += fitEndKey(result.end);
    text += "\",\n \"iterations\": " + std::to_string(result.iterations) +
            ", \"evaluations\": " + std::to_string(result.evaluations) + ", \"rms_log_residual\": ";
    appendNumber(text, result.rmsResidual);
    text += ",\n \"parameters\": [";
    for (std::size_t i = 0; i < result.parameters.size(); ++i) {
        const FittedValue& value = result.parameters[i];
        text += i > 0 ? ",\n                {\"name\": \"" : "{\"name\": \"";
        text += fitParameterKey(value.parameter);
        text += "\", \"start\": ";
        appendNumber(text, inJsonUnit(value.parameter, value.start));
        text += ", \"value\": ";
        appendNumber(text, inJsonUnit(value.parameter, value.value));
        text += ", \"stderr\": ";
        if (value.standardError) {
            appendNumber(text, inJsonUnit(value.parameter, *value.standardError));
        } else {
            text += "null";
        }
        text += '}';
    }
    text += "],\n \"correlation\": [";
    for (std::size_t i = 0; i < result.correlation.size(); ++i) {
        text += i > 0 ? ", [" : "[";
        for (std::size_t j = 0; j < result.correlation[i].size(); ++j) {
            if (j > 0) {
                text += ", ";
            }
            appendOptional(text, result.correlation[i][j]);
        }
        text += ']';
    }
    text += "]}\n";
    return text;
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
