#include "ui/main_window/recent_folder.h"

#include <QFileInfo>
#include <QSettings>

namespace quibrel::ui {

namespace {

const QString kKey = QStringLiteral("FileDialogs/RecentFolder");

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

} // namespace

QString recentFolder() {
    const QString folder = userSettings().value(kKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolderOf(const QString& filePath) {
    if (filePath.isEmpty()) {
        return;
    }
    userSettings().setValue(kKey, QFileInfo(filePath).absolutePath());
}

void forgetRecentFolder() {
    userSettings().remove(kKey);
}

} // namespace quibrel::ui
