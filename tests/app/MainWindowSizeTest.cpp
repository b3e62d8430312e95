// The main window's pages are laid out for its first size, so neither the
// window manager nor a drag of its edge may make it smaller. Opens a real
// window: skipped without a display, run again under xvfb-run.
#include "app/NV4EditorApplication.h"
#include "support/RealDisplay.h"

#include <gtest/gtest.h>

TEST (MainWindowSize, NoRequestMakesTheWindowSmallerThanItsPagesNeed)
{
    if (! prepareRealDisplay())
        GTEST_SKIP() << "no display";

    NV4EditorApplication::MainWindow window ("V5310-61 Controller");
    const auto minimum = juce::Rectangle<int> (NV4EditorApplication::windowWidth, NV4EditorApplication::windowHeight);

    struct Case { const char* what; juce::Rectangle<int> asked; juce::Rectangle<int> expected; };
    const Case cases[] = {
        { "far smaller", { 100, 0, 561, 319 }, { 100, 0, minimum.getWidth(), minimum.getHeight() } },
        { "one pixel short", { 100, 0, 1023, 767 }, { 100, 0, minimum.getWidth(), minimum.getHeight() } },
        { "narrower only", { 100, 0, 700, 900 }, { 100, 0, minimum.getWidth(), 900 } },
        { "larger", { 100, 0, 1280, 900 }, { 100, 0, 1280, 900 } },
    };

    for (const auto& c : cases)
    {
        window.setBoundsConstrained (c.asked);
        EXPECT_EQ (window.getBounds(), c.expected) << c.what;
    }
}
