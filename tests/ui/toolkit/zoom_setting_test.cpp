// The kept display factor: its steps, what is kept and read back, what a damaged setting reads
// as, and the factor handed to Qt before it starts.
#include <QSettings>
#include <gtest/gtest.h>

#include "ui/toolkit/zoom_setting.h"

namespace quibrel::ui {
namespace {

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

class ZoomSetting : public ::testing::Test {
  protected:
    void SetUp() override { programSettings().remove(QStringLiteral("Display")); }
    void TearDown() override { programSettings().remove(QStringLiteral("Display")); }
};

TEST_F(ZoomSetting, StepsGoThroughTheOfferedFactorsAndStopAtTheEnds) {
    struct Case {
        int from;
        int direction;
        int to;
    };
    const Case cases[] = {
        {100, +1, 125}, {125, +1, 150}, {150, +1, 200}, {200, +1, 200},
        {200, -1, 150}, {150, -1, 125}, {125, -1, 100}, {100, -1, 100},
        {150, 0, 150},  {130, +1, 125}, {0, -1, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steppedZoomPercent(c.from, c.direction), c.to) << c.from << " " << c.direction;
    }
}

TEST_F(ZoomSetting, AKeptFactorIsReadBackAndAnythingElseReadsAsTheDesignedSize) {
    EXPECT_EQ(storedZoomPercent(), 100) << "nothing kept";
    storeZoomPercent(150);
    EXPECT_EQ(storedZoomPercent(), 150);
    storeZoomPercent(175);
    EXPECT_EQ(storedZoomPercent(), 150) << "a factor not offered is not kept";
    for (const char* damaged : {"abc", "175", "", "-100"}) {
        programSettings().setValue(QStringLiteral("Display/ZoomPercent"),
                                   QString::fromLatin1(damaged));
        EXPECT_EQ(storedZoomPercent(), 100) << damaged;
    }
}

TEST_F(ZoomSetting, QtIsHandedTheKeptFactorUnlessTheEnvironmentNamesOne) {
    EXPECT_EQ(scaleFactorText(100), "1");
    EXPECT_EQ(scaleFactorText(125), "1.25");
    EXPECT_EQ(scaleFactorText(150), "1.5");
    EXPECT_EQ(scaleFactorText(200), "2");

    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    applyStoredZoomBeforeStart();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << "100 %: Qt left alone";
    storeZoomPercent(125);
    applyStoredZoomBeforeStart();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.25");
    qputenv("QT_SCALE_FACTOR", "1.6");
    applyStoredZoomBeforeStart();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.6") << "the user's own factor wins";

    if (before.isNull()) {
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_SCALE_FACTOR", before);
    }
}

} // namespace
} // namespace quibrel::ui
