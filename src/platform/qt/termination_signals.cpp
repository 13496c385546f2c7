/*
 * A self-pipe carries each signal from its handler to the event loop. OnSignal writes the signal
 * number as one byte into the pipe, a QSocketNotifier on the read end wakes the interface thread,
 * and deliver drains the pipe and sends the application a Quit event at once. The pipe ends sit in
 * a file-scope array shared by the handler and the object, so handlers are installed only after
 * the pipe exists and are reset before it closes.
 */
#include "platform/qt/termination_signals.h"

#include <QCoreApplication>
#include <QEvent>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tunelode::qt {

namespace {

constexpr int kSessionEndSignals[] = {SIGTERM, SIGHUP};

int signalPipe[2] = {-1, -1}; // read, write

void SetAction(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Async-signal-safe: write(), sigaction() and errno only.
void OnSignal(int signal)
{
    const int saved = errno;
    SetAction(signal, SIG_DFL);
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals()
{
    // O_NONBLOCK keeps the handler's write from blocking when the pipe is full and lets deliver's
    // read loop stop when it is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default: the process ends, writing nothing
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { deliver(); });
    for (const int signal : kSessionEndSignals)
        SetAction(signal, OnSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    for (const int signal : kSessionEndSignals)
        SetAction(signal, SIG_DFL);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::deliver()
{
    char byte;
    // Several signals since the last wake-up yield a single Quit event.
    while (::read(signalPipe[0], &byte, 1) > 0) {
    }
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

} // namespace tunelode::qt
