#pragma once

#include "list/file_list.h"
#include "platform/services.h"
#include "scan/scan_activity.h"
#include "scan/scan_engine.h"

#include <memory>

namespace tunelode::actions {
class PlayFile;
}

namespace tunelode::app {

// The main window: a maximised window holding the file list, whose context
// menu leads to every command. It lives from start to end of the program.
class Main {
public:
    explicit Main(platform::Services& services);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The start-up: the load step, then the window shown maximised.
    void start();

    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();

    void ListView1_ColumnClick(int columnIndex);
    void ListView1_MouseDown(int button);
    void ListView1_KeyDown(int keyCode);

    void mnuDelete_Click();
    void mnuPlay_Click();
    void mnuScan_Click();
    void mnuSelect_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

    platform::Window& window() { return *window_; }
    list::FileList& list() { return list_; }

private:
    void openScanDialog();

    platform::Services& services_;
    list::FileList list_;
    std::unique_ptr<platform::Window> window_;
    scan::ScanEngine engine_; // the rescan's own engine state
    scan::ScanActivity activity_;
    std::unique_ptr<actions::PlayFile> player_;
    bool toldNoSoundDevice_ = false; // said once a run
    // What work on other threads hands back reaches the window only while this lives.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace tunelode::app
