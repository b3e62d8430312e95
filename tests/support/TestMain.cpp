// Shared main of every test executable: the JUCE GUI support lives for the
// whole run, and HOME points at a fresh temporary folder so no test can read
// or write the real user folder.
#include "support/TempHome.h"

#include "library/PendingUserWrites.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    // A write one test left owed must not be retried by the next one's quit.
    class ForgetOwedWrites : public testing::EmptyTestEventListener
    {
        void OnTestEnd (const testing::TestInfo&) override { PendingUserWrites::clear(); }
    };
}

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new ForgetOwedWrites);

    TempHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    return RUN_ALL_TESTS();
}
