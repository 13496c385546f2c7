#pragma once

#include "app/main_window.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_ui.h"
#include "tests/fakes/memory_file_system.h"
#include "tests/fakes/queued_ui_thread.h"
#include "tests/fakes/scripted_pump.h"

#include <memory>
#include <string>

namespace tunelode::fakes {

// The whole program on stand-ins: the main window's logic with every
// platform service faked, and drive c: held in memory.
struct AppHarness {
    FakeWindowFactory windows;
    FakeMessageBoxes messages;
    FakeProgram program;
    ScriptedPump pump;
    FakeSettings settings;
    std::shared_ptr<MemoryFileSystem> sharedFileSystem = std::make_shared<MemoryFileSystem>();
    MemoryFileSystem& fileSystem = *sharedFileSystem;
    FakeDrives drives;
    FakeFileActions files;
    FakeCollator collator;
    QueuedUiThread uiThread;
    platform::Services services{windows,
                                messages,
                                program,
                                pump,
                                uiThread,
                                settings,
                                sharedFileSystem,
                                drives,
                                files,
                                collator,
                                platform::NumberLocale{}};
    std::unique_ptr<app::Main> main = std::make_unique<app::Main>(services);

    // A file on drive c: ("Music/a.mp3"), listed by scans and known to delete.
    void addFile(const std::string& path, std::uint64_t length, std::uint32_t attributes = 0)
    {
        fileSystem.addFile("c:", path, length);
        files.files_["c:/" + path] = attributes;
    }

    // Starts the program; the user presses Scan! in the dialog with the
    // pattern given (or Cancel when `scan` is false).
    void start(bool scan = true, const std::string& pattern = "*.mp3")
    {
        windows.whenModal("ScanDrive", [scan, pattern](FakeWindow& dialog) {
            if (!scan)
                return dialog.button("cmdCancel").click();
            dialog.comboBox("Pattern").setText(pattern);
            dialog.button("cmdScan").click();
        });
        main->start();
    }

    // Lets the sorts asked for complete and show, as the event loop would.
    void finishSorts()
    {
        while (list().sortPending() && uiThread.waitAndRun()) {
        }
    }

    FakeWindow& mainWindow() { return *windows.find("Main"); }
    FakeListView& listView() { return mainWindow().listView("ListView1"); }
    list::FileList& list() { return main->list(); }

    std::vector<std::string> column(int c)
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < list().rowCount(); ++i)
            out.emplace_back(list().cell(i, c));
        return out;
    }
};

} // namespace tunelode::fakes
