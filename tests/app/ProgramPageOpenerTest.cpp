// The main component's program page: built once, shown in front below the
// mixer strip, parked off-screen when hidden, and kept up to date by the
// parameter words the model queues.
#include "app/ShellFixture.h"
#include "performance/ChMixerComp.h"
#include "pickers/PrgSelClass.h"
#include "support/MessageLoop.h"

namespace
{
    class ProgramPageOpener : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            main->setSize (1024, 768);
        }

        void TearDown() override { main.reset(); }

        std::unique_ptr<MainComp> main;
    };
}

TEST_F (ProgramPageOpener, ShowsOnePageInFrontAndParksItWhenHidden)
{
    // Screen 113 is showing before the call, so it becomes the previous screen.
    model->screenId = 113;
    main->openProgramPage (true, 2, 1);
    auto* page = main->programPage;

    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (main->programPageShown);
    EXPECT_TRUE (page->isVisible());
    EXPECT_TRUE (page->isAlwaysOnTop());
    // The page starts at y 152, below the mixer strip, and fills the remaining 768 - 152 = 616
    // pixels.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 152, 1024, 616));
    EXPECT_EQ (page->channel, 2);
    EXPECT_EQ (model->screenId, 122);
    EXPECT_EQ (model->previousScreenId, 113);
    // The first control's parameter is channel * 16 + 10, which is 42 for channel 2.
    EXPECT_EQ (page->getControl (0).parameterNumber, 2 * 16 + 10);

    struct Case { int deviceMode; bool mixerShown; };
    // Hiding the page shows the mixer again when the device mode row is 1, but not when it is 2.
    for (const auto& c : { Case { 2, false }, Case { 1, true } })
    {
        main->openMixer (false);
        model->parameterTable.setValue (MainComp::deviceModeRow, c.deviceMode);
        main->openProgramPage (true, 5, 1);
        main->openProgramPage (false, 5, 1);

        EXPECT_EQ (main->programPage, page);
        EXPECT_FALSE (page->isVisible());
        // This page parks at x -3600, not at the -4000 used by the editor pages.
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
        EXPECT_EQ (main->mixerShown, c.mixerShown) << c.deviceMode;
    }
}

TEST_F (ProgramPageOpener, ParameterWordsReachTheShownPageOnly)
{
    main->openProgramPage (true, 0, 1);
    auto& level = main->programPage->getControl (0);

    // Row 10 is channel 0's first control, 0 * 16 + 10. handleAsyncUpdate is called directly to
    // drain the queue without a message loop.
    model->postParameterEvent (10, -20);
    main->handleAsyncUpdate();
    EXPECT_EQ (level.getValue(), -20);

    main->openProgramPage (false, 0, 1);
    model->postParameterEvent (10, -30);
    main->handleAsyncUpdate();
    // Once the page is hidden, the -30 word does not reach its control.
    EXPECT_EQ (level.getValue(), -20);
}
