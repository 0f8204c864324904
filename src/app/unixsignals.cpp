/*
 * Carries a signal from the handler to the event loop. The handler may only make async-signal-safe
 * calls, so it stores the number in atomics and writes it as a byte to a socket pair, whose other
 * end a notifier reads to emit terminationRequested. Pipe and atomics belong to the process, so
 * one object at a time can serve.
 */
#include "unixsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_requested = false;
std::atomic<int> g_signal = 0;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

void onSignal(int signal)
{
    // Stored before the flag, so whoever sees the flag set also finds a number.
    g_signal = signal;
    g_requested = true;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

UnixSignals::UnixSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        int signal = 0;
        // Drains the non-blocking socket, so several queued signals give one emission with the
        // last number.
        for (ssize_t got; (got = ::read(g_pipe[0], buffer, sizeof buffer)) > 0;)
            signal = buffer[got - 1];
        if (signal != 0)
            Q_EMIT terminationRequested(signal);
    });
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

UnixSignals::~UnixSignals()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}

const std::atomic<bool> &UnixSignals::requested()
{
    return g_requested;
}

const std::atomic<int> &UnixSignals::lastSignal()
{
    return g_signal;
}
