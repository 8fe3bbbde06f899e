// The event semantics the windows are written against: handlers run on state changes made
// by code as well as by the user, except a combo box's change, which only the user makes.
#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QObject;
class QRadioButton;

namespace quibrel::ui {

// Runs exactly when the box's state changes, from the user or from setChecked.
void onCheckBoxClick(QCheckBox* box, QObject* context, std::function<void()> handler);
// Runs when the button becomes checked, from the user or from setChecked(true).
void onRadioButtonClick(QRadioButton* button, QObject* context, std::function<void()> handler);
// Runs on a user's list pick or typing, never when code sets the text.
void onComboBoxChange(QComboBox* box, QObject* context, std::function<void()> handler);
// Runs on a click of a button or a trigger of a menu item.
void onClick(QAbstractButton* button, QObject* context, std::function<void()> handler);
void onClick(QAction* action, QObject* context, std::function<void()> handler);

} // namespace quibrel::ui
