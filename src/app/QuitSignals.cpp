#include "app/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
    // Made once and never closed: a signal may come at any moment until exit.
    int signalPipe[2] = { -1, -1 };

    void noteQuitSignal (int)
    {
        const auto savedErrno = errno;
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write (signalPipe[1], &byte, 1);
        errno = savedErrno;
    }

    bool openSignalPipe()
    {
        if (signalPipe[0] >= 0)
            return true;

        if (::pipe (signalPipe) != 0)
            return false;

        for (auto fd : signalPipe)
        {
            ::fcntl (fd, F_SETFL, ::fcntl (fd, F_GETFL) | O_NONBLOCK);
            ::fcntl (fd, F_SETFD, FD_CLOEXEC);
        }

        return true;
    }

    void setQuitSignalHandler (void (*handler) (int))
    {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset (&action.sa_mask);
        action.sa_flags = SA_RESTART;

        for (auto signalNumber : { SIGINT, SIGTERM, SIGHUP })
            ::sigaction (signalNumber, &action, nullptr);
    }
}

QuitSignals::QuitSignals (std::function<void()> onQuitRequested)
    : quitRequested (std::move (onQuitRequested))
{
    if (! openSignalPipe())
        return;

    juce::LinuxEventLoop::registerFdCallback (signalPipe[0], [this] (int) { drain(); });
    setQuitSignalHandler (noteQuitSignal);
    handling = true;
}

QuitSignals::~QuitSignals()
{
    restoreDefaultHandling();

    if (signalPipe[0] >= 0)
        juce::LinuxEventLoop::unregisterFdCallback (signalPipe[0]);
}

void QuitSignals::restoreDefaultHandling()
{
    if (handling)
        setQuitSignalHandler (SIG_DFL);

    handling = false;
}

// One request per signal: two that came close together are still a first
// and a second, even when the first request was busy saving meanwhile.
void QuitSignals::drain()
{
    char byte = 0;

    while (::read (signalPipe[0], &byte, 1) > 0)
        if (handling && quitRequested != nullptr)
            quitRequested();
}
