// The per-user settings store in a temporary configuration folder, and the
// program's end, which must leave the settings on disk.
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_settings_store.h"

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
    // Points QSettings at a folder of the test's own: never the user's settings.
    void useConfigFolder(const QString& folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        useConfigFolder(folder_.path());
    }
    QByteArray fileOnDisk() const
    {
        QFile file(folder_.filePath("Tunelode/Tunelode.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(SettingsStoreTest, NothingStoredReadsEmptyAndAWriteReachesTheDisk)
{
    qt::QtSettingsStore store;
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "");
    store.write("Tunelode", "Settings", "NewPattern", "0");
    store.write("Tunelode", "Settings", "NewPattern", "1");
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "1");
    EXPECT_EQ(qt::QtSettingsStore().read("Tunelode", "Settings", "NewPattern"), "1");
    EXPECT_TRUE(fileOnDisk().contains("[Settings]\nNewPattern=1")) << fileOnDisk().toStdString();
}

TEST_F(SettingsStoreTest, AValueWrittenReadsBackWhenTheDiskRefusesIt)
{
    // A configuration folder below a plain file cannot be created, even by root.
    QFile blocker(folder_.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    useConfigFolder(folder_.filePath("blocker/config"));

    qt::QtSettingsStore store;
    store.write("Tunelode", "Settings", "NewPattern", "1");
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "1");
    store.write("Tunelode", "Settings", "NewPattern", "0");
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "0");

    QSettings direct("Tunelode", "Tunelode");
    direct.setValue("Settings/Probe", "x");
    direct.sync();
    EXPECT_EQ(direct.status(), QSettings::AccessError); // the folder really is unwritable
}

namespace {
void failIfRun() { _exit(3); }
} // namespace

TEST_F(SettingsStoreTest, EndingTheProgramExitsAtOnceWithTheSettingsOnDisk)
{
    EXPECT_EXIT(
        {
            qt::QtSettingsStore store;
            store.write("Tunelode", "Settings", "NewPattern", "0");
            qt::QtProgram program(store);
            std::atexit(failIfRun); // no exit handler may run
            program.end();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fileOnDisk().contains("NewPattern=0"));
}
