// The note that tells, without interrupting, that a Boltzmann run came within 3 kT of a band
// edge: a framed strip over the foot of the results area holding the warning, and a button
// that closes it. Hidden until a warning; hidden again by the next run, by Clear or by its
// button. It covers the last rows in view until then, never the grid's scroll bar.
#pragma once

#include <QFrame>
#include <QRect>

class QLabel;
class QToolButton;

namespace quibrel::ui {

class DegeneracyNote : public QFrame {
    Q_OBJECT
  public:
    // `resultsArea` is the place of the results log and grid in `parent`'s pixels.
    DegeneracyNote(QWidget* parent, const QRect& resultsArea);

    // Shows `text`, as many lines high as it needs, on top of its siblings.
    void showWarning(const QString& text);
    QString text() const;

  private:
    QRect resultsArea_;
    QLabel* text_ = nullptr;
    QToolButton* close_ = nullptr;
};

} // namespace quibrel::ui
