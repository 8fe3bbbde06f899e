#include "ui/toolkit/zoom_setting.h"

#include <QSettings>
#include <algorithm>

namespace quibrel::ui {

namespace {

const QString kZoomKey = QStringLiteral("Display/ZoomPercent");

// The same file as the remembered folder: one place for everything the program keeps.
QSettings zoomSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

bool offered(int percent) {
    return std::find(kZoomPercents.begin(), kZoomPercents.end(), percent) != kZoomPercents.end();
}

} // namespace

int steppedZoomPercent(int percent, int direction) {
    const auto* at = std::find(kZoomPercents.begin(), kZoomPercents.end(), percent);
    if (at == kZoomPercents.end()) {
        at = kZoomPercents.begin();
    }
    if (direction > 0 && at + 1 != kZoomPercents.end()) {
        ++at;
    } else if (direction < 0 && at != kZoomPercents.begin()) {
        --at;
    }
    return *at;
}

int storedZoomPercent() {
    bool isNumber = false;
    const int percent = zoomSettings().value(kZoomKey).toInt(&isNumber);
    return isNumber && offered(percent) ? percent : 100;
}

void storeZoomPercent(int percent) {
    if (offered(percent)) {
        zoomSettings().setValue(kZoomKey, percent);
    }
}

QByteArray scaleFactorText(int percent) {
    return QByteArray::number(percent / 100.0, 'g', 6);
}

void applyStoredZoomBeforeStart() {
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        return;
    }
    const int percent = storedZoomPercent();
    if (percent != 100) {
        qputenv("QT_SCALE_FACTOR", scaleFactorText(percent));
    }
}

} // namespace quibrel::ui
