// Tunelode for Windows: finds the media files on one drive and lets the user tidy them up.
#include "app/main_window.h"
#include "app/program_info.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32_services.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace tunelode;
    if (const auto status = win32::AnswerCommandLine({TUNELODE_VERSION, app::kProgramSummary}))
        return *status;
    win32::Win32Services win32;
    app::Main mainWindow(win32.services());
    mainWindow.start();
    return win32.toolkit().exec();
}
