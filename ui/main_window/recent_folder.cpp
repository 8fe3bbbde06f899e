#include "ui/main_window/recent_folder.h"

#include <QFileInfo>
#include <QSettings>

namespace quibrel::ui {

namespace {

const QString kRecentFolderKey = QStringLiteral("FileDialogs/RecentFolder");

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

} // namespace

QString recentFolder() {
    const QString folder = userSettings().value(kRecentFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolderOf(const QString& filePath) {
    if (filePath.isEmpty()) {
        return;
    }
    userSettings().setValue(kRecentFolderKey, QFileInfo(filePath).absolutePath());
}

void forgetRecentFolder() {
    userSettings().remove(kRecentFolderKey);
}

} // namespace quibrel::ui
