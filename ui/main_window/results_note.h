// A note that tells something about the results on show without interrupting: a framed strip
// across the foot of the results area holding a paragraph, and a button that closes it. Hidden
// until shown; hidden again by the next run, by Clear or by its button. The results views make
// room for it (results_area.h) rather than lie under it. Two notes stack: the upper one rests on
// the lower while that is shown, on the foot of the area otherwise.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>

class QLabel;
class QToolButton;

namespace quibrel::ui {

class ResultsNote : public QFrame {
    Q_OBJECT
  public:
    // `resultsArea` is the place of the results log and grid in `parent`'s pixels; `name` the
    // object name, which its text and button carry with "Text" and "Close" after it.
    ResultsNote(QWidget* parent, const QRect& resultsArea, const QString& name);

    // Shows `text`, as many lines high as it needs, on top of its siblings.
    void showWarning(const QString& text);
    QString text() const;
    // Rest on `lower` while it is shown; follows it as it shows, hides or changes height.
    void stackOn(ResultsNote* lower);

    void setVisible(bool visible) override;

  signals:
    // Shown, hidden or re-placed: a note stacked on this one places itself again.
    void placementChanged();

  private:
    void place();

    QRect resultsArea_;
    QLabel* text_ = nullptr;
    QToolButton* close_ = nullptr;
    QPointer<ResultsNote> lower_;
};

} // namespace quibrel::ui
