/*
 * Drives the main component on the fake model and ports, checking its frame, its start-up identity
 * request and About panel, the keyboard panel's moves, wheel messages, the handling of queued
 * model events and the MIDI setup actions. SetUp builds a component with makeMainComp and keeps
 * aside what construction sent, so each later takeSentBytes holds only what a test caused. Most
 * tests first close the start-up panel by marking the identity as answered and pumping messages
 * until the panel is gone. Events posted on the model with postStateEvent and postParameterEvent
 * are drained by handleAsyncUpdate, which the tests call directly instead of waiting for the
 * message loop.
 */
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/ShellFixture.h"
#include "performance/ChMixerComp.h"
#include "link/MIDI_Setup.h"
#include "link/MIDI_scan.h"
#include "performance/ChannelCntrClass.h"
#include "performance/KeyBrd.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "performance/Vu_Meter.h"
#include "performance/OctaveKeyClass.h"
#include "performance/WheelCnt.h"
#include "performance/kontrols.h"
#include "support/MessageLoop.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"

#include <thread>

namespace
{
    using Bytes = std::vector<juce::uint8>;

    const Bytes identityRequest { 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 };

    // A mixer that records the rows the main component hands it.
    class RowRecordingMixer : public ChMixerComp
    {
    public:
        using ChMixerComp::ChMixerComp;

        // Only the rows handed in from outside: a program row refreshes its channel's other rows itself.
        void showParameter (int row, int value) override
        {
            // Only calls at depth 0 come from outside. Example: a program row handed in logs one
            // entry, while the rows the base class refreshes inside that call run at depth 1 and
            // are left out.
            if (depth == 0)
                shownLog.push_back ({ row, value });

            // Depth is raised around the base call and lowered after it, so nested calls can be
            // told apart.
            ++depth;
            ChMixerComp::showParameter (row, value);
            --depth;
        }

        // One entry per outside call, holding the row and the value, in arrival order.
        std::vector<std::pair<int, int>> shownLog;
        // How many showParameter calls are running at once.
        int depth = 0;
    };

    class MainCompTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            // Keeps the construction's bytes, so later takes start empty.
            sentAtStart = ports.takeSentBytes();
        }

        void TearDown() override
        {
            main.reset();
        }

        // Closes the start-up panel by an answer before its tick.
        void answerAndCloseAbout()
        {
            // The panel ticks once a second; an answer set before the tick closes it without a
            // scan.
            model->identityAnswered = true;
            // Allows up to 3000 ms for the close to be carried out.
            ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel == nullptr; }, 3000));
        }

        void showControllersPage()
        {
            // Shows the controllers page, whose channel cells cellValue reads.
            main->openControllers (true);
        }

        // Puts a recording mixer in the place of the one the component built.
        RowRecordingMixer& recordMixerRows()
        {
            // The recorder is built on the same processor as the component's own mixer.
            auto* recorder = new RowRecordingMixer (processor.get());
            // Removed from the children before it is deleted, so the component never keeps a
            // pointer to a freed child.
            main->removeChildComponent (main->mixer);
            delete main->mixer;
            main->mixer = recorder;
            // addChildComponent adds the recorder without making it visible, matching the hidden
            // built mixer.
            main->addChildComponent (recorder);
            // The main component listens to the recorder, as it did to the mixer it replaces.
            recorder->addChangeListener (main.get());
            return *recorder;
        }

        // Reads one slot of a channel's cell on the controllers page; channels are counted from 0.
        int cellValue (int channel, int slot) const { return main->controls->getCell (channel)->getValue (slot); }
        int meterLevel (int channel) const          { return main->mixer->getStrip (channel)->meter->getLevel(); }
        juce::String programSlotText (int channel) const { return main->mixer->getHeader()->slots[channel]->programText; }

        std::unique_ptr<MainComp> main;
        Bytes sentAtStart;
    };
}

TEST_F (MainCompTest, ConstructionBuildsTheFrameAsksForIdentityAndShowsAboutOnce)
{
    // Construction sends exactly one identity request and nothing else.
    EXPECT_EQ (sentAtStart, identityRequest);
    EXPECT_TRUE (main->layoutReady);
    // 798 high: the 64-pixel bar at the top, and the 20-pixel footer starting at 774, leaving 4
    // pixels below it.
    EXPECT_EQ (main->getBounds(), juce::Rectangle<int> (0, 0, 1024, 798));
    EXPECT_EQ (main->appBar->getBounds(), juce::Rectangle<int> (0, 0, 1024, 64));
    EXPECT_EQ (main->footer->getBounds(), juce::Rectangle<int> (0, 774, 1024, 20));
    EXPECT_FALSE (main->keyboard->isVisible());
    EXPECT_FALSE (main->mixer->isVisible());
    EXPECT_FALSE (model->transferRouting);
    // Items 6 and 7 of the settings hold the width and height as text.
    EXPECT_EQ (model->settingsItems[6], "1024");
    EXPECT_EQ (model->settingsItems[7], "798");
    // The component registers itself as the model's only state listener.
    EXPECT_EQ (model->stateListeners.size(), 1);

    ASSERT_NE (main->aboutPanel, nullptr);
    EXPECT_TRUE (main->aboutShown);
    EXPECT_TRUE (main->aboutPanel->isStartupPanel);
    EXPECT_TRUE (main->aboutPanel->isCurrentlyModal());
    EXPECT_TRUE (main->aboutPanel->isAlwaysOnTop());
    EXPECT_TRUE (main->aboutPanel->isTimerRunning());
    EXPECT_EQ (main->aboutPanel->getTimerInterval(), 1000);
    // The start-up panel covers the whole component and is modal, with a one-second timer.
    EXPECT_EQ (main->aboutPanel->getBounds(), main->getLocalBounds());

    // A second main component on the same model shows no About panel.
    auto second = makeMainComp();
    // The second component also sends its request at construction.
    EXPECT_EQ (ports.takeSentBytes(), identityRequest);
    EXPECT_EQ (second->aboutPanel, nullptr);
    EXPECT_FALSE (second->aboutShown);
}

TEST_F (MainCompTest, AnswerBeforeTheTickClosesTheStartupPanelAndSelectsTheProgramView)
{
    answerAndCloseAbout();
    EXPECT_FALSE (main->aboutShown);
    // An answer before the tick selects view 1 on the component and in the stored device mode, and
    // lights only the program tab.
    EXPECT_EQ (main->viewMode, 1);
    EXPECT_EQ (model->store.deviceMode, 1);
    EXPECT_TRUE (main->appBar->getTab (AppBar::programTab)->ledOn);
    EXPECT_FALSE (main->appBar->getTab (AppBar::multiTab)->ledOn);
    // No scan was opened, since the answer came before the tick.
    EXPECT_FALSE (model->scanOpen);
}

// Start-up tells of its unread files once the About panel closes; a user
// file first read later (favourites, a library) that cannot be read is told
// the same way, once.
TEST_F (MainCompTest, AFileReadAfterStartUpThatCannotBeReadIsToldOnce)
{
    answerAndCloseAbout();
    // Lets any notice about unread start-up files appear before checking.
    settle();
    EXPECT_EQ (main->notice.getBox(), nullptr) << "start-up read every file";

    // Text this short cannot be read as favourites.
    ASSERT_TRUE (MidiCntrState::getFavoritesFile().replaceWithText ("short"));
    model->loadFavorites();
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->notice.getBox() != nullptr; }));
    EXPECT_EQ (main->notice.getBox()->message,
               "These user files could not be read:\nFavorites.dat\n"
               "The factory data is used in their place; the files are kept.");

    main->notice.close();
    // Loading the same unreadable file again must not bring the box back.
    model->loadFavorites();
    settle();
    EXPECT_EQ (main->notice.getBox(), nullptr) << "told once";
}

TEST_F (MainCompTest, SilenceOpensTheScanWhoseAnswerClosesThePanel)
{
    // With no answer, the panel's tick opens the scan; 3000 ms leaves room for the one-second
    // ticks.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel != nullptr
                                                      && main->aboutPanel->getScanPanel() != nullptr; }, 3000));
    EXPECT_TRUE (model->scanOpen);

    model->identityAnswered = true;
    // Calling the scan's timer directly makes it check the answer now rather than at its next
    // tick.
    main->aboutPanel->getScanPanel()->timerCallback();

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel == nullptr; }, 3000));
    EXPECT_EQ (main->viewMode, 1);
    EXPECT_FALSE (model->scanOpen);
}

TEST_F (MainCompTest, AboutTabOpensAPanelWithoutTimerThatDoesNotChangeTheView)
{
    answerAndCloseAbout();
    // View 2 is set first to show that closing this panel keeps the view, while the start-up panel
    // chose view 1.
    main->viewMode = 2;

    main->handleAppBarCommand (AppBar::aboutCommand);
    ASSERT_NE (main->aboutPanel, nullptr);
    EXPECT_FALSE (main->aboutPanel->isTimerRunning());
    EXPECT_FALSE (main->aboutPanel->isStartupPanel);

    // The same call that closes the start-up panel closes this one.
    main->changeListenerCallback (main->aboutPanel);
    EXPECT_EQ (main->aboutPanel, nullptr);
    EXPECT_EQ (main->viewMode, 2);

    // With the transfer dialog open the bar does nothing.
    model->transferRouting = true;
    main->handleAppBarCommand (AppBar::aboutCommand);
    EXPECT_EQ (main->aboutPanel, nullptr);
}

TEST_F (MainCompTest, FooterAndKeyboardReportsMoveThePanel)
{
    answerAndCloseAbout();
    model->keyboardChannel = 3;
    auto& footer = *main->footer;
    auto& keyboard = *main->keyboard;
    // The keyboard panel is 460 high and docks at the bottom: 798 - 460 = 338.
    const int dockedY = main->getHeight() - 460;

    struct Case
    {
        const char* name;
        bool panelShownBefore;
        bool fromKeyboard;
        int code;
        int dragY;        // footer drag offset
        int keyboardY;    // where the panel is before a keyboard report
        bool shownAfter;
        int yAfter;
    };

    // Each case sets the flag, visibility, position and drag itself, so no case depends on the one
    // before. Footer pulls of 170 up close and 171 up open; a footer drag of -100 puts the panel
    // at 774 - 100 - 20 = 654; a footer press puts its top at the footer's y of 774; a keyboard
    // report with the panel's top at 450 hides it, while 449 keeps it.
    const Case cases[] = {
        { "first click cannot open", false, false, 126, 0, 0, false, dockedY },
        { "pulled 170 up closes again", false, false, 126, -170, 0, false, dockedY },
        { "pulled 171 up opens", false, false, 126, -171, 0, true, dockedY },
        { "footer drag moves the panel", false, false, 125, -100, 0, false, 774 - 100 - 20 },
        { "footer press shows it at the footer", false, false, 124, 0, 0, false, 774 },
        { "footer ignored while shown", true, false, 126, 0, dockedY, true, dockedY },
        { "keyboard released low hides", true, true, 126, 0, 450, false, dockedY },
        { "keyboard released at 449 stays", true, true, 126, 0, 449, true, dockedY },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        model->keyboardPanelFlag = c.panelShownBefore ? 1 : 0;
        keyboard.setVisible (c.panelShownBefore);
        keyboard.setTopLeftPosition (0, c.keyboardY);
        footer.dragPosition = { 0, c.dragY };

        if (c.fromKeyboard)
        {
            keyboard.eventCode = c.code;
            main->changeListenerCallback (&keyboard);
        }
        else
        {
            footer.mouseCode = c.code;
            main->changeListenerCallback (&footer);
        }

        EXPECT_EQ (model->keyboardPanelFlag != 0, c.shownAfter);
        EXPECT_EQ (keyboard.getY(), c.yAfter);
        // In every case the panel keeps the component's full width.
        EXPECT_EQ (keyboard.getWidth(), main->getWidth());
    }
}

TEST_F (MainCompTest, WheelsSendOnTheKeyboardChannelOnlyWhileThePanelIsShown)
{
    answerAndCloseAbout();
    ports.takeSentBytes();
    model->keyboardChannel = 3;
    showControllersPage();
    auto& keyboard = *main->keyboard;

    keyboard.getModWheel().value = 77.0f;
    main->changeListenerCallback (&keyboard.getModWheel());
    // The panel is hidden (flag 0), so nothing is sent.
    EXPECT_TRUE (ports.takeSentBytes().empty());

    model->keyboardPanelFlag = 1;
    main->changeListenerCallback (&keyboard.getModWheel());
    // Keyboard channel 3 is the third MIDI channel, status 0xb2, controller 1; its cell is index
    // 2, because cells count from 0.
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xb2, 0x01, 77 }));
    EXPECT_EQ (cellValue (2, ChannelCntrClass::modulationSlot), 77);

    keyboard.getPitchWheel().value = 10.0f;
    main->changeListenerCallback (&keyboard.getPitchWheel());
    // The pitch wheel's value is sent in the last byte, with the first data byte 0.
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xe2, 0x00, 0x0a }));
    EXPECT_EQ (cellValue (2, ChannelCntrClass::pitchSlot), 10);
}

TEST_F (MainCompTest, BarCommandsSwitchViewKeyboardAndMoveTheWindow)
{
    answerAndCloseAbout();

    main->handleAppBarCommand (AppBar::multiCommand);
    EXPECT_EQ (main->viewMode, 2);
    EXPECT_EQ (model->store.deviceMode, 2);
    EXPECT_FALSE (main->appBar->getTab (AppBar::programTab)->ledOn);
    EXPECT_TRUE (main->appBar->getTab (AppBar::multiTab)->ledOn);

    main->handleAppBarCommand (AppBar::keysCommand);
    EXPECT_TRUE (main->keyboard->isVisible());
    EXPECT_EQ (model->keyboardPanelFlag, 1);
    EXPECT_EQ (main->keyboard->getBounds(), juce::Rectangle<int> (0, main->getHeight() - 460, main->getWidth(), 460))
        << "the first opening shows the panel at the bottom, not where it was built";
    main->handleAppBarCommand (AppBar::keysCommand);
    EXPECT_FALSE (main->keyboard->isVisible());

    juce::DocumentWindow window ("w", juce::Colours::black, 0, false);
    window.setBounds (100, 0, 1024, 768);
    main->mainWindow = &window;
    main->appBar->downPosition = { 720, 30 };
    main->appBar->dragPosition = { 750, 40 };
    // The window moves by the drag's offset from the press: (750 - 720, 40 - 30) = (30, 10), so
    // its top-left (100, 0) becomes (130, 10).
    main->handleAppBarCommand (AppBar::moveWindowCommand);
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (130, 10, 1024, 768));
    // Cleared because the window is local and is destroyed before TearDown.
    main->mainWindow = nullptr;
}

TEST_F (MainCompTest, ResizeStoresTheSizeInTheSettings)
{
    main->setSize (900, 700);
    EXPECT_EQ (model->settingsItems[6], "900");
    EXPECT_EQ (model->settingsItems[7], "700");
    // The footer follows the new height: 700 - 24 = 676.
    EXPECT_EQ (main->footer->getBounds(), juce::Rectangle<int> (0, 676, 900, 20));
    // The start-up panel is still open here and takes the new size.
    EXPECT_EQ (main->aboutPanel->getBounds(), juce::Rectangle<int> (0, 0, 900, 700));
}

TEST_F (MainCompTest, AsyncUpdateHandlesStateEventsThenParameterEvents)
{
    answerAndCloseAbout();
    // Drains what start-up queued, so only the events posted below count.
    main->handleAsyncUpdate();
    model->keyboardChannel = 3;
    main->mixerShown = true;
    showControllersPage();
    auto& keyboard = *main->keyboard;

    model->postParameterEvent (ParameterTable::channelParameterRow (2, 11), 42);
    model->postStateEvent (0x90, 2, 60, 80);
    model->postStateEvent (0x90, 2, 61, 60);
    model->postStateEvent (0xb0, 2, 1, 50);   // the keyboard's channel
    model->postStateEvent (0xb0, 5, 1, 99);   // another channel
    model->postStateEvent (0xb0, 2, 7, 33);   // not the modulation wheel
    model->postStateEvent (0xe0, 2, 0x20, 0x00);
    main->handleAsyncUpdate();

    // The later, softer note on channel 2 does not lower the meter below 80.
    EXPECT_EQ (meterLevel (2), 80);
    EXPECT_EQ (keyboard.getModWheel().value, 50.0f);
    EXPECT_EQ (keyboard.getModWheel().getFrame(), (int) (50.0f * keyboard.getModWheel().frameScale));
    // A controller 1 on channel 5 only sets that channel's cell; the wheel belongs to the
    // keyboard's channel.
    EXPECT_EQ (cellValue (5, ChannelCntrClass::modulationSlot), 99);
    // Controller 7 on channel 2 leaves both the cell and the wheel at 50.
    EXPECT_EQ (cellValue (2, ChannelCntrClass::modulationSlot), 50);
    EXPECT_EQ (keyboard.getPitchWheel().value, 64.0f);
    EXPECT_EQ (cellValue (2, ChannelCntrClass::pitchSlot), 64);
    // The program value 42 is shown padded to four digits.
    EXPECT_EQ (programSlotText (2), "0042");

    // A negative value reaches the controllers page signed: the BASS knob of channel 0.
    model->postStateEvent (0x90, 2, 60, 100);
    model->postParameterEvent (ParameterTable::controllerRow (0, 71), -3);
    main->handleAsyncUpdate();
    EXPECT_EQ (meterLevel (2), 100);
    // Row (0, 71) is shown on control 9 and in channel 0's first knob slot, keeping the minus
    // sign.
    EXPECT_EQ (main->controls->getControl (9)->getValueText(), "-3");
    EXPECT_EQ (cellValue (0, ChannelCntrClass::firstKnobSlot), -3);

    // The wheel is brought into its range and nothing is sent for it.
    keyboard.getModWheel().maximum = 100.0f;
    ports.takeSentBytes();
    model->postStateEvent (0xb0, 2, 1, 127);
    main->handleAsyncUpdate();
    // 127 is clamped to the raised maximum of 100, and incoming values are not sent back out.
    EXPECT_EQ (keyboard.getModWheel().value, 100.0f);
    EXPECT_TRUE (ports.takeSentBytes().empty());
}

TEST_F (MainCompTest, ConnectionTextFollowsIdentityEvents)
{
    answerAndCloseAbout();
    model->identityText = "V5310/61";

    struct Case
    {
        int status;
        bool answered;
        const char* expected;
    };

    const Case cases[] = {
        { 3, true, "V5310/61: ON-LINE" },
        { 4, false, "OFF-LINE" },
        { 3, false, "V5310/61" },   // another device's reply: its name alone
    };

    for (const auto& c : cases)
    {
        model->identityAnswered = c.answered;
        // Only the status byte matters for these events; the other fields are 0.
        model->postStateEvent (c.status, 0, 0, 0);
        main->handleAsyncUpdate();
        EXPECT_EQ (main->footer->getStatusText(), c.expected);
    }
}

TEST_F (MainCompTest, DeviceModeRowStartsTheTimerAndAnAppliedArrangementRefreshesTabsAndMixer)
{
    answerAndCloseAbout();
    main->handleAsyncUpdate();

    // Row channel * 16 + 11 holds each channel's program. Example: channel 5 gets 105, later shown
    // as "0105".
    for (int channel = 0; channel < 16; ++channel)
        model->parameterTable.setValue (channel * 16 + 11, 100 + channel);

    // A device-mode row is not applied at once: it is kept as the pending event, and a 25 ms timer
    // is started.
    model->postParameterEvent (MainComp::deviceModeRow, 2);
    main->handleAsyncUpdate();
    EXPECT_EQ (main->pendingEvent, MainComp::deviceModeRow);
    EXPECT_TRUE (main->isTimerRunning());
    EXPECT_EQ (main->getTimerInterval(), 25);

    model->parameterTable.setValue (MainComp::deviceModeRow, 2);
    // With the table now holding mode 2, state event 11 refreshes the tabs so that only the multi
    // tab is lit.
    model->postStateEvent (11, 0, 0, 0);
    main->handleAsyncUpdate();
    EXPECT_FALSE (main->appBar->getTab (AppBar::programTab)->ledOn);
    EXPECT_TRUE (main->appBar->getTab (AppBar::multiTab)->ledOn);

    // The mixer gets all 16 program rows even while hidden.
    main->closeCurrentPage();
    EXPECT_FALSE (main->mixer->isVisible());
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ (programSlotText (channel), "0" + juce::String (100 + channel));
}

TEST_F (MainCompTest, EventsAppendedOnAnotherThreadAreEachHandledOnce)
{
    answerAndCloseAbout();
    main->handleAsyncUpdate();
    main->mixerShown = true;
    // The recorder goes in after the first drain, so its log holds only the events posted below.
    auto& mixer = recordMixerRows();

    constexpr int eventCount = 3000;
    std::atomic<bool> done { false };

    // One thread posts while the test's thread drains at the same time, so appends and drains
    // overlap.
    std::thread midiThread ([&]
    {
        for (int i = 0; i < eventCount; ++i)
            model->postParameterEvent (i % 256, i);

        done = true;
    });

    while (! done)
        main->handleAsyncUpdate();

    midiThread.join();
    // A last drain picks up whatever was posted after the loop's final pass.
    main->handleAsyncUpdate();

    const auto& log = mixer.shownLog;
    ASSERT_EQ (log.size(), (size_t) eventCount);

    // Rows cycle through 0 to 255, and for i below 3000 the mask leaves the value unchanged.
    // Example: i = 300 gives (44, 300). Each event appears exactly once and in order.
    for (int i = 0; i < eventCount; ++i)
        ASSERT_EQ (log[(size_t) i], std::make_pair (i % 256, i & 0x7fff)) << i;
}

TEST_F (MainCompTest, DeletedMainComponentIsNoLongerCalled)
{
    main.reset();
    // Deleting the component removes it from the model's listeners.
    EXPECT_EQ (model->stateListeners.size(), 0);

    model->postStateEvent (4, 0, 0, 0);
    settle();
    // Reaching this line, with no call into the deleted component, is the pass.
    SUCCEED();
}

TEST_F (MainCompTest, MidiSetupActionsOnlyWhileTheSetupPageIsOpen)
{
    answerAndCloseAbout();
    ports.takeSentBytes();

    main->midiSetupAction (201, 0);
    // With no setup page open the action is ignored and nothing is sent.
    EXPECT_TRUE (ports.takeSentBytes().empty());

    auto openSetupPage = [&]
    {
        // The page is built by hand; these two members are all that midiSetupAction checks here.
        main->midiSetup = new MIDI_Setup();
        main->midiSetupShown = true;
    };

    openSetupPage();
    main->midiSetupAction (201, 0);
    // Action 201 sends an identity request.
    EXPECT_EQ (ports.takeSentBytes(), identityRequest);

    main->midiSetupAction (300, 0);
    // Action 300 with value 0 selects input 0, sends the request again and writes the settings
    // file.
    EXPECT_EQ (main->midiSetup->selectedInput, 0);
    EXPECT_EQ (ports.takeSentBytes(), identityRequest);
    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());

    main->midiSetupAction (203, 0);
    // Action 203 closes the page, sends the request and writes the ports file.
    EXPECT_EQ (main->midiSetup, nullptr);
    EXPECT_FALSE (main->midiSetupShown);
    EXPECT_EQ (ports.takeSentBytes(), identityRequest);
    EXPECT_TRUE (MidiCntrState::getPortsFile().existsAsFile());

    // Any bar command only closes an open setup page.
    openSetupPage();
    main->handleAppBarCommand (AppBar::keysCommand);
    // The bar command only closed the page; the keyboard panel stays hidden.
    EXPECT_EQ (main->midiSetup, nullptr);
    EXPECT_FALSE (main->keyboard->isVisible());
}

TEST_F (MainCompTest, FooterStripIsPaintedOnlyWhileTheKeyboardPanelIsClosed)
{
    answerAndCloseAbout();
    // A 300 by 20 strip starting at x 700, 25 pixels above the bottom edge.
    const juce::Rectangle<int> stripArea (700, main->getHeight() - 25, 300, 20);

    auto stripOf = [&]
    {
        // A cleared image, so only what paint draws shows in it.
        juce::Image image (juce::Image::ARGB, main->getWidth(), main->getHeight(), true);
        juce::Graphics g (image);
        main->paint (g);
        return image.getClippedImage (stripArea).createCopy();
    };

    const auto closed = stripOf();
    model->keyboardPanelFlag = 1;
    const auto open = stripOf();

    // Closed: the shading strip; open: the plain background colour.
    EXPECT_NE (closed.getPixelAt (150, 10), juce::Colour (0xff191919));
    // Pixel (150, 10) of the strip is (850, height - 15) in the component.
    EXPECT_EQ (open.getPixelAt (150, 10), juce::Colour (0xff191919));
}
