// The errors of the number forms and the parameter file. The messages are user-facing
// (Japanese, UTF-8) and shown as they are by the program's error report.
#pragma once

#include <stdexcept>
#include <string>

namespace quibrel {

// A text that is not a number of the required form, or beyond the double range.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A parameter file that cannot be opened, created or written.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace quibrel
