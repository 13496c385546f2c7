#pragma once

#include "app/main_window.h"
#include "linux_services.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/qt/qt_ui_services.h"
#include "platform/qt/qt_window.h"
#include "rules/throttled_pump.h"
#include "tests/fakes/fake_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace tunelode::e2e {

struct ProgramEnded {};

// Ends a test's program by unwinding to the test, instead of the process.
class UnwindingProgram : public platform::Program {
public:
    [[noreturn]] void end() override { throw ProgramEnded{}; }
};

// The Qt event pump, with a hook a test can run at a chosen later call, so
// that something happens in the middle of a walk whatever its speed.
class HookedPump : public platform::EventPump {
public:
    void pump() override
    {
        if (hook_ && --countdown_ == 0) {
            std::exchange(hook_, nullptr)();
            // What the hook posted is handled at this pump: the real pump
            // lets events through only every 10 ms, and the rest of a fast
            // walk may take less.
            QCoreApplication::processEvents();
        }
        real_.pump();
    }
    void at(int call, std::function<void()> hook)
    {
        countdown_ = call;
        hook_ = std::move(hook);
    }

private:
    qt::QtEventPump events_;
    rules::ThrottledPump real_{events_};
    std::function<void()> hook_;
    int countdown_ = 0;
};

// The Qt service, with a hold a test can put on it: what is posted meanwhile
// (a sort's completion) waits until release(), so that the test can act
// while a sort is under way.
class HoldableUiThread : public platform::UiThread {
public:
    void post(std::function<void()> work) override
    {
        std::lock_guard lock(mutex_);
        if (held_)
            waiting_.push_back(std::move(work));
        else
            real_.post(std::move(work));
    }
    void hold()
    {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        held_ = false;
        for (auto& work : waiting_)
            real_.post(std::move(work));
        waiting_.clear();
    }
    bool holding() const
    {
        std::lock_guard lock(mutex_);
        return !waiting_.empty();
    }

private:
    qt::QtUiThread real_;
    mutable std::mutex mutex_;
    bool held_ = false;
    std::vector<std::function<void()>> waiting_;
};

// The real program on the offscreen platform: Qt windows, the POSIX file
// system with drive c: on a temporary folder, settings in the test's folder.
// The test puts in its own pump, interface thread and drives, to steer them,
// and its own end of the program, unless it asks for the real one.
struct DesktopHarness {
    explicit DesktopHarness(bool realProgramEnd = false)
        : desktop({.program = realProgramEnd ? nullptr : &unwinding,
                   .pump = &pump,
                   .uiThread = &uiThread,
                   .drives = &drives,
                   .locale = platform::NumberLocale{}})
    {
        drives.entries_ = {posix::DriveOnFolder('c', folder.path().toStdString()).value()};
        settings.write("Tunelode", "Settings", "NewPattern", "");
    }

    // A file of that length below the drive's root ("Music/a.mp3").
    std::filesystem::path addFile(const std::string& relative, std::uintmax_t length)
    {
        const std::filesystem::path path = root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path).close();
        std::filesystem::resize_file(path, length);
        return path;
    }
    std::filesystem::path root() const { return folder.path().toStdString(); }

    qt::QtWindow& mainWindow() { return dynamic_cast<qt::QtWindow&>(main->window()); }
    QAbstractItemView* listView()
    {
        return mainWindow().widget()->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
    }
    int shownRows() { return listView()->model()->rowCount(); }

    QTemporaryDir folder{QString::fromLocal8Bit(qgetenv("TUNELODE_TEST_CONFIG")) +
                         QStringLiteral("/drive-XXXXXX")};
    UnwindingProgram unwinding;
    HookedPump pump;
    HoldableUiThread uiThread;
    fakes::FakeDrives drives;
    LinuxServices desktop;
    platform::SettingsStore& settings = desktop.services().settings;
    std::unique_ptr<app::Main> main = std::make_unique<app::Main>(desktop.services());
};

// Runs `act` on the first widget `find` returns, polling from the event loop,
// so it also reaches into modal loops the code under test opens later.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, qApp, [find, act, triesLeft] {
        if (QWidget* w = find())
            return act(w);
        if (triesLeft > 0)
            WhenShown(find, act, triesLeft - 1);
    });
}

// The modal dialog or message box whose window title is `title`, once it is
// shown and takes keyboard input.
inline std::function<QWidget*()> ModalTitled(const QString& title)
{
    return [title]() -> QWidget* {
        QWidget* w = QApplication::activeModalWidget();
        const bool ready = w && w->isVisible() && QApplication::focusWidget() &&
                           w->isAncestorOf(QApplication::focusWidget());
        return ready && w->windowTitle() == title ? w : nullptr;
    };
}

inline QWidget* ActivePopup() { return QApplication::activePopupWidget(); }

} // namespace tunelode::e2e
