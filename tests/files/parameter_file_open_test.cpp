#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"
#include "files/errors.h"
#include "files/parameter_file.h"
#include "scratch_folder.h"
#include "tests/files/bracketed_lines.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

namespace fs = std::filesystem;
using testing::ChildUser;
using testing::runInChild;

using testing::kWorkedExampleFile;

// The outcome of reading `path` as text: "read", or the message of the error thrown.
std::string open(const fs::path& path) {
    try {
        readParameterFile(path);
        return "read";
    } catch (const FileError& error) {
        return std::string("FileError ") + error.what();
    } catch (const ConversionError& error) {
        return std::string("ConversionError ") + error.what();
    }
}

class OpenParameterFile : public testing::ScratchFolder {};

TEST_F(OpenParameterFile, RefusesAtOnceWhatIsNotAReadableRegularFile) {
    const struct {
        const char* name;
        std::function<fs::path(const fs::path& dir)> prepare;
        ChildUser user;
        const char* message; // after "FileError ファイル <path> "
    } cases[] = {
        {"FIFO without a writer",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe.np").c_str(), 0666);
             return d / "pipe.np";
         },
         ChildUser::Same, "を開けません"},
        {"link to a FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe").c_str(), 0666);
             fs::create_symlink("pipe", d / "pipe.np");
             return d / "pipe.np";
         },
         ChildUser::Same, "を開けません"},
        {"folder", [](const fs::path& d) { return d; }, ChildUser::Same, "を開けません"},
        {"missing", [](const fs::path& d) { return d / "missing.np"; }, ChildUser::Same,
         "を開けません"},
        {"endless device", [](const fs::path&) { return fs::path("/dev/zero"); }, ChildUser::Same,
         "を開けません"},
        {"no read permission",
         [](const fs::path& d) {
             const fs::path path = d / "secret.np";
             std::ofstream(path) << kWorkedExampleFile;
             fs::permissions(path, fs::perms::owner_write);
             return path;
         },
         ChildUser::Unprivileged, "を開けません"},
        // A regular file whose every read fails (nothing is mapped at address 0).
        {"process memory", [](const fs::path&) { return fs::path("/proc/self/mem"); },
         ChildUser::Same, "を読み込めません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = dir / c.name;
        fs::create_directory(caseDir);
        const fs::path path = c.prepare(caseDir);
        EXPECT_EQ(runInChild([&] { return open(path); }, c.user),
                  "FileError ファイル " + path.string() + " " + c.message);
    }
}

TEST_F(OpenParameterFile, ReaderHasFailedAfterAReadError) {
    ParameterLineReader reader(fs::path("/proc/self/mem"));
    EXPECT_FALSE(reader.failed());
    EXPECT_THROW(reader.next(), FileError);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.next(), "");
}

TEST_F(OpenParameterFile, FileTextInMessagesIsEscaped) {
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"\x1B]0;owned\x07\r\n",
         "ConversionError '\\x1B]0;owned\\x07' は浮動小数点数ではありません"},
        {"10\r\n\x1B[2J\x1B[H\r\n",
         "ConversionError '\\x1B[2J\\x1B[H' は浮動小数点数ではありません"},
        {std::string("12\0003\r\n", 6), "ConversionError '12\\x003' は浮動小数点数ではありません"},
        {"7\xE9\r\n", "ConversionError '7\\xE9' は浮動小数点数ではありません"}, // Latin-1
        {"\xC2\x9B"
         "2J\r\n",
         "ConversionError '\\u009B2J' は浮動小数点数ではありません"}, // C1 CSI
        {"1\xE2\x80\xAE"
         "0\r\n",
         "ConversionError '1\\u202E0' は浮動小数点数ではありません"}, // right-to-left override
        {"１０\r\n", "ConversionError '１０' は浮動小数点数ではありません"}, // full-width digits
        {"1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n\x1B[31m1\r\n",
         "ConversionError '\\x1B[31m1' は整数ではありません"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(open(file("bad.np", c.bytes)), c.message);
    }
}

// The worked example in UTF-16 or UTF-32, with or without a byte-order mark.
std::string wide(const std::string& text, std::size_t unit, bool littleEndian,
                 const std::string& mark) {
    std::string bytes = mark;
    for (const char c : text) {
        std::string code(unit, '\0');
        code[littleEndian ? 0 : unit - 1] = c;
        bytes += code;
    }
    return bytes;
}

TEST_F(OpenParameterFile, NamesTheEncodingOfMarkedAndWideFiles) {
    const std::string text = kWorkedExampleFile;
    const struct {
        std::string bytes;
        const char* encoding;
    } cases[] = {
        {"\xEF\xBB\xBF" + text, "BOM 付き UTF-8"},
        {wide(text, 2, true, "\xFF\xFE"), "UTF-16LE"},
        {wide(text, 2, false, "\xFE\xFF"), "UTF-16BE"},
        {wide(text, 2, true, ""), "UTF-16LE"},
        {wide(text, 2, false, ""), "UTF-16BE"},
        {wide(text, 4, true, std::string("\xFF\xFE\0\0", 4)), "UTF-32LE"},
        {wide(text, 4, false, std::string("\0\0\xFE\xFF", 4)), "UTF-32BE"},
        {wide("1\r\n2\r\n", 2, true, ""), "UTF-16LE"}, // a one-character first line
    };
    for (const auto& c : cases) {
        const fs::path path = file("wide.np", c.bytes);
        EXPECT_EQ(open(path), "FileError ファイル " + path.string() + " は " + c.encoding +
                                  " のテキストです。BOM のない ASCII のテキストで保存してください");
    }
    std::istringstream stream(cases[1].bytes);
    try {
        readParameterFile(stream);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(),
                     "ファイルは UTF-16LE のテキストです。BOM のない ASCII のテキストで"
                     "保存してください");
    }
}

TEST_F(OpenParameterFile, AStrayNulIsNotTakenForUtf16) {
    EXPECT_EQ(open(file("nul.np", std::string("1\0\r\n", 4))),
              "ConversionError '1\\x00' は浮動小数点数ではありません");
}

TEST_F(OpenParameterFile, PathInTheMessageIsEscaped) {
    const fs::path path = dir / "\x1B]0;t\x07.np";
    EXPECT_EQ(open(path), "FileError ファイル " + dir.string() + "/\\x1B]0;t\\x07.np を開けません");
}

TEST_F(OpenParameterFile, FileReaderKeepsTheLineRuleAcrossItsBufferRefills) {
    const std::string x49(49, 'x');
    std::string ones;
    for (int i = 0; i < 255; ++i) {
        ones += "1\n";
    }
    const std::string cases[] = {
        "1\r\n2\n3",
        "",
        "a\rb\n",
        "7\r",
        x49 + "\r\n2\n",
        x49 + "yz\n2\n",
        ones + "2\r\n3\n",                // CR last in the first read, LF first in the next
        ones + "2\r",                     // CR at the very end, after a refill
        ones.substr(2) + x49 + "\r\n4\n", // a 49-character line ends across the refill
        std::string(600, '9'),
    };
    for (const std::string& bytes : cases) {
        std::istringstream in(bytes);
        ParameterLineReader fromStream(in);
        ParameterLineReader fromFile(file("lines.np", bytes));
        EXPECT_EQ(testing::bracketedLines(fromFile, 260), testing::bracketedLines(fromStream, 260))
            << bytes.size();
    }
}

TEST_F(OpenParameterFile, ReadsThroughALinkAndGivesTheSameAsAStream) {
    file("real.np", kWorkedExampleFile);
    fs::create_symlink("real.np", dir / "link.np");
    std::istringstream in(kWorkedExampleFile);
    const ParameterFileContents fromStream = readParameterFile(in);
    const ParameterFileContents fromFile = readParameterFile(dir / "link.np");
    EXPECT_EQ(fromFile.texts, fromStream.texts);
    EXPECT_EQ(fromFile.material, 1);
}

} // namespace
} // namespace quibrel
