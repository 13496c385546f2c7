// One QApplication on the offscreen platform per test process, with the
// settings, the test drives and every temporary folder kept in a folder of
// the test's own. A child
// process started for a death test inherits the folder through the
// kEnvironment; the parent removes it.
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("TUNELODE_TEST_CONFIG")) {
            const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/tunelode-e2e-XXXXXX";
            QByteArray buffer = folder;
            if (!mkdtemp(buffer.data()))
                std::abort();
            qputenv("TUNELODE_TEST_CONFIG", buffer);
            ownsFolder_ = true;
        }
        qputenv("XDG_CONFIG_HOME", qgetenv("TUNELODE_TEST_CONFIG"));
        qputenv("TMPDIR", qgetenv("TUNELODE_TEST_CONFIG")); // a test's own temporary folders go there too
        static int argc = 1;
        static char name[] = "tunelode_e2e_test";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete application_;
        // Drives of child processes that ended at once live in here too.
        if (ownsFolder_)
            QDir(QString::fromLocal8Bit(qgetenv("TUNELODE_TEST_CONFIG"))).removeRecursively();
    }

private:
    QApplication* application_ = nullptr;
    bool ownsFolder_ = false;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

} // namespace
