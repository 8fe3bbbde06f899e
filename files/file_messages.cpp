#include "file_messages.h"

#include "escaped_text.h"

namespace quibrel {

namespace {

LocalText aboutFile(const std::filesystem::path& path, const char* pattern) {
    return {pattern, {escapedText(path.native())}};
}

} // namespace

LocalText cannotOpenText(const std::filesystem::path& path) {
    return aboutFile(path, QT_TRANSLATE_NOOP("quibrel", "ファイル %1 を開けません"));
}

LocalText cannotReadText(const std::filesystem::path& path) {
    return aboutFile(path, QT_TRANSLATE_NOOP("quibrel", "ファイル %1 を読み込めません"));
}

LocalText cannotCreateText(const std::filesystem::path& path) {
    return aboutFile(path, QT_TRANSLATE_NOOP("quibrel", "ファイル %1 を作成できません"));
}

LocalText cannotWriteText(const std::filesystem::path& path) {
    return aboutFile(path, QT_TRANSLATE_NOOP("quibrel", "ファイル %1 に書き込めません"));
}

LocalText foreignEncodingText(const std::filesystem::path& path, std::string_view encoding) {
    if (!path.empty()) {
        return {QT_TRANSLATE_NOOP("quibrel", "ファイル %1 は %2 のテキストです。BOM のない ASCII "
                                             "のテキストで保存してください"),
                {escapedText(path.native()), std::string(encoding)}};
    }
    return {QT_TRANSLATE_NOOP(
                "quibrel",
                "ファイルは %1 のテキストです。BOM のない ASCII のテキストで保存してください"),
            {std::string(encoding)}};
}

std::string cannotOpenMessage(const std::filesystem::path& path) {
    return shownText(cannotOpenText(path), sourceTexts());
}

std::string cannotReadMessage(const std::filesystem::path& path) {
    return shownText(cannotReadText(path), sourceTexts());
}

std::string cannotCreateMessage(const std::filesystem::path& path) {
    return shownText(cannotCreateText(path), sourceTexts());
}

std::string cannotWriteMessage(const std::filesystem::path& path) {
    return shownText(cannotWriteText(path), sourceTexts());
}

std::string foreignEncodingMessage(const std::filesystem::path& path, std::string_view encoding) {
    return shownText(foreignEncodingText(path, encoding), sourceTexts());
}

} // namespace quibrel
