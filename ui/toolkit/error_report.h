// The standard error report: an error escaping a command is shown, and the program goes on.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "ui/toolkit/dialogs.h"

namespace quibrel::ui {

// The executable's file name without its directory, up to its first '.'.
QString applicationTitle();

// The message with one '.' appended when it is not empty and its last character sorts
// after '.'.
QString errorReportText(const QString& message);

// What `error` says, in the program's language when it is one of the program's texts
// (TextError); what() as it is otherwise.
QString errorText(const std::exception& error);

// Runs a handler; any exception escaping it is shown as an OK box with the error icon,
// captioned applicationTitle() and owned by the application, then swallowed: no exception
// may cross Qt's event loop. True when the handler ran to its end.
bool runGuarded(Dialogs& dialogs, const std::function<void()>& handler) noexcept;

} // namespace quibrel::ui
