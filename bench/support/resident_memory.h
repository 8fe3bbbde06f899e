// The process's resident memory, for benchmarks that watch what views keep.
#pragma once

#include <fstream>
#include <string>

namespace quibrel::bench {

// VmRSS of this process in MB (2^20 bytes); 0 where /proc cannot say.
inline double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace quibrel::bench
