// Tunelode: finds the media files on one drive and lets the user tidy them up.
#include "app/main_window.h"
#include "app/program_info.h"
#include "linux_services.h"
#include "platform/qt/command_line.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_application.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace tunelode;
    if (const auto status = qt::AnswerCommandLine(argc, argv, {TUNELODE_VERSION, app::kProgramSummary}))
        return *status;
    if (!qt::DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", qt::kNoDisplayMessage);
        return 1;
    }
    qt::QtApplication application(argc, argv, TUNELODE_DESKTOP_ID);
    LinuxServices desktop;
    app::Main mainWindow(desktop.services());
    mainWindow.start();
    application.exec();
    // The services above are never destroyed: a thread still blocked in a
    // file system (a delete, a player's open) holds them until the process ends.
    desktop.services().program.end();
}
