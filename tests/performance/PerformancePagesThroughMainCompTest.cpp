/*
 * Drives the performance pages through the whole main component: app bar commands, opening and
 * parking the mixer and controllers pages, drained mixer requests moving the keyboard channel or
 * opening the program list, meters fed by note events, parameter events and window resizes. SetUp
 * builds the main component, answers the identity query, waits for the about panel to go and then
 * clears the ports. Parked pages are moved off screen and keep their last shown bounds.
 */
#include "app/AppBar.h"
#include "app/ShellFixture.h"
#include "performance/ChMixerComp.h"
#include "performance/ChannelCntrClass.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "performance/Vu_Meter.h"
#include "performance/kontrols.h"
#include "pickers/iPrgSelClass.h"
#include "pickers/FavoriteCont.h"
#include "support/MessageLoop.h"
#include "widgets/OrbCont.h"
#include "widgets/WidgetTestSupport.h"

using WidgetTest::mouseAt;

namespace
{
    using Bytes = std::vector<juce::uint8>;

    class PerformancePagesThroughMainCompTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            // Answering the identity query lets the about panel close, which the wait below needs.
            model->identityAnswered = true;
            // Waits up to 3000 ms; without the panel gone the pages would not be reachable.
            ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return main->aboutPanel == nullptr; }, 3000));
            settle();
            ports.takeSentBytes();
        }

        void TearDown() override { main.reset(); }

        void clickProgramSlot (int channel)
        {
            auto& slot = *main->mixer->getHeader()->slots[channel];
            slot.mouseDown (mouseAt (slot, 10, 10));
            slot.mouseUp (mouseAt (slot, 10, 10));
            // settle lets the slot's queued request be drained by the main component.
            settle();
        }

        Vu_Meter& meter (int channel) { return *main->mixer->getStrip (channel)->meter; }

        std::unique_ptr<MainComp> main;
    };
}

TEST_F (PerformancePagesThroughMainCompTest, MixerOpensBelowTheBarAndParksOffScreen)
{
    // Screen 5 stands for whatever was shown before, to check it is kept as the previous screen.
    model->screenId = 5;
    main->handleAppBarCommand (AppBar::mixerCommand);
    auto& mixer = *main->mixer;

    EXPECT_TRUE (main->mixerShown);
    EXPECT_TRUE (mixer.shown);
    EXPECT_TRUE (mixer.isVisible());
    // The mixer fills the window below a 64-pixel bar.
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (0, 64, main->getWidth(), main->getHeight() - 64));
    EXPECT_EQ (model->screenId, 113);
    EXPECT_EQ (model->previousScreenId, 5);
    EXPECT_FALSE (mixer.isAlwaysOnTop());

    // The CONTROLS command parks the mixer first.
    const auto shownBounds = mixer.getBounds();
    main->handleAppBarCommand (AppBar::controlsCommand);
    EXPECT_FALSE (main->mixerShown);
    EXPECT_FALSE (mixer.shown);
    EXPECT_FALSE (mixer.isVisible());
    EXPECT_EQ (mixer.savedBounds, shownBounds);
    // Parked off screen and hidden, its shown bounds saved in savedBounds.
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
}

// Opening and closing both refresh every channel's program row into its slot.
TEST_F (PerformancePagesThroughMainCompTest, OpeningAndClosingTheMixerRefreshesTheProgramRows)
{
    for (bool show : { true, false })
    {
        SCOPED_TRACE (show);
        for (int c = 0; c < 16; ++c)
            model->parameterTable.setValue (16 * c + 11, (show ? 200 : 300) + c);

        main->openMixer (show);

        for (int c = 0; c < 16; ++c)
            EXPECT_EQ (main->mixer->getHeader()->slots[c]->programText, "0" + juce::String ((show ? 200 : 300) + c));
    }
}

TEST_F (PerformancePagesThroughMainCompTest, ControllersPageIsBuiltOnFirstUseAndReopensOnChannelOne)
{
    // The controllers page does not exist before first use.
    EXPECT_EQ (main->controls, nullptr);
    model->screenId = 113;
    main->openControllers (true);
    ASSERT_NE (main->controls, nullptr);
    auto* page = main->controls;

    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 64, main->getWidth(), main->getHeight() - 64));
    EXPECT_EQ (model->screenId, 111);
    EXPECT_EQ (model->previousScreenId, 113);

    page->selectChannel (6);
    // A value written while the page is shown must reappear after reopening, showing the cells are
    // reloaded.
    model->parameterTable.setValue (ParameterTable::controllerRow (9, 24), 77);

    const auto shownBounds = page->getBounds();
    main->openControllers (false);
    EXPECT_FALSE (page->isVisible());
    EXPECT_EQ (page->savedBounds, shownBounds);
    // The controllers page parks at a different place than the mixer.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-2000, -2000, 50, 50));

    // Reopening keeps the page, selects channel 1 and reloads every cell.
    main->openControllers (true);
    EXPECT_EQ (main->controls, page);
    EXPECT_EQ (page->getSelectedChannel(), 0);
    EXPECT_EQ (page->getCell (9)->getValue (4), 77);

    // Closing a page that was never opened parks it all the same.
    auto second = makeMainComp();
    // Closing alone builds the page, then parks it.
    second->openControllers (false);
    ASSERT_NE (second->controls, nullptr);
    EXPECT_EQ (second->controls->getBounds(), juce::Rectangle<int> (-2000, -2000, 50, 50));
}

TEST_F (PerformancePagesThroughMainCompTest, DrainedRequestsMoveTheKeyboardChannel)
{
    main->openMixer (true);

    // channel is 0-based; sent holds the bytes a program slot click must send in that mode.
    struct Case { const char* name; int deviceMode; int channel; bool viaSlot; Bytes sent; };
    const Case cases[] = {
        { "program slot in program mode",  1,  6, true,  { 0xf0, 0x07, 0x46, 0x07, 0x00, 0x40, 6, 0xf7 } },
        { "program slot in setup mode",    2, 11, true,  {} },
        { "insert slot wheel step",        1,  2, false, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A program slot click leaves the mixer for the program list.
        main->closeCurrentPage();
        main->openMixer (true);
        model->store.deviceMode = c.deviceMode;
        // Starting from keyboard channel 1 makes any move visible.
        model->keyboardChannel = 1;
        ports.takeSentBytes();

        if (c.viaSlot)
        {
            clickProgramSlot (c.channel);
            EXPECT_EQ (ports.takeSentBytes(), c.sent);
        }
        else
        {
            auto& slot = *main->mixer->getStrip (c.channel)->controls[0];
            // The insert slot shows 5, so one wheel step queues a request as in the page tests.
            main->mixer->showChannelValue (16 * c.channel, 5);
            WidgetTest::wheel (slot, 1.0f);
            settle();
        }

        // The keyboard channel is 1-based: strip 6 sets 7.
        EXPECT_EQ (model->keyboardChannel, c.channel + 1);
        // Every drained request is removed from the page's queue.
        EXPECT_TRUE (main->mixer->requests.isEmpty());
    }

    // While the mixer is parked its requests wait.
    main->openMixer (false);
    model->keyboardChannel = 1;
    main->mixer->requests.add (makeEventCode (12, 0, 11, 4, 0));
    // The request is added by hand and the listener called directly, without any click.
    main->changeListenerCallback (main->mixer);
    EXPECT_EQ (model->keyboardChannel, 1);
}

// From the mixer, the program list lies under the channel strip in either
// mode, as it does from PROGRAM, with nothing left of its favourites panel.
TEST_F (PerformancePagesThroughMainCompTest, AProgramSlotShowsTheListUnderTheStripInEitherMode)
{
    for (const int deviceMode : { 1, 2 })
    {
        SCOPED_TRACE (deviceMode);
        main->closeCurrentPage();
        // Opening the favourites first shows that the list later comes without them.
        main->openProgramList (true, 0, 1);
        main->programList->openFavorites();
        ASSERT_TRUE (main->programList->getFavorites()->isVisible());

        main->closeCurrentPage();
        main->openMixer (true);
        model->store.deviceMode = deviceMode;
        clickProgramSlot (4);

        const auto width = main->getWidth();
        EXPECT_TRUE (main->mixerShown);
        EXPECT_TRUE (main->mixer->isVisible());
        // The mixer shrinks to its 88-pixel header and the list starts just under it, at 64 + 88 =
        // 152.
        EXPECT_EQ (main->mixer->getBounds(), juce::Rectangle<int> (0, 64, width, 88));
        EXPECT_TRUE (main->programListShown);
        EXPECT_EQ (main->programList->getBounds(), juce::Rectangle<int> (0, 152, width, main->getHeight() - 152));
        EXPECT_EQ (main->programList->channel, 4);
        EXPECT_FALSE (main->programList->getFavorites()->isVisible());
        EXPECT_EQ (model->screenId, 122);
        EXPECT_EQ (model->previousScreenId, 113);
    }
}

TEST_F (PerformancePagesThroughMainCompTest, InstrumentNotesLightTheMeterWhichFallsToDark)
{
    main->openMixer (true);

    // Note-on on channel 4 with velocity 100.
    model->postStateEvent (0x90, 4, 60, 100);
    model->postStateEvent (0x90, 4, 62, 40);   // weaker: ignored
    settle();
    EXPECT_EQ (meter (4).getLevel(), 100);
    EXPECT_TRUE (meter (4).isFalling());
    EXPECT_EQ (meter (4).getTimerInterval(), 60);

    // Its own ticks bring it down to dark, where the timer stops.
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return meter (4).getLevel() == 0; }, 3000));
    EXPECT_FALSE (meter (4).isFalling());

    // A parked mixer's meters stay dark.
    main->openMixer (false);
    model->postStateEvent (0x90, 4, 60, 100);
    settle();
    EXPECT_EQ (meter (4).getLevel(), 0);
}

TEST_F (PerformancePagesThroughMainCompTest, ParameterEventsReachTheShownPages)
{
    main->openMixer (true);
    main->openControllers (true);

    // A channel parameter event refreshes the mixer row; a controller event the page.
    model->postParameterEvent (16 * 3 + 9, -20);
    model->postParameterEvent (ParameterTable::controllerRow (0, 71), 90);
    model->postStateEvent (0xe0, 7, 0x30, 0x00);    // bend 0x3000: upper seven bits 96
    // Controller 1 on channel 9 lands in cell 9's modulation slot.
    model->postStateEvent (0xb0, 9, 0x01, 33);
    settle();

    EXPECT_EQ (main->mixer->getStrip (3)->controls[9]->getValue(), -20);
    EXPECT_EQ (main->controls->getControl (9)->getValue(), 90);
    EXPECT_EQ (main->controls->getCell (7)->getValue (ChannelCntrClass::pitchSlot), 96);
    EXPECT_EQ (main->controls->getCell (9)->getValue (ChannelCntrClass::modulationSlot), 33);

    // A page control's own change comes back as the same event and is shown again.
    auto& bass = *main->controls->getControl (9);
    main->controls->controlChanged (&bass, makeEventCode (1, bass.parameterNumber, bass.number, bass.channel, 12));
    // The report sends controller 71 with value 12 on channel 0.
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xb0, 71, 12 }));
    // The shown value comes back only after the event is delivered through the message loop.
    settle();
    EXPECT_EQ (bass.getValue(), 12);
}

TEST_F (PerformancePagesThroughMainCompTest, WindowResizeLaysTheShownPagesOutAboveTheFooter)
{
    main->openControllers (true);
    main->setSize (1200, 800);
    // The page ends 84 pixels above the bottom: the 64-pixel bar plus a footer.
    EXPECT_EQ (main->controls->getBounds(), juce::Rectangle<int> (0, 64, 1200, 800 - 84));
    EXPECT_EQ (main->controls->getOrigin().x, 125);

    main->handleAppBarCommand (AppBar::mixerCommand);
    main->setSize (1100, 760);
    EXPECT_EQ (main->mixer->getBounds(), juce::Rectangle<int> (0, 64, 1100, 760 - 84));
    // With width 1100 the strips are centred: (1100 − 973) / 2 rounds down to 63.
    EXPECT_EQ (main->mixer->getStrip (0)->getX(), 63);
}
