// The event semantics the windows are written against: handlers run on state changes made
// by code as well as by the user, except a combo box's change, which only the user makes.
// Every handler bound here runs under runGuarded: an exception escaping it is reported
// through `dialogs` and the program goes on.
#pragma once

#include <functional>

#include "ui/toolkit/dialogs.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QObject;
class QRadioButton;

namespace quibrel::ui {

// Runs exactly when the box's state changes, from the user or from setChecked.
void onCheckBoxClick(Dialogs& dialogs, QCheckBox* box, QObject* context,
                     std::function<void()> handler);
// Runs when the button becomes checked, from the user or from setChecked(true).
void onRadioButtonClick(Dialogs& dialogs, QRadioButton* button, QObject* context,
                        std::function<void()> handler);
// Runs on a user's list pick or typing, never when code sets the text.
void onComboBoxChange(Dialogs& dialogs, QComboBox* box, QObject* context,
                      std::function<void()> handler);
// Runs on a click of a button or a trigger of a menu item.
void onClick(Dialogs& dialogs, QAbstractButton* button, QObject* context,
             std::function<void()> handler);
void onClick(Dialogs& dialogs, QAction* action, QObject* context, std::function<void()> handler);

} // namespace quibrel::ui
