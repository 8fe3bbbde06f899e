#include "ui/toolkit/hints.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace quibrel::ui {

namespace {

const QString kFilterName = QStringLiteral("quibrelHintOff");

// A child of the control it silences, so it lives and dies with it. A help event that the
// control's children leave unanswered travels up to the control and is swallowed here too.
class HintOff final : public QObject {
    Q_OBJECT
  public:
    explicit HintOff(QWidget& control) : QObject(&control) { setObjectName(kFilterName); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void switchOffHint(QWidget& control) {
    if (!showsHint(control)) {
        return;
    }
    control.installEventFilter(new HintOff(control));
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
    }
}

bool showsHint(const QWidget& control) {
    return control.findChild<HintOff*>(kFilterName, Qt::FindDirectChildrenOnly) == nullptr;
}

} // namespace quibrel::ui

#include "hints.moc"
