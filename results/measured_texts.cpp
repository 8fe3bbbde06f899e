#include "measured_texts.h"

#include "files/escaped_text.h"

namespace quibrel {

namespace {

std::string_view problemText(MeasuredProblem problem) {
    switch (problem) {
    case MeasuredProblem::NoHeader:
        return "見出しの行がありません";
    case MeasuredProblem::NoTemperature:
        return "温度 T の列をちょうど一つ選んでください";
    case MeasuredProblem::NoQuantity:
        return "n, p, ρ, σ, R_H のいずれかの列を選んでください";
    case MeasuredProblem::RepeatedQuantity:
        return "同じ量の列が二つあります";
    case MeasuredProblem::FieldCount:
        return "値が足りません";
    case MeasuredProblem::Unreadable:
        return "数値として読めません";
    case MeasuredProblem::TemperatureRange:
        return "温度が 10 K から 1000 K の範囲外です";
    case MeasuredProblem::NotPositive:
        return "値は正でなければなりません";
    case MeasuredProblem::ZeroHall:
        return "ホール係数が 0 です";
    case MeasuredProblem::TooFewPoints:
        return "データ点が 3 点未満です";
    }
    return "";
}

} // namespace

std::string measuredDataMessage(const MeasuredDataError& error) {
    std::string text = "測定データ";
    if (error.line() > 0 || error.column() > 0) {
        text += "の";
    }
    if (error.line() > 0) {
        text += ' ' + std::to_string(error.line()) + " 行目";
    }
    if (error.column() > 0) {
        text += ' ' + std::to_string(error.column()) + " 列目";
    }
    text += ": ";
    text += problemText(error.problem());
    if (!error.text().empty() && error.problem() != MeasuredProblem::TooFewPoints) {
        text += " '" + escapedText(error.text()) + "'";
    }
    return text;
}

std::string_view measuredQuantityKey(MeasuredQuantity quantity) {
    switch (quantity) {
    case MeasuredQuantity::Electrons:
        return "n_cm3";
    case MeasuredQuantity::Holes:
        return "p_cm3";
    case MeasuredQuantity::Resistivity:
        return "rho_Ohm_cm";
    case MeasuredQuantity::Conductivity:
        return "sigma_S_per_cm";
    case MeasuredQuantity::Hall:
        break;
    }
    return "R_H_cm3_per_C";
}

} // namespace quibrel
