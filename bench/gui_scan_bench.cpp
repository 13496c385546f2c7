// Times the whole first scan in the real program on the offscreen platform
// (real windows, real list, real event pump) against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run; then a scan of every file of the
// tree (pattern "*") into a sorted list against one into an unsorted list.
//
// Usage: gui_scan_bench [ROOT] [ROUNDS]. ROOT as for walk_bench.

#include "app/main_window.h"
#include "bench/bench_support.h"
#include "platform/memory_fallback_settings.h"
#include "platform/posix/ini_settings_store.h"
#include "platform/posix/posix_collator.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_system.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/user_settings_folder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace tunelode;

class FixtureDrive : public platform::DriveCatalog {
public:
    explicit FixtureDrive(const std::string& root) : drive_(posix::DriveOnFolder('c', root).value()) {}
    std::vector<platform::DriveEntry> entries() const override { return {drive_}; }
    std::size_t currentEntry() const override { return 0; }

private:
    platform::DriveEntry drive_;
};

// One run of the program over drive c: on the tree.
struct Program {
    Program(qt::QtPlatform& toolkit, const std::string& root)
        : settingsFile(qt::UserSettingsFolder()), drives(root), services{toolkit.windows(),
                                                                         toolkit.messages(),
                                                                         toolkit.program(),
                                                                         toolkit.pump(),
                                                                         settings,
                                                                         fileSystem,
                                                                         drives,
                                                                         files,
                                                                         collator,
                                                                         platform::NumberLocale{}},
          main(services)
    {
    }

    // Start-up with the pattern typed and Scan! pressed at once; done when
    // the view shows every row.
    void firstScan(const QString& pattern)
    {
        QTimer::singleShot(0, [pattern] {
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->findChild<QComboBox*>(QStringLiteral("Pattern"))->setCurrentText(pattern);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdScan"))->click();
        });
        main.Start();
        waitUntilShown();
    }
    void waitUntilShown()
    {
        QWidget* window = dynamic_cast<qt::QtWindow&>(main.window()).widget();
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
        while (static_cast<std::size_t>(list->model()->rowCount()) != main.list().rowCount())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    posix::IniSettingsStore settingsFile;
    platform::MemoryFallbackSettings settings{settingsFile};
    posix::PosixFileSystem fileSystem;
    FixtureDrive drives;
    posix::PosixFileActions files;
    posix::PosixCollator collator;
    platform::Services services;
    app::Main main;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string root = bench::EnsureTree(argc, argv);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    qt::QtPlatform toolkit(qtArgc, argv);

    bench::RunFind(root, false); // warm the page cache
    std::vector<double> findTimes, scanTimes, sortedTimes, unsortedTimes;
    std::size_t rows = 0, allRows = 0;
    for (int round = 0; round < rounds; ++round) {
        findTimes.push_back(bench::Milliseconds([&] { bench::RunFind(root, false); }));
        {
            Program program(toolkit, root);
            scanTimes.push_back(bench::Milliseconds([&] { program.firstScan(QStringLiteral("*.mp3")); }));
            rows = program.main.list().rowCount();
        }
        {
            Program program(toolkit, root);
            unsortedTimes.push_back(bench::Milliseconds([&] { program.firstScan(QStringLiteral("*")); }));
            allRows = program.main.list().rowCount();
        }
        {
            Program program(toolkit, root);
            program.main.ListView1_ColumnClick(1); // sorting on before the rows arrive
            sortedTimes.push_back(bench::Milliseconds([&] { program.firstScan(QStringLiteral("*")); }));
        }
    }
    const double findMedian = bench::Median(findTimes), scanMedian = bench::Median(scanTimes);
    const double unsorted = bench::Median(unsortedTimes), sorted = bench::Median(sortedTimes);
    std::printf("rounds %d\n", rounds);
    std::printf(
        "first scan, %zu rows: find median %.1f ms  GUI scan median %.1f ms  ratio %.3f (target <= 1.5)\n",
        rows, findMedian, scanMedian, scanMedian / findMedian);
    std::printf(
        "scan of %zu rows: unsorted median %.1f ms  sorted median %.1f ms  ratio %.3f (target <= 1.5)\n",
        allRows, unsorted, sorted, sorted / unsorted);
    return 0;
}
