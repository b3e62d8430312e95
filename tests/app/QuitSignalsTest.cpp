// The signals that ask the program to end reach the message thread as one
// quit request each, until the default handling is given back.
#include "app/QuitSignals.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace
{
    const int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };

    bool handledByDefault (int signalNumber)
    {
        struct sigaction current {};
        ::sigaction (signalNumber, nullptr, &current);
        return current.sa_handler == SIG_DFL;
    }
}

// Three signals before the message loop runs: the first two are requests of
// their own (a first that quits, a second that answers what the first asked),
// and the second gives the default handling back, so the third is dropped.
TEST (QuitSignals, EachSignalIsOneRequestUntilTheDefaultHandlingIsBack)
{
    int requests = 0;
    std::unique_ptr<QuitSignals> signals;
    signals = std::make_unique<QuitSignals> ([&]
    {
        if (++requests == 2)
            signals->restoreDefaultHandling();
    });

    for (auto signalNumber : quitSignals)
        ASSERT_FALSE (handledByDefault (signalNumber)) << "raising it would end the test";

    for (auto signalNumber : quitSignals)
        std::raise (signalNumber);

    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return requests >= 2; }));
    MessageLoop::pump (50);
    EXPECT_EQ (requests, 2);

    for (auto signalNumber : quitSignals)
        EXPECT_TRUE (handledByDefault (signalNumber)) << signalNumber;
}
