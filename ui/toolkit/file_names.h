// File names between Qt and the file layer. The file system holds bytes; a name that is not
// valid UTF-8 must reach it, and come back, exactly as it was.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace quibrel::ui {

// A name from a dialog or the command line as the file system's bytes.
inline std::filesystem::path filePath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// A path as Qt shows it; filePath() of the result gives the same bytes back.
inline QString fileName(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace quibrel::ui
