#include "ui/toolkit/hints.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace quibrel::ui {

namespace {

const QString kFilterName = QStringLiteral("quibrelHintFilter");

// Lives on qApp for the rest of the run once hints were first switched; its flag is the
// program-wide hint state.
class HintFilter final : public QObject {
    Q_OBJECT
  public:
    explicit HintFilter(QObject* owner) : QObject(owner) { setObjectName(kFilterName); }

    bool swallowing = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (swallowing && event->type() == QEvent::ToolTip) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

HintFilter* existingFilter() {
    if (qApp == nullptr) {
        return nullptr;
    }
    return qApp->findChild<HintFilter*>(kFilterName, Qt::FindDirectChildrenOnly);
}

} // namespace

void setHintsEnabled(const bool enabled) {
    HintFilter* filter = existingFilter();
    if (filter == nullptr) {
        if (qApp == nullptr) {
            return;
        }
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
    filter->swallowing = !enabled;
    if (!enabled) {
        QToolTip::hideText();
    }
}

bool hintsEnabled() {
    const HintFilter* const filter = existingFilter();
    return filter == nullptr || !filter->swallowing;
}

} // namespace quibrel::ui

#include "hints.moc"
