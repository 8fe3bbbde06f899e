// Reading and writing ".np" parameter files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

#include "engine/run_parameters.h"

namespace quibrel {

// The longest value a line gives; a longer line puts the reader in its failed state.
inline constexpr std::size_t kMaxLineLength = 49;

// Reads the lines of a parameter file: up to the next LF (a CR before the LF or at the end
// of the file is dropped). A line of more than 49 characters, or a read at the end of the
// file, fails the reader, and every read after that gives an empty line. Never reads more
// than 50 bytes per line, whatever the file holds.
class ParameterLineReader {
  public:
    // A reader that failed from the start, as for a file that could not be opened.
    ParameterLineReader() = default;
    explicit ParameterLineReader(std::istream& in) : in_(&in) {}
    std::string next();
    bool failed() const { return in_ == nullptr; }

  private:
    std::istream* in_ = nullptr;
};

// The eleven numbers of a file in file order, each as the normalised text the window's edit
// shows after loading (FormatGeneral of the parsed line), and the material code.
struct ParameterFileContents {
    std::array<std::string, 11> texts;
    std::int32_t material = 0;
};

// Reads the twelve values in file order. The first value that does not parse throws its
// ConversionError (an empty or missing line gives "''"); lines after the twelfth are ignored.
ParameterFileContents readParameterFile(std::istream& in);

// Opens and reads `path`. A path that cannot be opened for reading (missing, a directory,
// no permission) throws FileError "ファイル %s を開けません".
ParameterFileContents readParameterFile(const std::filesystem::path& path);

// Writes `text` to `path`, replacing the file only once the whole text is on disk (written to
// a temporary file beside it, then renamed), so a failed save never leaves a truncated file.
// A file that cannot be created throws FileError "ファイル %s を作成できません"; a failure
// while writing throws FileError with its own message.
void writeParameterFile(const std::filesystem::path& path, const std::string& text);

// The window's edit order, Edit1..Edit8 then Edit11..Edit13, as indices into file order.
inline constexpr std::array<int, 11> kEditReadOrder{3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};

// Parses eleven texts given in file order into RunParameters, in the window's edit order, so
// the first failing text is the one a Run reports. Throws ConversionError.
RunParameters parseRunParameters(const std::array<std::string, 11>& texts, MaterialCode material);

} // namespace quibrel
