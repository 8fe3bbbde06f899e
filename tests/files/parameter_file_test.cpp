#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "files/parameter_file.h"
#include "files/parameter_record.h"
#include "scratch_folder.h"
#include "tests/files/bracketed_lines.h"
#include "tests/support/worked_example.h"

namespace quibrel {
namespace {

namespace fs = std::filesystem;

using testing::kWorkedExampleFile;

class ParameterFileOnDisk : public testing::ScratchFolder {};

TEST(ParameterRecord, LifecycleAndText) {
    ParameterRecord record;
    EXPECT_EQ(record.text(), "\r\n"); // start-up: one empty line
    record.empty();
    EXPECT_EQ(record.text(), "");
    record.fill({testing::workedExampleParameters(), {}});
    EXPECT_EQ(record.text(), kWorkedExampleFile);
    EXPECT_EQ(record.text().size(), 47u);
}

TEST(ParameterRecord, SavesTheParsedNumberNotTheTypedText) {
    RunParameters p = testing::workedExampleParameters();
    p.dEd2 = 3.14159265358979323;
    p.material = 4;
    const auto lines = parameterLines(p);
    EXPECT_EQ(lines[4], "3.14159265358979");
    EXPECT_EQ(lines[11], "4");
}

TEST_F(ParameterFileOnDisk, WriteThenReadRoundTrips) {
    const fs::path path = dir / "example.np";
    writeParameterFile(path, kWorkedExampleFile);
    EXPECT_EQ(testing::fileBytes(path), kWorkedExampleFile);
    writeParameterFile(path, ""); // replaces without asking; an empty record gives 0 bytes
    EXPECT_EQ(testing::fileBytes(path), "");
    writeParameterFile(path, kWorkedExampleFile);
    const ParameterFileContents read = readParameterFile(path);
    EXPECT_EQ(read.texts[7], "1E16");
    EXPECT_EQ(read.material, 1);
    EXPECT_EQ(fs::directory_iterator(dir)->path(), path); // no temporary left behind
}

TEST_F(ParameterFileOnDisk, FailuresNameTheFile) {
    const fs::path missing = dir / "missing.np";
    try {
        readParameterFile(missing);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "ファイル " + missing.string() + " を開けません");
    }
    EXPECT_THROW(readParameterFile(dir), FileError);
    const fs::path nowhere = dir / "no-such-folder" / "x.np";
    try {
        writeParameterFile(nowhere, "1\r\n");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "ファイル " + nowhere.string() + " を作成できません");
    }
    EXPECT_THROW(writeParameterFile(dir, "1\r\n"), FileError);
}

std::string readAllLines(const std::string& bytes, int count) {
    std::istringstream in(bytes);
    ParameterLineReader reader(in);
    return testing::bracketedLines(reader, count);
}

TEST(ParameterLineReader, LineRule) {
    const std::string x49(49, 'x');
    const struct {
        std::string bytes;
        std::string lines; // four reads, bracketed
    } cases[] = {
        {"1\r\n2\n3", "[1][2][3][]"},             // CR LF or LF; last line without end
        {"", "[][][][]"},                         // empty file: failed at once
        {"\r\n\r\n5\r\n", "[][][5][]"},           // empty lines give empty values
        {"a\rb\n", "[a\rb][][][]"},               // a CR inside a line is kept
        {"7\r", "[7][][][]"},                     // CR before the end of the file dropped
        {x49 + "\r\n2\n", "[" + x49 + "][2][][]"} // 49 characters then the line end: fine
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAllLines(c.bytes, 4), c.lines) << c.bytes;
    }
    // 50 characters: the first 49 form the value and the reader fails for good.
    EXPECT_EQ(readAllLines(x49 + "yz\n2\n", 3), "[" + x49 + "][][]");
}

TEST(ParameterLineReader, DefaultReaderHasFailed) {
    ParameterLineReader reader;
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.next(), "");
}

TEST(ReadParameterFile, NormalisesAndReportsTheFirstBadValue) {
    std::istringstream good(" 1e1\n0700\n+1\n39\n0\n45\n-3\n1e16\n0\n1E15\n0\n2\nextra\n");
    const ParameterFileContents read = readParameterFile(good);
    const std::array<std::string, 11> texts{"10", "700",  "1", "39",   "0", "45",
                                            "-3", "1E16", "0", "1E15", "0"};
    EXPECT_EQ(read.texts, texts);
    EXPECT_EQ(read.material, 2);

    const struct {
        std::string bytes;
        const char* message;
    } bad[] = {
        {"", "'' は浮動小数点数ではありません"},
        {"10\n700\nx\n", "'x' は浮動小数点数ではありません"},
        {"10\n700\n1\n", "'' は浮動小数点数ではありません"},
        {"1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1.0\n", "'1.0' は整数ではありません"},
        {std::string(60, '1').append(1, '\n'), "'' は浮動小数点数ではありません"},
        {"1e999\n", "'1e999' は大きすぎて浮動小数点数で表せません"},
        {std::string("\0\x01\xff\n", 4), nullptr},
    };
    for (const auto& c : bad) {
        std::istringstream in(c.bytes);
        try {
            readParameterFile(in);
            ADD_FAILURE() << c.bytes;
        } catch (const ConversionError& error) {
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
}

TEST(ParseRunParameters, ReadsInTheWindowsEditOrder) {
    std::array<std::string, 11> texts{"10", "700",  "1", "39",   "0", "45",
                                      "0",  "1E16", "0", "1E15", "0"};
    const RunParameters p = parseRunParameters(texts, 3);
    EXPECT_EQ(p.tEnd, 700);
    EXPECT_EQ(p.na1, 1e15);
    EXPECT_EQ(p.material, 3);
    // A bad level is reported before a bad temperature: the edits are read level first.
    texts[1] = "bad-end";
    texts[3] = "bad-level";
    EXPECT_THROW(
        {
            try {
                parseRunParameters(texts, 1);
            } catch (const ConversionError& error) {
                EXPECT_STREQ(error.what(), "'bad-level' は浮動小数点数ではありません");
                throw;
            }
        },
        ConversionError);
}

} // namespace
} // namespace quibrel
