// quibrel-sweep: the batch form of a Quibrel run. See --help.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/sweep_command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return quibrel::runSweepCommand(arguments, std::cout, std::cerr);
}
