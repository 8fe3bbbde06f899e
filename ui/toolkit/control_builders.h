// Small builders for the main window's absolutely placed controls. Each one creates the
// control as the newest child of `parent` (so it lies on top of its earlier siblings), gives
// it its design name and puts it at its designed place, in the parent's client pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quibrel::ui {

// A label sized to its text, its top left at (x, y).
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);
// The same label in a text colour of its own (the white "inactive" twins, chart legends),
// whatever panel it lies on.
QLabel* makeColouredLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                          const QColor& colour);
// A label in a font and colour of its own, sized to its text.
QLabel* makeStyledLabel(QWidget* parent, const QString& name, const QString& text, QPoint place,
                        const QFont& font, const QColor& colour);
// A captioned frame.
QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place);
// A single-line edit, read-only when `readOnly`.
QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    bool readOnly);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place);
QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& place);
// A panel that hides what lies under it: filled with the button face, framed by `frameStyle`
// (a QFrame::Shape combined with a QFrame::Shadow).
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& place, int frameStyle);

} // namespace quibrel::ui
