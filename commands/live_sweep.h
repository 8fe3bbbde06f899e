// The sweep a live slider draws while it moves: the Run's reading and checks of the inputs,
// without a single one of its effects. No message, log line, grid cell, record or status
// text comes of it; when the slider is let go, the Run itself follows.
#pragma once

#include <optional>

#include "commands/finished_sweep.h"
#include "commands/run_command.h"

namespace quibrel {

// The finished sweep of `inputs` (rows and analysis) as a Run of them would show it, or none
// where that Run would refuse or stop: no dopant row, a text that does not parse or a density
// beyond the double range, a failed check, the intrinsic case.
std::optional<FinishedSweep> liveSweep(const RunInputs& inputs);

} // namespace quibrel
