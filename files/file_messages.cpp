#include "file_messages.h"

#include "escaped_text.h"

namespace quibrel {

namespace {

std::string aboutFile(const std::filesystem::path& path, std::string_view rest) {
    // Appended piece by piece: GCC 12 at -O3 takes a literal + string&& for an overlapping copy.
    std::string message = "ファイル ";
    message += escapedText(path.native());
    message += ' ';
    message += rest;
    return message;
}

} // namespace

std::string cannotOpenMessage(const std::filesystem::path& path) {
    return aboutFile(path, "を開けません");
}

std::string cannotReadMessage(const std::filesystem::path& path) {
    return aboutFile(path, "を読み込めません");
}

std::string cannotCreateMessage(const std::filesystem::path& path) {
    return aboutFile(path, "を作成できません");
}

std::string cannotWriteMessage(const std::filesystem::path& path) {
    return aboutFile(path, "に書き込めません");
}

std::string foreignEncodingMessage(const std::filesystem::path& path, std::string_view encoding) {
    std::string rest = "は ";
    rest += encoding;
    rest += " のテキストです。BOM のない ASCII のテキストで保存してください";
    if (!path.empty()) {
        return aboutFile(path, rest);
    }
    std::string message = "ファイル";
    message += rest;
    return message;
}

std::string badKeyLineMessage(int lineNumber, std::string_view line, std::string_view accepted) {
    std::string text = std::to_string(lineNumber);
    text += " 行目「";
    text += escapedText(line);
    text += "」は読めません（";
    text += accepted;
    text += "）";
    return text;
}

} // namespace quibrel
