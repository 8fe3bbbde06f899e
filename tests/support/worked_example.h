// The parameter file every layer's tests meet: default parameter set 2 on the start-up
// temperatures (Si; donor 39 meV at 1E16, acceptor 45 meV at 1E15; 10 K to 700 K by 1 K),
// exactly the 47 bytes a Save writes after its Run.
#pragma once

#include <string>

namespace quibrel::testing {

inline const std::string kWorkedExampleFile =
    "10\r\n700\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n";

} // namespace quibrel::testing
