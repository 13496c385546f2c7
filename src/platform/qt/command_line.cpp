/*
 * Hands the program's arguments, less its own name, to ReadCommandLine with Qt's options listed as
 * the toolkit's, then prints the answer's output and error text.
 */
#include "platform/qt/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tunelode::qt {

namespace {

// What QGuiApplication, QApplication and the X11 platform take out of argv.
const std::vector<rules::ToolkitOption> kQtOptions = {
    {"platform", "name[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "name"},
    {"plugin", "plugin"},
    {"qmljsdebugger", "options"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"reverse", ""},
    {"session", "session"},
    {"testability", ""},
    {"style", "style"},
    {"stylesheet", "file"},
    {"widgetcount", ""},
    {"display", "hostname:screen"},
    {"geometry", "geometry"},
    {"title", "title"},
    {"icon", "icon"},
    {"name", "name"},
    {"visual", "visual"},
    {"dograb", ""},
    {"nograb", ""},
};

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const rules::ProgramDescription& program)
{
    // std::min(argc, 1) skips argv[0] when there is one; with argc 0 the range is empty.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    const rules::CommandLineAnswer answer =
        rules::ReadCommandLine(words, program, {.programName = "tunelode", .toolkitOptions = kQtOptions});
    // Both texts are written whether or not they are empty; the exit status is only returned, for
    // the caller to act on.
    std::fputs(answer.output.c_str(), stdout);
    std::fputs(answer.error.c_str(), stderr);
    return answer.exitStatus;
}

} // namespace tunelode::qt
