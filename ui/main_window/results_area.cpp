#include "ui/main_window/results_area.h"

#include <QWidget>
#include <algorithm>

#include "ui/main_window/results_note.h"

namespace quibrel::ui {

void keepViewsAboveNotes(const QRect& area, const std::vector<QWidget*>& views,
                         const std::vector<ResultsNote*>& notes) {
    const auto fit = [area, views, notes] {
        int bottom = area.bottom();
        for (const ResultsNote* const note : notes) {
            if (note->isVisibleTo(note->parentWidget())) {
                bottom = std::min(bottom, note->geometry().top() - 1);
            }
        }
        const QRect place(area.topLeft(), QPoint(area.right(), bottom));
        for (QWidget* const view : views) {
            view->setGeometry(place);
        }
    };
    for (ResultsNote* const note : notes) {
        QObject::connect(note, &ResultsNote::placementChanged, note, fit);
    }
}

} // namespace quibrel::ui
