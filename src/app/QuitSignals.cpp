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

    void handleQuitSignals()
    {
        struct sigaction action {};
        action.sa_handler = noteQuitSignal;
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
    handleQuitSignals();
}

QuitSignals::~QuitSignals()
{
    if (signalPipe[0] >= 0)
        juce::LinuxEventLoop::unregisterFdCallback (signalPipe[0]);
}

void QuitSignals::drain()
{
    char bytes[64];

    while (::read (signalPipe[0], bytes, sizeof (bytes)) > 0)
    {
    }

    if (quitRequested != nullptr)
        quitRequested();
}
