#include "ui/main_window/results_note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace quibrel::ui {

namespace {

// A pale amber, as notes that ask for attention without alarm look on most desktops.
constexpr QColor kNoteColour(255, 244, 200);
constexpr QColor kNoteFrame(176, 140, 30);

} // namespace

ResultsNote::ResultsNote(QWidget* parent, const QRect& resultsArea, const QString& name)
    : QFrame(parent), resultsArea_(resultsArea) {
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kNoteColour);
    colours.setColor(QPalette::WindowText, kNoteFrame);
    setPalette(colours);

    text_ = new QLabel(this);
    text_->setObjectName(name + QStringLiteral("Text"));
    text_->setWordWrap(true);
    QPalette textColours = text_->palette();
    textColours.setColor(QPalette::WindowText, Qt::black);
    text_->setPalette(textColours);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    close_ = new QToolButton(this);
    close_->setObjectName(name + QStringLiteral("Close"));
    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    connect(close_, &QToolButton::clicked, this, &QWidget::hide);

    auto* const layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 2, 3);
    layout->setSpacing(4);
    layout->addWidget(text_, 1);
    layout->addWidget(close_, 0, Qt::AlignTop);
    hide();
}

void ResultsNote::showWarning(const QString& text) {
    text_->setText(text);
    place();
    show();
    raise();
}

QString ResultsNote::text() const {
    return text_->text();
}

void ResultsNote::stackOn(ResultsNote* lower) {
    lower_ = lower;
    connect(lower, &ResultsNote::placementChanged, this, [this] {
        if (isVisibleTo(parentWidget())) {
            place();
        }
    });
}

void ResultsNote::setVisible(bool visible) {
    QFrame::setVisible(visible);
    emit placementChanged();
}

void ResultsNote::place() {
    // Across the foot of the results area, resting on its bottom edge or on the note below; the
    // views above give up the room (results_area.h).
    const int width = resultsArea_.width();
    const int height = layout()->totalHeightForWidth(width);
    const bool onLower = lower_ && lower_->isVisibleTo(parentWidget());
    const int bottom = onLower ? lower_->geometry().top() - 1 : resultsArea_.bottom();
    setGeometry(resultsArea_.left(), bottom - height + 1, width, height);
    emit placementChanged();
}

} // namespace quibrel::ui
