#include "ui/toolkit/fonts.h"

#include <QApplication>

namespace quibrel::ui {

void installFontSubstitutions() {
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(kMincho, QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"));
    // Every window of the design is drawn in the Gothic face at 12 pixels unless it says
    // otherwise.
    QApplication::setFont(pixelFont(kGothic, 12));
}

QFont pixelFont(const QString& family, const int pixelSize, const bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

} // namespace quibrel::ui
