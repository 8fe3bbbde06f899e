#include "ui/help/Kq_kousin.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/help/help_texts.h"
#include "ui/help/text_window.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : QWidget(owner, Qt::Window) {
    const quibrel::ui::TextWindowDesign design{
        .objectName = QStringLiteral("Form2"),
        .caption = QCoreApplication::translate("Help", "更新履歴"),
        .place = QPoint(264, 208),
        .outerSize = QSize(642, 386),
        .memo = QRect(8, 8, 617, 313),
        .button = QRect(520, 328, 75, 25),
        .lines = quibrel::ui::updateHistoryLines(),
    };
    QPushButton* const button = quibrel::ui::buildTextWindow(*this, design);
    connect(button, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::Button1Click() {
    close();
}
