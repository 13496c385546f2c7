#include "platform/qt/media_messages.h"

#include <QString>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace tunelode::qt {

Q_LOGGING_CATEGORY(lcMedia, "tunelode.media", QtCriticalMsg)

namespace {

QtMessageHandler outerHandler = nullptr;

// Qt Multimedia's categories, and the plain warnings of its sound server
// client, which carry no category of their own.
bool FromMediaFramework(const QMessageLogContext& context, const QString& message)
{
    const char* category = context.category ? context.category : "";
    if (std::strncmp(category, "qt.multimedia", 13) == 0)
        return true;
    return std::strcmp(category, "default") == 0 && message.startsWith(QLatin1String("PulseAudioService:"));
}

void RouteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && FromMediaFramework(context, message)) {
        if (lcMedia().isEnabled(type))
            outerHandler(type, context, message);
        return;
    }
    outerHandler(type, context, message);
}

// ALSA's error handler, in the library's own signature.
void RouteSoundLibraryError(const char* file, int line, const char* function, int error, const char* format,
                            ...)
{
    if (!lcMedia().isWarningEnabled())
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCWarning(lcMedia, "ALSA %s:%d (%s): %s (%d)", file, line, function, text, error);
}

// The sound library is loaded by the media framework's plugins later; the
// handler set now holds for that same library then. Without the library
// there is nothing to quiet.
void RouteSoundLibraryErrors()
{
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return;
    auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(::dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(RouteSoundLibraryError);
}

} // namespace

void RouteMediaMessages()
{
    outerHandler = qInstallMessageHandler(RouteMessage); // Qt's own when none was set
    RouteSoundLibraryErrors();
    // OpenAL Soft, one of the sound outputs the media framework may try,
    // writes its errors itself unless told to keep quiet.
    if (!lcMedia().isWarningEnabled())
        ::setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

} // namespace tunelode::qt
