// Tunelode for Windows: finds the media files on one drive and lets the user tidy them up.
#include "app/main_window.h"
#include "app/program_info.h"
#include "platform/win32/command_line.h"
#include "platform/win32/user_number_locale.h"
#include "platform/win32/win32_collator.h"
#include "platform/win32/win32_drive_catalog.h"
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_platform.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace tunelode;
    if (const auto status = win32::AnswerCommandLine(TUNELODE_VERSION, app::kProgramSummary))
        return *status;
    win32::Win32Platform toolkit;
    win32::Win32FileSystem fileSystem;
    win32::Win32DriveCatalog drives;
    win32::Win32FileActions files;
    win32::Win32Collator collator;
    platform::Services services{toolkit.windows(),
                                toolkit.messages(),
                                toolkit.program(),
                                toolkit.pump(),
                                toolkit.uiThread(),
                                toolkit.settings(),
                                fileSystem,
                                drives,
                                files,
                                collator,
                                win32::UserNumberLocale()};
    app::Main mainWindow(services);
    mainWindow.start();
    return toolkit.exec();
}
