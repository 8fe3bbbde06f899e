#include "ui/toolkit/control_builders.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace quibrel::ui {

namespace {

template <class Control>
Control* placed(Control* control, const QString& name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* const label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

namespace {

// A label paints with its foreground role, which follows its background role: on a panel
// filled with the button face that is ButtonText, not WindowText. Fixing the role makes the
// colour hold on any parent.
void colourText(QLabel& label, const QColor& colour) {
    label.setForegroundRole(QPalette::WindowText);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

QLabel* makeColouredLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                          const QColor& colour) {
    auto* const label = makeLabel(parent, name, text, x, y);
    colourText(*label, colour);
    return label;
}

QLabel* makeStyledLabel(QWidget* parent, const QString& name, const QString& text, QPoint place,
                        const QFont& font, const QColor& colour) {
    auto* const label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    colourText(*label, colour);
    label->move(place);
    label->adjustSize();
    return label;
}

QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place) {
    return placed(new QGroupBox(caption, parent), name, place);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place) {
    auto* const button = placed(new QPushButton(caption, parent), name, place);
    // A click must not leave a focus frame or default-button look the design never had.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    bool readOnly) {
    auto* const edit = placed(new QLineEdit(text, parent), name, place);
    edit->setReadOnly(readOnly);
    edit->setCursorPosition(0);
    return edit;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place) {
    return placed(new QCheckBox(caption, parent), name, place);
}

QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& place) {
    return placed(new QRadioButton(caption, parent), name, place);
}

QFrame* makePanel(QWidget* parent, const QString& name, const QRect& place, int frameStyle) {
    auto* const panel = placed(new QFrame(parent), name, place);
    panel->setFrameStyle(frameStyle);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    return panel;
}

} // namespace quibrel::ui
