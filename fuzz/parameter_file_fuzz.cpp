// The ".np" reader on arbitrary bytes, key lines included: read from a file by path and from a
// stream, the two must agree line for line; lines keep the line rule; every message is safe to
// show; a file that reads is saved and read again to the same values and choices.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/errors.h"
#include "files/number_format.h"
#include "files/option_lines.h"
#include "files/parameter_file.h"
#include "files/parameter_record.h"
#include "fuzz_checks.h"
#include "scratch_file.h"

namespace {

using quibrel::FileError;
using quibrel::ParameterLineReader;
using quibrel::fuzz::require;

// More reads than a file has values, so reads after the end and after a failure are covered.
constexpr int kReads = 14;

enum class Ending { Lines, FileError, OtherError };

struct Reading {
    std::vector<std::string> lines;
    Ending ending = Ending::Lines;
    std::string message;
};

Reading readLines(ParameterLineReader& reader) {
    Reading reading;
    try {
        bool failed = false;
        for (int i = 0; i < kReads; ++i) {
            std::string line = reader.next();
            require(line.size() <= quibrel::kMaxLineLength, "a line gives at most 49 bytes", line);
            require(!failed || line.empty(), "a failed reader gives empty lines", line);
            failed = reader.failed();
            reading.lines.push_back(std::move(line));
        }
    } catch (const FileError& error) {
        reading.ending = Ending::FileError;
        reading.message = error.what();
        require(reader.failed(), "a reader that threw has failed");
        require(reader.next().empty(), "a reader that threw gives empty lines");
    } catch (const std::exception& error) {
        reading.ending = Ending::OtherError;
        reading.message = error.what();
    }
    return reading;
}

struct Contents {
    bool read = false;
    std::string message;
    quibrel::ParameterFileContents values;
};

template <typename Source> Contents readContents(Source&& source) {
    Contents contents;
    try {
        contents.values = quibrel::readParameterFile(source);
        contents.read = true;
    } catch (const quibrel::ConversionError& error) {
        contents.message = error.what();
    } catch (const FileError& error) {
        contents.message = error.what();
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quibrel::fuzz::ScratchFile file;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    file.fill(bytes);

    std::istringstream stream(bytes);
    ParameterLineReader streamReader(stream);
    ParameterLineReader fileReader{std::filesystem::path(file.path())};
    const Reading fromStream = readLines(streamReader);
    const Reading fromFile = readLines(fileReader);
    require(fromFile.ending != Ending::OtherError, "only FileError leaves the reader",
            fromFile.message);
    require(fromFile.ending == fromStream.ending && fromFile.lines == fromStream.lines,
            "a file and a stream of the same bytes read alike", fromFile.message);

    std::istringstream again(bytes);
    const Contents viaStream = readContents(again);
    const Contents viaFile = readContents(std::filesystem::path(file.path()));
    require(viaFile.read == viaStream.read, "the file and stream forms agree", viaFile.message);
    require(quibrel::fuzz::isSafeToShow(viaFile.message, false), "messages are safe to show",
            viaFile.message);
    if (!viaFile.read) {
        return 0;
    }
    require(viaFile.values.texts == viaStream.values.texts &&
                viaFile.values.options == viaStream.values.options,
            "same values");
    // What was read is what a run saves (the general forms, the code and the key lines of
    // what was chosen), and reads back as is; every key line fits the line rule.
    std::vector<std::string> lines(viaFile.values.texts.begin(), viaFile.values.texts.end());
    lines.push_back(std::to_string(viaFile.values.material));
    for (std::string& option : quibrel::optionLines(viaFile.values.options)) {
        require(option.size() <= quibrel::kMaxLineLength, "a key line fits a line", option);
        lines.push_back(std::move(option));
    }
    std::istringstream saved(quibrel::parameterFileText(lines));
    const Contents reread = readContents(saved);
    require(reread.read && reread.values.texts == viaFile.values.texts &&
                reread.values.material == viaFile.values.material &&
                reread.values.options == viaFile.values.options,
            "a file that opens saves and opens again to the same values", reread.message);
    return 0;
}
