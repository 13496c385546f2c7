// Gives every GUI test executable one QApplication on the offscreen platform,
// and a temporary folder of its own that holds every temporary folder its
// tests make (TMPDIR): removed at the end, with whatever a test left there.
// A child process started for a death test inherits the folder through the
// environment; the parent removes it.
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("TUNELODE_TEST_TEMP")) {
            QByteArray folder = QDir::tempPath().toLocal8Bit() + "/tunelode_qt_test-XXXXXX";
            if (!mkdtemp(folder.data()))
                std::abort();
            qputenv("TUNELODE_TEST_TEMP", folder);
            ownsFolder_ = true;
        }
        qputenv("TMPDIR", qgetenv("TUNELODE_TEST_TEMP"));
        static int argc = 1;
        static char name[] = "tunelode_qt_test";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        // Windows closed by the last test are still waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete application_;
        application_ = nullptr;
        if (ownsFolder_)
            QDir(QString::fromLocal8Bit(qgetenv("TUNELODE_TEST_TEMP"))).removeRecursively();
    }

private:
    QApplication* application_ = nullptr;
    bool ownsFolder_ = false;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
