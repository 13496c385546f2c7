#pragma once

#include "platform/collator.h"
#include "platform/drive_catalog.h"
#include "platform/event_pump.h"
#include "platform/file_actions.h"
#include "platform/number_locale.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/ui_thread.h"

#include <memory>

namespace tunelode::platform {

class FileSystemService;

// Everything the window logic reaches outside itself, handed over once at start.
struct Services {
    WindowFactory& windows;
    MessageBoxes& messages;
    Program& program;
    EventPump& pump;
    UiThread& uiThread;
    SettingsStore& settings;
    // Shared: a walk's reader threads keep it while they may still call it.
    std::shared_ptr<FileSystemService> fileSystem;
    DriveCatalog& drives;
    FileActions& files;
    const Collator& collator;
    NumberLocale locale;
};

} // namespace tunelode::platform
