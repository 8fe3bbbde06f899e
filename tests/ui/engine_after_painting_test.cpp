// The engine in the window's process: Qt's painting may leave the AVX state in use (it does on
// many Intel processors), and the engine must still solve in a clean state.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "commands/input_panel/input_panel.h"
#include "commands/run_command.h"
#include "tests/support/vector_state_probe.h"

namespace quibrel {
namespace {

using testing::canProbeVectorState;
using testing::upperVectorStateInUse;

void paintSomething() {
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 90, 200, 128));
    painter.drawEllipse(QRectF(20, 20, 400, 300));
    painter.drawText(QPointF(30, 400), QStringLiteral("n, p [cm⁻³]"));
}

// A sink that paints at every row, as a window showing rows while it runs would, and notes the
// state it finds: the engine ran between the calls.
struct PaintingSink final : ResultsSink {
    std::vector<bool> inUse;
    void note() {
        inUse.push_back(upperVectorStateInUse());
        paintSomething();
    }
    void prepareResults() override {}
    void showRunMessage(RunCheck) override {}
    void showIntrinsicCarrier() override {}
    void showWorkingStatus(std::string_view) override { paintSomething(); }
    void fillParameterRecord(const RunSettings&) override {}
    void writeResultHeaders(const RunSettings&) override {}
    void setProgressMaximum(int) override { note(); }
    void showProgress(int) override { note(); }
    void showResultRow(int, const ResultRow&, const RunParameters&) override { note(); }
    void reportExpOverflow() override { note(); }
    void warnDegenerate(const DegeneracyReport&) override {}
    void finishResults(std::string_view) override {}
};

TEST(EngineAfterPainting, SolvesInACleanStateAfterQtHasPainted) {
    if (!canProbeVectorState()) {
        GTEST_SKIP() << "this processor cannot report its AVX state";
    }
    paintSomething();
    if (!upperVectorStateInUse()) {
        GTEST_SKIP() << "Qt's painting leaves the AVX state clean on this processor";
    }
    InputPanel inputs;
    inputs.setNumberText(2, "2");
    inputs.switchRowOn(1);
    inputs.setNumberText(3, "39");
    inputs.setNumberText(7, "1e16");
    PaintingSink sink;
    ASSERT_EQ(runCommand(RunMode::Run, inputs.runInputs(), sink), RunCheck::Passed);
    ASSERT_EQ(sink.inUse.size(), 1 + 2 * 346u);
    EXPECT_EQ(std::count(sink.inUse.begin(), sink.inUse.end(), true), 0);
}

} // namespace
} // namespace quibrel
