// The batch tool run as the built program: the window's bytes are held against the other front
// end's without the window's tests linking it (ui/ and cli/ stand side by side).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace quibrel::ui::testing {

// What `quibrel-sweep ARGUMENTS` prints on standard output; a failure when it does not exit
// with status 0, with what it printed on standard error.
inline std::string batchToolOutput(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(QUIBREL_SWEEP_PROGRAM), arguments);
    EXPECT_TRUE(tool.waitForFinished(-1)) << tool.errorString().toStdString();
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput().toStdString();
}

} // namespace quibrel::ui::testing
