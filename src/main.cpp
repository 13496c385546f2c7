// Tunelode: finds the media files on one drive and lets the user tidy them up.
#include "app/main_window.h"
#include "app/program_info.h"
#include "platform/posix/ini_settings_store.h"
#include "platform/posix/posix_collator.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/user_number_locale.h"
#include "platform/qt/command_line.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/user_settings_folder.h"
#include "rules/memory_fallback_settings.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    using namespace tunelode;
    const qt::ProgramDescription program{TUNELODE_VERSION, app::kProgramSummary};
    if (const auto status = qt::AnswerInformationOptions(argc, argv, program))
        return *status;
    if (!qt::DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", qt::kNoDisplayMessage);
        return 1;
    }
    posix::PosixFileOpener opener;
    qt::QtPlatform toolkit(argc, argv, opener, TUNELODE_DESKTOP_ID);
    if (const auto status = qt::RejectUnknownOptions(program))
        return *status;
    const auto fileSystem = std::make_shared<posix::PosixFileSystem>();
    posix::PosixDriveCatalog drives;
    posix::PosixFileActions files;
    posix::PosixCollator collator;
    posix::IniSettingsStore settingsFile(qt::UserSettingsFolder());
    rules::MemoryFallbackSettings settings(settingsFile);
    platform::Services services{toolkit.windows(),
                                toolkit.messages(),
                                toolkit.program(),
                                toolkit.pump(),
                                toolkit.uiThread(),
                                settings,
                                fileSystem,
                                drives,
                                files,
                                collator,
                                posix::UserNumberLocale()};
    app::Main mainWindow(services);
    mainWindow.start();
    toolkit.exec();
    // The services above are never destroyed: a thread still blocked in a
    // file system (a delete, a player's open) holds them until the process ends.
    toolkit.program().end();
}
