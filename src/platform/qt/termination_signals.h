#pragma once

#include <QSocketNotifier>

#include <memory>

namespace tunelode::qt {

// SIGTERM (log out, shut down: the session ending the process) and SIGHUP
// (the terminal going away) end the desktop session for the program: the
// signal is handed to the user-interface thread, which gets the same Quit
// event as from the X session manager's "die" message (SessionEndFilter).
// The handler only writes a byte to a pipe; it also restores the default
// action, so a second signal ends the process at once even if the first is
// never handled. SIGINT (Ctrl+C) keeps its default: the process ends at
// once, writing nothing, as "Exit" does. One per process, on the
// user-interface thread, after the application object.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void deliver();

    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tunelode::qt
