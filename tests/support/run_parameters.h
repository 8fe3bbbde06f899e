// Runs for the tests, built with designated initializers where a test names its values, and
// here where many tests want only a sweep.
#pragma once

#include "engine/run_parameters.h"

namespace quibrel::testing {

// A run of no dopants over start, start + step, ... end [K], material Si; the dopant rows are
// set by the test.
inline RunParameters sweepOver(double start, double end, double step) {
    return {.tStart = start, .tEnd = end, .tStep = step};
}

} // namespace quibrel::testing
