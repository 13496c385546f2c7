// Where the program keeps its settings, that QSettings and the program read
// each other's files, and the program's end, which writes nothing.
#include "platform/posix/ini_settings_store.h"
#include "platform/qt/user_settings_folder.h"
#include "rules/process_end.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace tunelode;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Points the settings at a folder of the test's own: never the user's.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    QByteArray fileOnDisk() const
    {
        QFile file(folder_.filePath("Tunelode/Tunelode.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(SettingsStoreTest, TheProgramAndQSettingsShareOneFile)
{
    EXPECT_EQ(qt::UserSettingsFolder(), folder_.filePath("Tunelode").toStdString());
    posix::IniSettingsStore store(qt::UserSettingsFolder());
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "");
    EXPECT_TRUE(store.write("Tunelode", "Settings", "NewPattern", "1"));
    EXPECT_TRUE(store.write("Tunelode", "Settings", "Odd", " x;y \"@"));
    EXPECT_TRUE(fileOnDisk().contains("[Settings]\nNewPattern=1")) << fileOnDisk().toStdString();
    {
        QSettings settings(QStringLiteral("Tunelode"), QStringLiteral("Tunelode"));
        EXPECT_EQ(settings.value(QStringLiteral("Settings/NewPattern")).toString(), QStringLiteral("1"));
        EXPECT_EQ(settings.value(QStringLiteral("Settings/Odd")).toString(), QStringLiteral(" x;y \"@"));
        settings.setValue(QStringLiteral("Settings/NewPattern"), QStringLiteral("@ä, b"));
    }
    EXPECT_EQ(posix::IniSettingsStore(qt::UserSettingsFolder()).read("Tunelode", "Settings", "NewPattern"),
              "@ä, b");
}

namespace {
void FailIfRun() { _exit(3); }
} // namespace

TEST_F(SettingsStoreTest, EndingTheProgramExitsAtOnceAndWritesNothing)
{
    EXPECT_EXIT(
        {
            posix::IniSettingsStore store(qt::UserSettingsFolder());
            store.write("Tunelode", "Settings", "NewPattern", "1");
            // Another copy of the program changes the value meanwhile.
            posix::IniSettingsStore(qt::UserSettingsFolder())
                .write("Tunelode", "Settings", "NewPattern", "abc");
            rules::ProcessEnd program;
            std::atexit(FailIfRun); // no exit handler may run
            program.end();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fileOnDisk().contains("NewPattern=abc")) << fileOnDisk().toStdString();
}
