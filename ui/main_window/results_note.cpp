#include "ui/main_window/degeneracy_note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace quibrel::ui {

namespace {

// A pale amber, as notes that ask for attention without alarm look on most desktops.
constexpr QColor kNoteColour(255, 244, 200);
constexpr QColor kNoteFrame(176, 140, 30);

} // namespace

DegeneracyNote::DegeneracyNote(QWidget* parent, const QRect& resultsArea)
    : QFrame(parent), resultsArea_(resultsArea) {
    setObjectName(QStringLiteral("DegeneracyNote"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kNoteColour);
    colours.setColor(QPalette::WindowText, kNoteFrame);
    setPalette(colours);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("DegeneracyNoteText"));
    text_->setWordWrap(true);
    QPalette textColours = text_->palette();
    textColours.setColor(QPalette::WindowText, Qt::black);
    text_->setPalette(textColours);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("DegeneracyNoteClose"));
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

void DegeneracyNote::showWarning(const QString& text) {
    text_->setText(text);
    // Inside the grid's frame, left of its vertical scroll bar, resting on its bottom edge.
    const int frame = 1;
    const int width =
        resultsArea_.width() - 2 * frame - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int height = layout()->totalHeightForWidth(width);
    setGeometry(resultsArea_.left() + frame, resultsArea_.bottom() - frame - height + 1, width,
                height);
    show();
    raise();
}

QString DegeneracyNote::text() const {
    return text_->text();
}

} // namespace quibrel::ui
