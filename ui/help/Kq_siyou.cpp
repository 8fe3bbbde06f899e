#include "ui/help/Kq_siyou.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/help/help_texts.h"
#include "ui/help/text_window.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* owner) : QWidget(owner, Qt::Window) {
    const quibrel::ui::TextWindowDesign design{
        .objectName = QStringLiteral("Form3"),
        .caption = QCoreApplication::translate("Help", "使い方"),
        .place = QPoint(282, 167),
        .outerSize = QSize(603, 385),
        .memo = QRect(8, 8, 577, 313),
        .button = QRect(488, 328, 75, 25),
        .lines = quibrel::ui::usageLines(),
    };
    QPushButton* const button = quibrel::ui::buildTextWindow(*this, design);
    connect(button, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click() {
    close();
}
