#include "ui/toolkit/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "files/errors.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

QString applicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('.', 0, 0);
}

QString errorReportText(const QString& message) {
    // The rule is a byte comparison of the last character with '.': a double-byte character's
    // lead byte always sorts after it, and so does the last UTF-16 code unit of any
    // non-ASCII character, so comparing that unit gives the same answer.
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

QString errorText(const std::exception& error) {
    if (const auto* const text = dynamic_cast<const TextError*>(&error)) {
        return qtText(text->messageIn(programTexts()));
    }
    return QString::fromUtf8(error.what());
}

bool runGuarded(Dialogs& dialogs, const std::function<void()>& handler) noexcept {
    QString failure;
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        failure = errorText(error);
    } catch (...) {
        failure = QStringLiteral("std::exception");
    }
    try {
        dialogs.message(nullptr, errorReportText(failure), applicationTitle(), MessageButtons::Ok,
                        quibrel::MessageIcon::Error);
    } catch (...) {
        // A failing report must not take the event loop down with it.
    }
    return false;
}

} // namespace quibrel::ui
