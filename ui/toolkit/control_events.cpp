#include "ui/toolkit/control_events.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/toolkit/error_report.h"

namespace quibrel::ui {

// `toggled` rather than `clicked` throughout: the windows rely on handlers running when code
// changes a state, and `clicked` only reports the user.

void onCheckBoxClick(Dialogs& dialogs, QCheckBox* box, QObject* context,
                     std::function<void()> handler) {
    QObject::connect(
        box, &QCheckBox::toggled, context,
        [&dialogs, handler = std::move(handler)](bool) { runGuarded(dialogs, handler); });
}

void onRadioButtonClick(Dialogs& dialogs, QRadioButton* button, QObject* context,
                        std::function<void()> handler) {
    QObject::connect(button, &QRadioButton::toggled, context,
                     [&dialogs, handler = std::move(handler)](const bool checked) {
                         if (checked) {
                             runGuarded(dialogs, handler);
                         }
                     });
}

void onComboBoxChange(Dialogs& dialogs, QComboBox* box, QObject* context,
                      std::function<void()> handler) {
    // Both signals below come from the user only; setCurrentIndex and setEditText emit
    // neither.
    const auto run = [&dialogs, handler = std::move(handler)] { runGuarded(dialogs, handler); };
    QObject::connect(box, &QComboBox::activated, context, run);
    if (QLineEdit* const edit = box->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, context, run);
    }
}

void onClick(Dialogs& dialogs, QAbstractButton* button, QObject* context,
             std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [&dialogs, handler = std::move(handler)] { runGuarded(dialogs, handler); });
}

void onClick(Dialogs& dialogs, QAction* action, QObject* context, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, context,
                     [&dialogs, handler = std::move(handler)] { runGuarded(dialogs, handler); });
}

} // namespace quibrel::ui
