#include "fit_parameter.h"

#include <array>

namespace quibrel {

namespace {

struct ParameterSlot {
    std::string_view key;
    double RunParameters::*member;
    int field;
};

constexpr std::array<ParameterSlot, 8> kSlots{{
    {"nd1", &RunParameters::nd1, 7},
    {"nd2", &RunParameters::nd2, 8},
    {"na1", &RunParameters::na1, 9},
    {"na2", &RunParameters::na2, 10},
    {"ded1", &RunParameters::dEd1, 3},
    {"ded2", &RunParameters::dEd2, 4},
    {"dea1", &RunParameters::dEa1, 5},
    {"dea2", &RunParameters::dEa2, 6},
}};

const ParameterSlot& slotOf(FitParameter parameter) {
    return kSlots[static_cast<std::size_t>(parameter)];
}

} // namespace

bool isDensity(FitParameter parameter) {
    return static_cast<int>(parameter) < static_cast<int>(FitParameter::DEd1);
}

std::string_view fitParameterKey(FitParameter parameter) {
    return slotOf(parameter).key;
}

std::optional<FitParameter> fitParameterNamed(std::string_view key) {
    for (const FitParameter parameter : kFitParameters) {
        if (slotOf(parameter).key == key) {
            return parameter;
        }
    }
    return std::nullopt;
}

double parameterValue(const RunParameters& parameters, FitParameter parameter) {
    return parameters.*(slotOf(parameter).member);
}

void setParameterValue(RunParameters& parameters, FitParameter parameter, double value) {
    parameters.*(slotOf(parameter).member) = value;
}

int parameterField(FitParameter parameter) {
    return slotOf(parameter).field;
}

} // namespace quibrel
