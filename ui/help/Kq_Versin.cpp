#include "ui/help/Kq_Versin.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "ui/help/program_picture.h"
#include "ui/toolkit/control_builders.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/window_icon.h"

TAboutBox* AboutBox = nullptr;

namespace {

using quibrel::ui::makeStyledLabel;
using quibrel::ui::pixelFont;

void addLabels(QWidget& box) {
    const QFont title = pixelFont(quibrel::ui::kMincho, 15, true);
    const QColor maroon(0x80, 0x00, 0x00);
    QFont version = pixelFont(QStringLiteral("Garamond"), 16, true);
    version.setItalic(true);
    const QFont number = pixelFont(QStringLiteral("Garamond"), 16, true);
    const QFont plain = pixelFont(quibrel::ui::kGothic, 12);
    const QColor text(Qt::black);
    // The title is staggered over two lines, the second 40 pixels further right.
    makeStyledLabel(&box, QStringLiteral("Label1"), QStringLiteral("Quib"), {120, 16}, title,
                    maroon);
    makeStyledLabel(&box, QStringLiteral("Label2"), QStringLiteral("rel"), {160, 35}, title,
                    maroon);
    makeStyledLabel(&box, QStringLiteral("Label3"), QStringLiteral("Version"), {224, 60}, version,
                    text);
    makeStyledLabel(&box, QStringLiteral("Label4"), QStringLiteral("1.0"), {288, 60}, number,
                    QColor(Qt::blue));
    makeStyledLabel(&box, QStringLiteral("Label5"),
                    QCoreApplication::translate("Help", "製作：Quibrel 開発チーム"), {120, 104},
                    plain, text);
    makeStyledLabel(&box, QStringLiteral("Label6"), QStringLiteral("Copyright (C) 2001"),
                    {120, 128}, plain, text);
    makeStyledLabel(&box, QStringLiteral("Label7"), QStringLiteral("All Rights Reserved."),
                    {184, 146}, plain, text);
}

void addPicture(QWidget& box) {
    auto* const panel = new QFrame(&box);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 100, 195);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* const icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(3, 3, 89, 185);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap::fromImage(quibrel::ui::programPicture()));
}

void addRule(QWidget& box) {
    auto* const rule = new QFrame(&box);
    rule->setObjectName(QStringLiteral("Panel2"));
    rule->setGeometry(120, 89, 225, 4);
    rule->setFrameStyle(QFrame::Box | QFrame::Plain);
    rule->setLineWidth(1);
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QCoreApplication::translate("Help", "バージョン情報"));
    setWindowIcon(quibrel::ui::programWindowIcon());
    setFont(pixelFont(quibrel::ui::kGothic, 12));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(355, 210);
    addLabels(*this);
    addPicture(*this);
    auto* const ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(191, 172, 75, 25);
    ok->setDefault(true);
    addRule(*this);
    if (const QScreen* const screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
    close();
}
