// The program started without a usable display: whatever the reason, the
// same one line on stderr and exit code 1, never an abort.
#include "platform/qt/display_check.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>

TEST(ProgramStart, AnUnusableDisplayGivesTheNoDisplayLine)
{
    const struct {
        const char* what;
        std::map<QString, QString> environment;
    } cases[] = {
        {"no display at all", {}},
        {"a display with no server", {{"DISPLAY", ":7"}}},
        {"a garbage display", {{"DISPLAY", "no such:display!"}}},
        {"an unknown platform", {{"QT_QPA_PLATFORM", "bogus"}, {"DISPLAY", ":7"}}},
        {"a Wayland display with no server", {{"WAYLAND_DISPLAY", "wayland-nowhere"}}},
        {"Wayland asked for, with no server",
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-nowhere"}}},
    };
    for (const auto& c : cases) {
        // Each case starts from the real environment with all three display variables removed, so
        // only the case's own values reach the program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : c.environment)
            environment.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TUNELODE_PROGRAM), {});
        // The 30-second wait bounds a program that hangs instead of exiting. A timeout is an
        // ASSERT, so it ends the whole test, not just this case.
        ASSERT_TRUE(program.waitForFinished(30000)) << c.what;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        // Exit code 1 together with NormalExit separates a deliberate exit from a crash or abort,
        // which QProcess reports as CrashExit.
        EXPECT_EQ(program.exitCode(), 1) << c.what;
        EXPECT_EQ(program.readAllStandardError().toStdString(),
                  std::string(tunelode::qt::kNoDisplayMessage) + "\n")
            << c.what;
    }
}
