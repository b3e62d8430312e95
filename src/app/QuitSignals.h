#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// Turns the signals that ask a program to end (SIGINT from the terminal,
// SIGTERM from kill, a service manager or a logout, SIGHUP when the terminal
// goes) into quit requests on the message thread, one for each signal, so
// that the first quits as closing the window does and a later one can
// answer what that quit asks. The signal handler only writes a byte into a
// pipe that the message loop watches, so no signal ends the process in the
// middle of writing a file. Once the files are written or given up, the
// owner gives the signals their default handling back: then a signal ends
// the process at once, even if its last steps hang.
class QuitSignals
{
public:
    explicit QuitSignals (std::function<void()> onQuitRequested);
    ~QuitSignals();

    // The signals end the process again; requests still waiting are dropped.
    void restoreDefaultHandling();

private:
    void drain();

    std::function<void()> quitRequested;
    bool handling = false;

    JUCE_DECLARE_NON_COPYABLE (QuitSignals)
};
