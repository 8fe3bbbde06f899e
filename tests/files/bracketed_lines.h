// What a parameter-file reader gives, as one string a test can compare at a glance.
#pragma once

#include <string>

#include "files/parameter_file.h"

namespace quibrel::testing {

// Every line `reader` gives, each in brackets, for `count` reads: "[10][700][][]".
inline std::string bracketedLines(ParameterLineReader& reader, int count) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
        joined += '[';
        joined += reader.next();
        joined += ']';
    }
    return joined;
}

} // namespace quibrel::testing
