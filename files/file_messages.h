// The messages of parameter-file errors (Japanese, UTF-8). Each shows the path escaped (see
// escapedText), so a file name cannot act on the terminal or the window that shows it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/text_catalogue.h"

namespace quibrel {

// "ファイル %s を開けません": missing, not a regular file, no permission.
std::string cannotOpenMessage(const std::filesystem::path& path);

// "ファイル %s を読み込めません": the file opened but reading it failed.
std::string cannotReadMessage(const std::filesystem::path& path);

// "ファイル %s を作成できません": the save was refused before anything was written.
std::string cannotCreateMessage(const std::filesystem::path& path);

// "ファイル %s に書き込めません": writing or syncing the new text failed.
std::string cannotWriteMessage(const std::filesystem::path& path);

// "ファイル %s は <encoding> のテキストです。BOM のない ASCII のテキストで保存してください",
// with no path shown when `path` is empty (a file read from a stream). `encoding` names the
// encoding, e.g. "UTF-16LE".
std::string foreignEncodingMessage(const std::filesystem::path& path, std::string_view encoding);

// The same sentences kept apart from their path, for an error that may be shown in another
// language (see TextError).
LocalText cannotOpenText(const std::filesystem::path& path);
LocalText cannotReadText(const std::filesystem::path& path);
LocalText cannotCreateText(const std::filesystem::path& path);
LocalText cannotWriteText(const std::filesystem::path& path);
LocalText foreignEncodingText(const std::filesystem::path& path, std::string_view encoding);

} // namespace quibrel
