#include "parameter_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "errors.h"
#include "number_format.h"

namespace quibrel {

std::string ParameterLineReader::next() {
    if (in_ == nullptr) {
        return {};
    }
    std::streambuf& buffer = *in_->rdbuf();
    constexpr int eof = std::char_traits<char>::eof();
    std::string line;
    for (;;) {
        int c = buffer.sbumpc();
        if (c == '\r') {
            const int after = buffer.sgetc();
            if (after == '\n' || after == eof) {
                c = buffer.sbumpc();
            }
        }
        if (c == '\n') {
            return line;
        }
        if (c == eof) {
            if (line.empty()) {
                in_ = nullptr;
            }
            return line;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() == kMaxLineLength) {
            const int after = buffer.sgetc();
            if (after == '\n') {
                buffer.sbumpc();
            } else if (after == '\r' && buffer.snextc() == '\n') {
                buffer.sbumpc();
            } else {
                in_ = nullptr;
            }
            return line;
        }
    }
}

ParameterFileContents readParameterFile(std::istream& in) {
    ParameterLineReader reader(in);
    ParameterFileContents contents;
    for (std::string& text : contents.texts) {
        text = FormatGeneral(ParseNumber(reader.next()));
    }
    contents.material = ParseInteger(reader.next());
    return contents;
}

ParameterFileContents readParameterFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, error)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        throw FileError("ファイル " + path.string() + " を開けません");
    }
    return readParameterFile(in);
}

void writeParameterFile(const std::filesystem::path& path, const std::string& text) {
    const std::string cannotCreate = "ファイル " + path.string() + " を作成できません";
    std::error_code error;
    if (path.filename().empty() || std::filesystem::is_directory(path, error)) {
        throw FileError(cannotCreate);
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(std::random_device{}());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            throw FileError(cannotCreate);
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw FileError("ファイル " + path.string() + " に書き込めません");
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw FileError(cannotCreate);
    }
}

RunParameters parseRunParameters(const std::array<std::string, 11>& texts, MaterialCode material) {
    std::array<double, 11> values{};
    for (const int index : kEditReadOrder) {
        values[static_cast<std::size_t>(index)] =
            ParseNumber(texts[static_cast<std::size_t>(index)]);
    }
    return {values[0], values[1], values[2], values[3], values[4],  values[5],
            values[6], values[7], values[8], values[9], values[10], material};
}

} // namespace quibrel
