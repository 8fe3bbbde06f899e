#include "ui/toolkit/text_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace quibrel::ui {

namespace {

constexpr int kLeastArrowWidth = 10;
constexpr int kQtDocumentMargin = 4;
// A line edit keeps 2 pixels of its own on each side of the text, and 1 for the cursor.
constexpr int kLineEditRoom = 2 * 2 + 1;

// The style of the application with the boundary between a combo box's edit field and its
// arrow moved `widen` pixels to the right.
class WideEditFieldStyle final : public QProxyStyle {
  public:
    explicit WideEditFieldStyle(int widen)
        : QProxyStyle(QApplication::style()->name()), widen_(widen) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
            rect.setRight(rect.right() + widen_);
        } else if (control == CC_ComboBox && part == SC_ComboBoxArrow) {
            rect.setLeft(rect.left() + widen_);
        }
        return rect;
    }

  private:
    const int widen_;
};

} // namespace

void fitComboItems(QComboBox& box) {
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        widest = std::max(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    const QRect arrow =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
    const int missing = widest + kLineEditRoom - field.width();
    const int widen = std::min(missing, arrow.width() - kLeastArrowWidth);
    if (widen <= 0) {
        return;
    }
    auto* const style = new WideEditFieldStyle(widen);
    style->setParent(&box);
    box.setStyle(style);
}

void fitDocumentMargin(QPlainTextEdit& box, const QStringList& lines) {
    const bool verticalBar = box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int room = box.width() - 2 * box.frameWidth() -
                     (verticalBar ? box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                             box.verticalScrollBar())
                                  : 0);
    const QFontMetricsF metrics(box.font());
    double widest = 0;
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line);
        if (width <= room) {
            widest = std::max(widest, width);
        }
    }
    const int margin =
        std::clamp(static_cast<int>(std::floor((room - widest) / 2)), 0, kQtDocumentMargin);
    box.document()->setDocumentMargin(margin);
}

void fitLabelIndent(QLabel& label, const QString& text) {
    const int room = label.contentsRect().width();
    const int needed = label.fontMetrics().horizontalAdvance(text);
    const int indent = label.indent() >= 0
                           ? label.indent()
                           : label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    label.setIndent(std::clamp(room - needed, 0, indent));
}

} // namespace quibrel::ui
