#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// Turns the signals that ask a program to end (SIGINT from the terminal,
// SIGTERM from kill, a service manager or a logout, SIGHUP when the terminal
// goes) into one quit request on the message thread, so that each of them
// quits as closing the window does. The signal handler only writes a byte
// into a pipe that the message loop watches. The handlers stay for the
// rest of the process: a second signal during quit asks again and never
// ends the process in the middle of writing a file.
class QuitSignals
{
public:
    explicit QuitSignals (std::function<void()> onQuitRequested);
    ~QuitSignals();

private:
    void drain();

    std::function<void()> quitRequested;

    JUCE_DECLARE_NON_COPYABLE (QuitSignals)
};
