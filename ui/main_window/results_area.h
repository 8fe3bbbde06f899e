// The results log and grid share their place with the notes about the results: while a note is
// shown the views end above it, so every row and both scroll bars stay in reach, and they get
// the whole place back when the notes are closed.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace quibrel::ui {

class ResultsNote;

// `area` is the views' place in their parent's pixels, the notes' place too. Follows the notes'
// showing, hiding and moving from now on.
void keepViewsAboveNotes(const QRect& area, const std::vector<QWidget*>& views,
                         const std::vector<ResultsNote*>& notes);

} // namespace quibrel::ui
