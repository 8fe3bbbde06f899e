// The inputs a fit may vary: the four dopant densities and the four levels of a run.
#pragma once

#include <optional>
#include <string_view>

#include "engine/run_parameters.h"

namespace quibrel {

enum class FitParameter { Nd1, Nd2, Na1, Na2, DEd1, DEd2, DEa1, DEa2 };

inline constexpr FitParameter kFitParameters[] = {
    FitParameter::Nd1,  FitParameter::Nd2,  FitParameter::Na1,  FitParameter::Na2,
    FitParameter::DEd1, FitParameter::DEd2, FitParameter::DEa1, FitParameter::DEa2};

// True for the densities [cm^-3], false for the levels [meV].
bool isDensity(FitParameter parameter);

// The name the JSON and the command line use: nd1, nd2, na1, na2, ded1, ded2, dea1, dea2.
std::string_view fitParameterKey(FitParameter parameter);

// The parameter of a key as fitParameterKey writes it; nothing for any other text.
std::optional<FitParameter> fitParameterNamed(std::string_view key);

// The input's value in the run's units (cm^-3 or meV), and the inputs with it replaced.
double parameterValue(const RunParameters& parameters, FitParameter parameter);
void setParameterValue(RunParameters& parameters, FitParameter parameter, double value);

// The input field (parameter-file order, see InputTarget::setNumberText) the parameter is.
int parameterField(FitParameter parameter);

} // namespace quibrel
