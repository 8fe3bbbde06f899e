// quibrel-sweep: computes the sweep of a parameter file without any window and prints the
// results log (or CSV) for scripts and teaching material.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace quibrel {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1; // unreadable file, bad value, refused run
inline constexpr int kExitUsage = 2;

// Runs the command with its arguments (without the program name). Results go to `out`
// (UTF-8, LF line ends), messages to `err`; returns the exit code. Never throws.
int runSweepCommand(std::span<const std::string_view> arguments, std::ostream& out,
                    std::ostream& err);

} // namespace quibrel
