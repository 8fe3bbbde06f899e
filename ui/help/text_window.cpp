#include "ui/help/text_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/text_fit.h"
#include "ui/toolkit/window_icon.h"

namespace quibrel::ui {

namespace {

// Qt sizes a window by its client area, while the design gives the outer size. The frame
// is only known once the window manager has decorated the window, so the client is shrunk
// each time the reported frame changes; until then the client takes the whole size.
class OuterSizeKeeper final : public QObject {
  public:
    OuterSizeKeeper(QWidget& window, const QSize outerSize)
        : QObject(&window), window_(window), outerSize_(outerSize) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void fit() {
        const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
        if (frame == fittedFrame_) {
            return;
        }
        fittedFrame_ = frame;
        window_.resize(outerSize_ - frame);
    }

    QWidget& window_;
    const QSize outerSize_;
    QSize fittedFrame_{0, 0};
};

QPlainTextEdit* buildMemo(QWidget& window, const TextWindowDesign& design) {
    auto* const memo = new QPlainTextEdit(&window);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(design.memo);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(design.lines.join(u'\n'));
    fitDocumentMargin(*memo, design.lines);
    return memo;
}

} // namespace

QPushButton* buildTextWindow(QWidget& window, const TextWindowDesign& design) {
    window.setObjectName(design.objectName);
    window.setWindowTitle(design.caption);
    window.setWindowIcon(programWindowIcon());
    window.setFont(pixelFont(kGothic, 12));
    // Only the main window ends the program when closed.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.resize(design.outerSize);
    window.move(design.place);
    keepOuterSize(window, design.outerSize);
    buildMemo(window, design);
    auto* const button = new QPushButton(QCoreApplication::translate("Help", "閉じる"), &window);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(design.button);
    return button;
}

void keepOuterSize(QWidget& window, const QSize outerSize) {
    window.installEventFilter(new OuterSizeKeeper(window, outerSize));
}

} // namespace quibrel::ui
