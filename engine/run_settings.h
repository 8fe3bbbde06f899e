// Everything that describes one run, passed whole from the inputs to the sweep, the parameter
// record, the labels and the views: what the user entered and how it is computed.
#pragma once

#include "material.h"
#include "run_parameters.h"
#include "statistics.h"

namespace quibrel {

// How a run computes, beside the numbers entered: the host crystal's constants (SI units, see
// MaterialConstants) and the statistics of the bands. A choice that changes the computation
// joins here, so that it reaches every step with the rest.
struct RunModel {
    MaterialConstants constants{};
    Statistics statistics = Statistics::Boltzmann;
};

struct RunSettings {
    RunParameters parameters; // the twelve inputs in user units (see RunParameters)
    RunModel model;
};

} // namespace quibrel
