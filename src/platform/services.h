#pragma once

#include "collator.h"
#include "drive_catalog.h"
#include "event_pump.h"
#include "file_actions.h"
#include "number_locale.h"
#include "settings_store.h"
#include "ui.h"

namespace tunelode::platform {

class FileSystemService;

// Everything the window logic reaches outside itself, handed over once at start.
struct Services {
    WindowFactory& windows;
    MessageBoxes& messages;
    Program& program;
    EventPump& pump;
    SettingsStore& settings;
    FileSystemService& fileSystem;
    DriveCatalog& drives;
    FileActions& files;
    const Collator& collator;
    NumberLocale locale;
};

} // namespace tunelode::platform
