// The window fonts. The designed faces are not on Linux; free faces of the same kind stand in.
#pragma once

#include <QFont>
#include <QString>

namespace quibrel::ui {

inline const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Maps kGothic to IPAPGothic, kMincho to IPAPMincho and "Garamond" to EB Garamond. Call once,
// after the QApplication exists and before any window is built.
void installFontSubstitutions();

// A font of `family` sized in pixels, as the window design gives sizes.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

} // namespace quibrel::ui
