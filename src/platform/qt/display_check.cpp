/*
 * Judges from environment variables whether Qt can reach a display, and swaps Qt's message handler
 * for a while so that a failed platform start ends with one line. DisplayAvailable splits
 * QT_QPA_PLATFORM at ';' and checks each plugin against DISPLAY or WAYLAND_DISPLAY, and accepts
 * either variable when nothing is requested. DisplayStartGuard shares two globals with the
 * handler: the handler it replaced, and the messages held until its destructor puts that handler
 * back and replays them.
 */
#include "platform/qt/display_check.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tunelode::qt {

namespace {

// A variable that is present but empty counts as unset.
bool IsSet(const EnvironmentLookup& environment, const char* name)
{
    const char* value = environment(name);
    return value && *value;
}

// One platform plugin name, options (after ':') removed.
bool PluginCanRun(const std::string& plugin, const EnvironmentLookup& environment)
{
    if (plugin == "xcb")
        return IsSet(environment, "DISPLAY");
    if (plugin.rfind("wayland", 0) == 0)
        return IsSet(environment, "WAYLAND_DISPLAY");
    return !plugin.empty(); // offscreen, minimal, vnc, eglfs, linuxfb: no desktop session needed
}

} // namespace

bool DisplayAvailable(const EnvironmentLookup& environment)
{
    const char* requested = environment("QT_QPA_PLATFORM");
    if (!requested || !*requested)
        return IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY");
    // A list such as "wayland;xcb" is tried in order: any usable entry will do.
    std::istringstream plugins(requested);
    for (std::string entry; std::getline(plugins, entry, ';');) {
        // Options after ':' are cut, so "xcb:foo" is checked as "xcb"; an empty entry, as in
        // "wayland;;xcb", never passes.
        if (PluginCanRun(entry.substr(0, entry.find(':')), environment))
            return true;
    }
    return false;
}

bool DisplayAvailable()
{
    return DisplayAvailable([](const char* name) -> const char* { return std::getenv(name); });
}

namespace {

QtMessageHandler outerHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void EndOnFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        // _Exit runs no atexit handlers or static destructors, so any held messages are dropped
        // unshown.
        std::_Exit(1);
    }
    heldMessages.emplace_back(type, message);
}

} // namespace

DisplayStartGuard::DisplayStartGuard() { outerHandler = qInstallMessageHandler(EndOnFatal); }

DisplayStartGuard::~DisplayStartGuard()
{
    qInstallMessageHandler(outerHandler);
    // Replayed messages carry an empty context, because the original file, line and function were
    // not kept.
    const QMessageLogContext noContext;
    for (const auto& [type, message] : std::exchange(heldMessages, {}))
        qt_message_output(type, noContext, message);
}

} // namespace tunelode::qt
