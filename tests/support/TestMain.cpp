// Shared main of every test executable: the JUCE GUI support lives for the
// whole run, and HOME points at a fresh temporary folder so no test can read
// or write the real user folder.
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    TempHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    return RUN_ALL_TESTS();
}
