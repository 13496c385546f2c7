#pragma once

#include <QLoggingCategory>

namespace tunelode::qt {

// The media framework's complaints (no sound server, no sound device, a
// file it cannot play) mean nothing the user can act on in a terminal: they
// go to this category, whose warnings are off by default. QT_LOGGING_RULES="tunelode.media=true"
// shows them.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

// Routes the messages of Qt Multimedia, its sound server client and the
// sound library (ALSA) to lcMedia. Once per process, after the application
// object; other messages go on to the handler in place before.
void RouteMediaMessages();

} // namespace tunelode::qt
