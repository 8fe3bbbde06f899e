// Reading and writing ".np" parameter files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

#include "engine/run_parameters.h"
#include "engine/statistics.h"
#include "regular_file_buffer.h"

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
    // Reads `in`'s buffer, which must outlive the reader; a stream without one has failed.
    explicit ParameterLineReader(std::istream& in);
    // Opens `path` for reading without blocking: anything but a regular file (a FIFO, a
    // device, a folder), a missing file or one without read permission throws FileError
    // "ファイル %s を開けません" at once, the path shown escaped.
    explicit ParameterLineReader(const std::filesystem::path& path);
    // Move-only; a moved-from reader has failed.
    ParameterLineReader(ParameterLineReader&& other) noexcept;
    ParameterLineReader& operator=(ParameterLineReader&& other) noexcept;
    ~ParameterLineReader();

    // The next line's value (at most 49 bytes, as the file holds them). A failed read of the
    // file throws FileError "ファイル %s を読み込めません". A first line that starts with a
    // byte-order mark or is UTF-16 text throws FileError naming the encoding (see
    // foreignEncodingMessage). After a throw the reader has failed.
    std::string next();
    bool failed() const { return buffer_ == nullptr; }

  private:
    std::string nextLine();

    std::unique_ptr<RegularFileBuffer> file_; // when reading a file of its own
    std::streambuf* buffer_ = nullptr;
    std::filesystem::path path_; // empty for a stream
    bool atFirstLine_ = true;
};

// The eleven numbers of a file in file order, each as the normalised text the window's edit
// shows after loading (FormatGeneral of the parsed line), the material code, and the statistics
// its thirteenth line names (see statisticsOfLine; Boltzmann without one).
struct ParameterFileContents {
    std::array<std::string, 11> texts;
    std::int32_t material = 0;
    Statistics statistics = Statistics::Boltzmann;
};

// Reads the twelve values in file order. The first value that does not parse throws its
// ConversionError (an empty or missing line gives "''"); then the thirteenth line names the
// statistics, silently; lines after it are ignored.
// A first line in another encoding throws FileError (see ParameterLineReader::next).
ParameterFileContents readParameterFile(std::istream& in);

// Opens and reads `path` through ParameterLineReader: FileError when it cannot be opened or
// read, or is in another encoding; ConversionError for the first value that does not parse.
ParameterFileContents readParameterFile(const std::filesystem::path& path);

// Saves `text` as the file `path` (see replaceFileContents for what is promised): when it
// returns, the file named by `path` (through symbolic links) holds exactly `text`, synced to
// disk, with the permission bits of the file it replaced; when it throws FileError, that file
// is unchanged (unless only the folder's sync after the rename failed) and no temporary file
// is left. A target that may not be written, is not a regular file, or whose folder is missing
// or not writable throws "ファイル %s を作成できません"; a failure while writing or syncing
// throws "ファイル %s に書き込めません".
void writeParameterFile(const std::filesystem::path& path, const std::string& text);

// The window's edit order, Edit1..Edit8 then Edit11..Edit13, as indices into file order.
inline constexpr std::array<int, 11> kEditReadOrder{3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};

// Parses eleven texts given in file order into RunParameters, in the window's edit order, so
// the first failing text is the one a Run reports. Throws ConversionError.
RunParameters parseRunParameters(const std::array<std::string, 11>& texts, MaterialCode material);

} // namespace quibrel
