#pragma once

#include "platform/posix/ini_settings_store.h"
#include "platform/posix/posix_collator.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/user_number_locale.h"
#include "platform/qt/qt_ui_services.h"
#include "platform/qt/qt_window_factory.h"
#include "platform/qt/user_settings_folder.h"
#include "platform/services.h"
#include "rules/memory_fallback_settings.h"
#include "rules/process_end.h"
#include "rules/throttled_pump.h"

#include <memory>
#include <optional>

namespace tunelode {

// Every service the window logic takes on Linux, for one program run: the
// windows, message boxes, event pump and interface thread of Qt; the file
// system, drives, file actions, collation and number conventions of POSIX;
// the settings in the user's settings file, a write it refuses kept in
// memory. What the program, its end-to-end tests and its benchmarks start
// from: a test or benchmark names in Replacements only what it puts in place
// of these. Make it on the interface thread, after the Qt application.
class LinuxServices {
public:
    struct Replacements {
        platform::Program* program = nullptr;
        platform::EventPump* pump = nullptr;
        platform::UiThread* uiThread = nullptr;
        platform::DriveCatalog* drives = nullptr;
        std::optional<platform::NumberLocale> locale{};
    };

    LinuxServices() : LinuxServices(Replacements{}) {}
    explicit LinuxServices(const Replacements& replaced)
        : services_{windows_,
                    messages_,
                    replaced.program ? *replaced.program : program_,
                    replaced.pump ? *replaced.pump : pump_,
                    replaced.uiThread ? *replaced.uiThread : uiThread_,
                    settings_,
                    fileSystem_,
                    replaced.drives ? *replaced.drives : drives_,
                    files_,
                    collator_,
                    replaced.locale ? *replaced.locale : posix::UserNumberLocale()}
    {
    }
    LinuxServices(const LinuxServices&) = delete;
    LinuxServices& operator=(const LinuxServices&) = delete;

    platform::Services& services() { return services_; }

private:
    posix::PosixFileOpener opener_;
    qt::QtWindowFactory windows_{opener_};
    qt::QtMessageBoxes messages_;
    rules::ProcessEnd program_;
    qt::QtEventPump events_;
    rules::ThrottledPump pump_{events_};
    qt::QtUiThread uiThread_;
    posix::IniSettingsStore settingsFile_{qt::UserSettingsFolder()};
    rules::MemoryFallbackSettings settings_{settingsFile_};
    std::shared_ptr<posix::PosixFileSystem> fileSystem_ = std::make_shared<posix::PosixFileSystem>();
    posix::PosixDriveCatalog drives_;
    posix::PosixFileActions files_;
    posix::PosixCollator collator_;
    platform::Services services_;
};

} // namespace tunelode
