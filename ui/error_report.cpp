#include "ui/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

namespace quibrel::ui {

QString applicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('.', 0, 0);
}

QString errorReportText(const QString& message) {
    // The original compared the last character's bytes with '.'; a multi-byte character's
    // first byte always sorts after it, so comparing the last code unit gives the same order.
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

void runGuarded(Dialogs& dialogs, const std::function<void()>& handler) noexcept {
    QString failure;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("std::exception");
    }
    try {
        dialogs.message(nullptr, errorReportText(failure), applicationTitle(), MessageButtons::Ok,
                        quibrel::MessageIcon::Error);
    } catch (...) {
        // A failing report must not take the event loop down with it.
    }
}

} // namespace quibrel::ui
