// The factor every window is drawn at (表示倍率), kept across starts in the user's settings
// beside the remembered folder. Qt fixes the factor of its device-independent pixels when the
// application starts, so a new choice shows from the next start; the windows, their fonts,
// charts and Qt's own dialogs then grow together and keep their designed proportions.
#pragma once

#include <QByteArray>
#include <array>

namespace quibrel::ui {

// The factors offered, in percent, smallest first; 100 is the designed size.
inline constexpr std::array<int, 4> kZoomPercents{100, 125, 150, 200};

// The offered percent one step larger (`direction` > 0) or smaller (< 0) than `percent`,
// staying at the ends; a percent that is not offered counts as 100.
int steppedZoomPercent(int percent, int direction);

// The percent kept in the user's settings; 100 when none is kept or it is not offered.
int storedZoomPercent();

// Keeps `percent` for the next starts; a percent that is not offered is ignored.
void storeZoomPercent(int percent);

// QT_SCALE_FACTOR's text for `percent`: "1.25" for 125, "2" for 200.
QByteArray scaleFactorText(int percent);

// Call before the QApplication exists. Sets QT_SCALE_FACTOR to the kept factor, unless that is
// 100 % or the environment already names a factor, which then wins.
void applyStoredZoomBeforeStart();

} // namespace quibrel::ui
