// The parameter file every layer's tests meet: default parameter set 2 on the start-up
// temperatures (Si; donor 39 meV at 1E16, acceptor 45 meV at 1E15; 10 K to 700 K by 1 K),
// exactly the 47 bytes a Save writes after its Run.
#pragma once

#include <string>

#include "engine/run_parameters.h"

namespace quibrel::testing {

inline const std::string kWorkedExampleFile =
    "10\r\n700\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n";

// The same run's twelve values.
inline RunParameters workedExampleParameters() {
    return {
        .tStart = 10, .tEnd = 700, .tStep = 1, .dEd1 = 39, .dEa1 = 45, .nd1 = 1e16, .na1 = 1e15};
}

} // namespace quibrel::testing
