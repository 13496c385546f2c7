// Times the first scan in the real program on the offscreen platform (real
// windows, real list, real event pump), from the press of Scan! until the
// list shows every row, against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run; then a scan of every file of the
// tree (pattern "*") into a sorted list against one into an unsorted list.
//
// With --session, one session instead: a first scan of every file into a
// list sorted by Path, then a click on each header; it gives the longest
// pause of the event loop during the walk and after it (the end of the scan
// and the re-sort), each header click's pause, the pause of a delete in the
// sorted list (a file the session adds to the tree's root and deletes again,
// answering Yes), and the program's peak memory per row after the scan and
// over the whole session.
//
// Each first scan is watched by a 1 ms timer: the longest pause of the
// user-interface thread's event loop during it is given beside the times
// (and fd -j8's, where fd-find is installed).
//
// Usage: gui_scan_bench [tree options, see bench_support.h: --shape, --root,
// --cold, --slow-ms ...] [--session]

#include "app/main_window.h"
#include "bench/bench_support.h"
#include "linux_services.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    explicit Program(const std::string& root) : drives(root) {}

    // Start-up with the pattern typed and Scan! pressed at once: the
    // milliseconds from the press until every row is shown.
    double firstScan(const QString& pattern)
    {
        QElapsedTimer sincePress;
        QTimer::singleShot(0, [pattern, &sincePress] {
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->findChild<QComboBox*>(QStringLiteral("Pattern"))->setCurrentText(pattern);
            sincePress.start();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdScan"))->click();
        });
        main.start();
        waitUntilShown();
        return static_cast<double>(sincePress.nsecsElapsed()) / 1e6;
    }
    // Done when the view shows every row, in the order of every sort asked for.
    void waitUntilShown()
    {
        QWidget* window = dynamic_cast<qt::QtWindow&>(main.window()).widget();
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
        while (static_cast<std::size_t>(list->model()->rowCount()) != main.list().rowCount() ||
               main.list().sortPending())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    FixtureDrive drives;
    LinuxServices desktop{{.drives = &drives}};
    app::Main main{desktop.services()};
};

// The user-interface thread's processor time so far.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A pause of the event loop: how long it went without running a 1 ms timer,
// and how much of that time the user-interface thread itself ran (the rest
// it waited for a processor, on a busy machine).
struct Pause {
    double wall = 0, busy = 0;
    void widen(const Pause& other)
    {
        wall = std::max(wall, other.wall);
        busy = std::max(busy, other.busy);
    }
};

// The longest pauses, split at the moment the list holds every row.
struct PauseWatch {
    PauseWatch(const list::FileList& watched, std::size_t expected) : list(watched), rows(expected)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        clock.start();
        last = 0;
        lastCpu = ThreadCpuMs();
        timer.start();
    }
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = ThreadCpuMs();
        (walkDone ? afterWalk : duringWalk).widen({static_cast<double>(now - last) / 1e6, cpu - lastCpu});
        walkDone = walkDone || list.rowCount() >= rows;
        last = now;
        lastCpu = cpu;
    }

    const list::FileList& list;
    std::size_t rows;
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    double lastCpu = 0;
    bool walkDone = false;
    Pause duringWalk, afterWalk;
};

void WaitMilliseconds(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The row of a listed file name, found by its text.
std::optional<std::size_t> PositionOf(const list::FileList& list, std::string_view name)
{
    for (std::size_t position = 0; position < list.rowCount(); ++position)
        if (list.row(position).text() == name)
            return position;
    return std::nullopt;
}

// Selects the row and deletes it as the Delete key does, answering Yes.
// False when the row is still there afterwards.
bool DeleteRow(app::Main& main, std::size_t position)
{
    const std::size_t before = main.list().rowCount();
    main.list().select(position);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    answer.start(5);
    main.ListView1_KeyDown(platform::KeyCode::Delete);
    return main.list().rowCount() == before - 1;
}

int Session(const std::string& root)
{
    const std::string deleteName = "Deleted by the session.mp3";
    const std::string deletePath = root + "/" + deleteName;
    std::ofstream(deletePath) << "not a sound";
    const std::size_t files = bench::RunFind(root, true); // also warms the page cache
    const long residentBefore = bench::StatusKiB("VmRSS:");
    Program program(root);
    program.main.ListView1_ColumnClick(2); // sorted by Path before the rows arrive
    PauseWatch watch(program.main.list(), files);
    QTimer::singleShot(0, [&] { watch.start(); });
    const double scan = program.firstScan(QStringLiteral("*"));
    WaitMilliseconds(500);
    watch.timer.stop();
    const std::size_t rows = program.main.list().rowCount();
    const long peak = bench::StatusKiB("VmHWM:");
    std::printf("session: %zu rows (find %zu) in %.0f ms\n", rows, files, scan);
    std::printf("longest event-loop pause (of it, the thread running): during the walk %.1f ms (%.1f ms), at "
                "its end (re-sort, view) %.1f ms (%.1f ms)\n",
                watch.duringWalk.wall, watch.duringWalk.busy, watch.afterWalk.wall, watch.afterWalk.busy);
    std::printf("peak memory (VmHWM) %ld KiB: %.0f bytes per row; above the resident size before the scan "
                "(%ld KiB): %.0f bytes per row\n",
                peak, static_cast<double>(peak) * 1024.0 / static_cast<double>(rows), residentBefore,
                static_cast<double>(peak - residentBefore) * 1024.0 / static_cast<double>(rows));
    const char* names[] = {"Filename", "Path", "Size(Mb)"};
    for (int column = 1; column <= 3; ++column) {
        watch.walkDone = true;
        watch.afterWalk = {};
        watch.start();
        const double click = bench::Milliseconds([&] {
            program.main.ListView1_ColumnClick(column);
            program.waitUntilShown();
        });
        WaitMilliseconds(300);
        watch.timer.stop();
        std::printf("header click %-9s: %.0f ms until shown, longest event-loop pause %.1f ms (the thread "
                    "running %.1f ms)\n",
                    names[column - 1], click, watch.afterWalk.wall, watch.afterWalk.busy);
    }
    const std::optional<std::size_t> deleted = PositionOf(program.main.list(), deleteName);
    watch.afterWalk = {};
    watch.start();
    const bool gone = deleted && DeleteRow(program.main, *deleted);
    WaitMilliseconds(300);
    watch.timer.stop();
    std::remove(deletePath.c_str()); // when the delete failed
    if (!gone) {
        std::printf("the delete in the sorted list did not remove the row\n");
        return 1;
    }
    std::printf("delete in the list sorted by Size(Mb): longest event-loop pause %.1f ms (the thread running "
                "%.1f ms)\n",
                watch.afterWalk.wall, watch.afterWalk.busy);
    std::printf(
        "peak memory (VmHWM) of the whole session, with the header clicks' sorts: %.0f bytes per row\n",
        static_cast<double>(bench::StatusKiB("VmHWM:")) * 1024.0 / static_cast<double>(rows));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options options = bench::ParseOptions(argc, argv);
    bench::EnsureTree(options);
    std::unique_ptr<bench::SlowMount> slow;
    const std::string root = bench::DriveRoot(options, argv[0], slow);
    if (root.empty())
        return 0;
    const int rounds = options.rounds ? options.rounds : 5;
    const bool session =
        std::find(options.rest.begin(), options.rest.end(), "--session") != options.rest.end();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    qt::QtApplication application(qtArgc, argv);
    if (session)
        return Session(root);

    const auto prepare = [&] {
        if (options.cold)
            bench::DropCaches();
    };
    const bool withFd = bench::FdInstalled();
    bench::RunFind(root, false, options.extension); // warm the page cache
    bench::PrintLoad();
    std::vector<double> findTimes, fdTimes, scanTimes, sortedTimes, unsortedTimes;
    std::size_t rows = 0, allRows = 0;
    Pause longestPause;
    const bool onlyFirstScans = options.cold || options.slowMs >= 0 || options.existing;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        findTimes.push_back(bench::Milliseconds([&] { bench::RunFind(root, false, options.extension); }));
        if (withFd) {
            prepare();
            fdTimes.push_back(
                bench::Milliseconds([&] { bench::RunFd(root, options.extension, options.existing); }));
        }
        {
            Program program(root);
            PauseWatch watch(program.main.list(), SIZE_MAX);
            prepare();
            QTimer::singleShot(0, [&] { watch.start(); });
            scanTimes.push_back(program.firstScan(QString::fromStdString("*." + options.extension)));
            watch.timer.stop();
            longestPause.widen(watch.duringWalk);
            rows = program.main.list().rowCount();
        }
        if (onlyFirstScans)
            continue; // the sorted and unsorted scans are compared warm on generated trees
        {
            Program program(root);
            unsortedTimes.push_back(program.firstScan(QStringLiteral("*")));
            allRows = program.main.list().rowCount();
        }
        {
            Program program(root);
            program.main.ListView1_ColumnClick(1); // sorting on before the rows arrive
            sortedTimes.push_back(program.firstScan(QStringLiteral("*")));
        }
    }
    const double findMedian = bench::Median(findTimes), scanMedian = bench::Median(scanTimes);
    std::printf("%s, rounds %d\n", options.cold ? "cold (caches dropped before each run)" : "warm", rounds);
    std::printf("first scan, %zu rows: find median %.1f ms  GUI scan median %.1f ms  ratio %.3f\n", rows,
                findMedian, scanMedian, scanMedian / findMedian);
    if (withFd) {
        const double fdMedian = bench::Median(fdTimes);
        std::printf("fd -j8 median %.1f ms: GUI scan to fd %.3f\n", fdMedian, scanMedian / fdMedian);
    }
    std::printf(
        "longest event-loop pause during the first scans %.1f ms (of it, the thread running %.1f ms)\n",
        longestPause.wall, longestPause.busy);
    bench::PrintLoad();
    if (!onlyFirstScans) {
        const double unsorted = bench::Median(unsortedTimes), sorted = bench::Median(sortedTimes);
        std::printf("scan of %zu rows: unsorted median %.1f ms  sorted median %.1f ms  ratio %.3f\n", allRows,
                    unsorted, sorted, sorted / unsorted);
    }
    return 0;
}
