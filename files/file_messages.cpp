#include "file_messages.h"

#include "escaped_text.h"

namespace quibrel {

namespace {

std::string aboutFile(const std::filesystem::path& path, std::string_view rest) {
    return "ファイル " + escapedText(path.native()) + " " + std::string(rest);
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
    const std::string rest = "は " + std::string(encoding) +
                             " のテキストです。BOM のない ASCII のテキストで保存してください";
    return path.empty() ? "ファイル" + rest : aboutFile(path, rest);
}

} // namespace quibrel
