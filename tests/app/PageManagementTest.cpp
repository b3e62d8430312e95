// Page management of the main component: the app-bar commands, the general
// opener, closing the current page, restoring a screen and the openers'
// first use, reuse and park places.
#include "app/AppBar.h"
#include "app/PageFixture.h"
#include "arp_editor/Edit_Arp.h"
#include "link/MIDI_Setup.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbLabel.h"

namespace
{
    using PageManagement = PageTest;

    // Hidden pages are parked off-screen as a 50 x 50 box at a fixed place per page type: most
    // lists and editors sit in a column at y -3000, each with its own x (program list -3600, setup
    // list -3800, program editor -4000, setup editor -4150), while the mixer parks at (-4000, 50).
    const juce::Rectangle<int> parked (int x, int y)
    {
        return {x, y, 50, 50};
    }
} // namespace

// Each app-bar command must lead to the listed open pages and screen id. While the MIDI port page
// or a transfer dialog is open, a command leaves the mixer alone. With the port page open, the
// command only closes it.
TEST_F (PageManagement, AppBarCommandsReachTheirPagesUnlessAPortPageOrTransferIsOpen)
{
    // What is open when the command arrives: nothing extra, the MIDI port page, or a transfer
    // dialog.
    enum Blocker
    {
        none,
        midiPage,
        transfer
    };

    struct Case
    {
        int command;
        Blocker blocker;
        const char* pagesAfter;
        int screenAfter;
    };

    // About, keys and MIDI open over the mixer and keep screen 113. The program command puts the
    // program list under it and records 122. The multi command leaves only the setup list, and the
    // screen stays 113 because that list records no screen. Unknown command 999 changes nothing.
    const Case cases[] = {
        {AppBar::mixerCommand, none, "mixer", 113},
        {AppBar::controlsCommand, none, "controls", 111},
        {AppBar::aboutCommand, none, "mixer about", 113},
        {AppBar::keysCommand, none, "mixer keys", 113},
        {AppBar::programCommand, none, "mixer programs", 122},
        {AppBar::multiCommand, none, "setups", 113},
        {AppBar::midiCommand, none, "mixer midi", 113},
        {999, none, "mixer", 113},
        {AppBar::controlsCommand, midiPage, "mixer", 113},
        {AppBar::programCommand, midiPage, "mixer", 113},
        {AppBar::controlsCommand, transfer, "mixer", 113},
        {AppBar::keysCommand, transfer, "mixer", 113},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.command) + " blocker " + juce::String ((int) c.blocker));
        // Each case starts from the mixer reached through the app bar, so the starting pages are
        // "mixer" at screen 113.
        main->handleAppBarCommand (AppBar::mixerCommand);
        model->transferRouting = false;

        if (c.blocker == midiPage)
            main->openMidiSetup (true);

        // A transfer is stood up only by setting the dialog flag; no dialog is built.
        main->transferDialogShown = c.blocker == transfer;
        // Drops the bytes sent while preparing the case, so the check below sees only what the
        // command itself sent.
        ports.takeSentBytes();

        main->handleAppBarCommand (c.command);

        if (c.blocker == midiPage)
        {
            // The port page is destroyed, not just hidden, when the command closes it.
            EXPECT_EQ (main->midiSetup, nullptr) << "the command only closed the port page";
        }

        EXPECT_EQ (openPages(), c.pagesAfter);
        EXPECT_EQ (model->screenId, c.screenAfter);

        // The MIXER tab is lit exactly while the mixer page can be seen: the
        // keyboard panel may lie over it, the port page or the About panel not.
        const auto pages = juce::String (c.pagesAfter);
        // The keyboard panel counts as leaving the mixer visible. The About panel and the port
        // page cover it, so with either open the MIXER tab stays dark.
        const auto mixerPage = (pages == "mixer" || pages == "mixer keys") && c.screenAfter == 113;
        EXPECT_EQ (main->appBar->getTab (AppBar::mixerTab)->ledOn, mixerPage);

        if (c.blocker == transfer)
        {
            // A blocked command during a transfer must send nothing to the ports.
            EXPECT_TRUE (ports.takeSentBytes().empty());
        }

        main->transferDialogShown = false;
        main->openMidiSetup (false);
        main->openPanel (102, false, 0, 0, 0);
        main->openKeyboard (false);
    }
}

// About is a toggle: the first command builds a full-size, always-on-top panel with no timer, and
// the second destroys it, so the pointer is null again.
TEST_F (PageManagement, AboutTabTogglesAPanelWithoutTimer)
{
    main->handleAppBarCommand (AppBar::aboutCommand);
    ASSERT_NE (main->aboutPanel, nullptr);
    EXPECT_TRUE (main->aboutShown);
    EXPECT_FALSE (main->aboutPanel->isTimerRunning());
    EXPECT_TRUE (main->aboutPanel->isAlwaysOnTop());
    EXPECT_EQ (main->aboutPanel->getBounds(), main->getLocalBounds());

    main->handleAppBarCommand (AppBar::aboutCommand);
    EXPECT_EQ (main->aboutPanel, nullptr);
    EXPECT_FALSE (main->aboutShown);

    // Hiding a panel that is not there does nothing.
    main->openPanel (102, false, 0, 0, 0);
    // Hiding About when it does not exist leaves the pointer null and does not fail.
    EXPECT_EQ (main->aboutPanel, nullptr);
}

// View mode 1 is checked twice. A stored program value of 0 selects program 1, and 7 selects 7.
// Keyboard channel 3 reads its program from row 2 * 16 + 11, and the list is expected on channel
// 2.
TEST_F (PageManagement, ViewModesOpenTheirListAtTheChannelsProgramAndLightTheirTab)
{
    struct Case
    {
        int programValue;
        int expectedProgram;
    };

    for (const auto& c : {Case{0, 1}, Case{7, 7}})
    {
        model->keyboardChannel = 3;
        model->parameterTable.setValue (2 * 16 + 11, c.programValue);
        // The keyboard is opened first so the test can show that the page change hides it.
        main->openKeyboard (true);

        main->setViewMode (1);

        EXPECT_EQ (main->viewMode, 1);
        EXPECT_EQ (model->store.deviceMode, 1);
        EXPECT_TRUE (main->appBar->getTab (AppBar::programTab)->ledOn);
        EXPECT_FALSE (main->appBar->getTab (AppBar::multiTab)->ledOn);
        EXPECT_EQ (openPages(), "mixer programs") << "the page change hid the keyboard";
        EXPECT_EQ (main->programList->channel, 2);
        EXPECT_EQ (main->programList->getGrid().getSelectedId(), c.expectedProgram);
    }

    // Row 2304 holds 5, which the setup list must select. Screen 113 is set so the test can show
    // that the setup list leaves it unchanged.
    model->parameterTable.setValue (2304, 5);
    model->screenId = 113;
    main->setViewMode (2);
    EXPECT_EQ (main->viewMode, 2);
    EXPECT_EQ (model->store.deviceMode, 2);
    EXPECT_TRUE (main->appBar->getTab (AppBar::multiTab)->ledOn);
    EXPECT_EQ (openPages(), "setups");
    // Leaving program mode parks the program list in its column at x -3600.
    EXPECT_EQ (main->programList->getBounds(), parked (-3600, -3000));

    // The setup list takes the area below the bar with the current setup
    // selected and the mixer hidden; it records no screen of its own.
    auto& setups = *main->setupList;
    EXPECT_TRUE (setups.isVisible());
    EXPECT_TRUE (setups.isAlwaysOnTop());
    EXPECT_EQ (setups.getBounds(), juce::Rectangle<int> (0, 64, width(), height() - 64));
    // The 950-wide content is centred: (1024 - 950) / 2 = 37.
    EXPECT_EQ (setups.xOffset, (width() - 950) / 2);
    EXPECT_EQ (setups.getGrid().getSelectedId(), 5);
    EXPECT_EQ (setups.getGrid().gridId, 114);
    EXPECT_FALSE (main->mixer->isVisible());
    EXPECT_EQ (main->mixer->getBounds(), parked (-4000, 50));
    EXPECT_EQ (model->screenId, 113);

    // Closing the setup list parks it at x -3800 and clears its shown flag. Unlike the other
    // lists, it does not send the screen anywhere.
    main->closeCurrentPage();
    EXPECT_EQ (setups.getBounds(), parked (-3800, -3000));
    EXPECT_FALSE (setups.shown);
    EXPECT_EQ (model->screenId, 113) << "closing the setup list restores nothing";
}

// A device-mode change arriving as a pending event, not requested by setViewMode, keeps view mode
// 1. A matching mode 1 keeps the program list. Modes 2 and 0 drop back to the mixer alone. The
// pending event is cleared to 0 each time.
TEST_F (PageManagement, ADeviceModeChangeTheViewDidNotAskForShowsTheMixerOnce)
{
    main->setViewMode (1);
    ASSERT_EQ (openPages(), "mixer programs");

    struct Case
    {
        int mode;
        const char* pagesAfter;
    };

    for (const auto& c : {Case{1, "mixer programs"}, Case{2, "mixer"}, Case{0, "mixer"}})
    {
        model->parameterTable.setValue (MainComp::deviceModeRow, c.mode);
        // The event is set by hand and the timer callback is called directly, so the handling runs
        // at once instead of waiting for the timer.
        main->pendingEvent = MainComp::deviceModeRow;
        main->timerCallback();

        EXPECT_EQ (openPages(), c.pagesAfter) << c.mode;
        EXPECT_EQ (main->viewMode, 1);
        EXPECT_EQ (main->pendingEvent, 0);
    }
}

// openPanel takes a command or an object type. Keys (105), MIDI (104) and About (102) open on top
// of the mixer. Every other request first closes the current page, so 110, 115 and the unknown
// object type 999 end with nothing open. Object type 11 in program mode gives the program list
// under the mixer.
TEST_F (PageManagement, GeneralOpenerClosesFirstExceptForKeyboardPortPageAndAbout)
{
    struct Case
    {
        int command, objectType;
        const char* pagesAfter;
    };

    const Case cases[] = {
        {105, 0, "mixer keys"},
        {104, 0, "mixer midi"},
        {102, 0, "mixer about"},
        {110, 0, ""},
        {115, 0, ""},
        {111, 0, "controls"},
        {113, 0, "mixer"},
        {114, 0, "setupEditor"},
        {0, 11, "mixer programs"},
        {0, 103, "intonation"},
        {0, 112, "songs"},
        {0, 133, "keyMaps"},
        {0, 163, "shiftPatterns"},
        {0, 164, "velocityPatterns"},
        {0, 787, "algorithms"},
        {0, 999, ""},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.command) + "/" + juce::String (c.objectType));
        // Every case starts with the mixer open, device mode 1 and screen 0.
        main->openMixer (true);
        model->store.deviceMode = 1;
        model->screenId = 0;

        main->openPanel (c.command, true, c.objectType, 4, 1);
        EXPECT_EQ (openPages(), c.pagesAfter);

        // About and the port page are not closed by closeCurrentPage, so they are hidden
        // separately. The ASSERT stops the loop if anything leaks into the next case.
        main->openPanel (102, false, 0, 0, 0);
        main->openMidiSetup (false);
        main->closeCurrentPage();
        ASSERT_EQ (openPages(), "");
    }
}

// closeCurrentPage closes every page combination and always hides the keyboard at its bottom
// place. Only a list opened from the mixer returns to the mixer.
TEST_F (PageManagement, ClosingTheCurrentPageClosesEveryCombinationAndHidesTheKeyboard)
{
    struct Case
    {
        const char* name;
        std::function<void()> open;
        const char* pagesAfter;
    };

    const Case cases[] = {
        {"nothing", [] {}, ""},
        {"mixer and keys",
         [&]
         {
             main->openMixer (true);
             main->openKeyboard (true);
         },
         ""},
        {"controllers", [&] { main->openControllers (true); }, ""},
        {"program list with strip", [&] { main->setViewMode (1); }, ""},
        {"setup editor", [&] { main->openSetupEditor (true, 3); }, ""},
        {"list", [&] { main->openPanel (0, true, 164, 0, 1); }, ""},
        // A list opened from the mixer shows it again when it closes, after the mixer's own step.
        {"list over the mixer",
         [&]
         {
             main->openMixer (true);
             main->openPanel (0, true, 133, 0, 1);
         },
         "mixer"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The previous case's pages are closed and the screen is reset to 0, so the page about to
        // open has no earlier screen to return to.
        main->closeCurrentPage();
        model->screenId = 0;
        c.open();

        main->closeCurrentPage();

        EXPECT_EQ (openPages(), c.pagesAfter);
        EXPECT_FALSE (main->keyboard->isVisible());
        // The keyboard is 460 high along the bottom edge: y = 768 - 460 = 308.
        EXPECT_EQ (main->keyboard->getBounds(), juce::Rectangle<int> (0, height() - 460, width(), 460));
    }
}

// For each screen, the page is shown, its bounds are recorded, it is hidden and closed, and then
// restoreScreen must bring it back at the same bounds and record the screen id. Device mode 2
// makes the program list open alone.
TEST_F (PageManagement, RestoringAScreenShowsItsPageWhereItWasParked)
{
    struct Case
    {
        int screenId;
        std::function<void (bool)> open;
        std::function<juce::Component*()> page;
        const char* pagesAfter;
    };

    const Case cases[] = {
        {111, [&] (bool s) { main->openControllers (s); }, [&] { return (juce::Component*) main->controls; },
         "controls"},
        {113, [&] (bool s) { main->openMixer (s); }, [&] { return (juce::Component*) main->mixer; }, "mixer"},
        {114, [&] (bool s) { main->openSetupEditor (s, 0); }, [&] { return (juce::Component*) main->setupEditor; },
         "setupEditor"},
        {118, [&] (bool s) { main->openKeyMapList (s, 0, 1); }, [&] { return (juce::Component*) main->keyMapList; },
         "keyMaps"},
        {121, [&] (bool s) { main->openVelocityPatternList (s, 0, 1); },
         [&] { return (juce::Component*) main->velocityPatternList; }, "velocityPatterns"},
        {124, [&] (bool s) { main->openSongList (s, 0, 1); }, [&] { return (juce::Component*) main->songList; },
         "songs"},
        {122, [&] (bool s) { main->openProgramList (s, 0, 1); }, [&] { return (juce::Component*) main->programList; },
         "programs"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.screenId);
        model->store.deviceMode = 2;
        model->screenId = model->previousScreenId = 0;
        c.open (true);
        const auto shownBounds = c.page()->getBounds();
        model->screenId = 0;
        c.open (false);
        main->closeCurrentPage();
        ASSERT_FALSE (c.page()->isVisible());

        main->restoreScreen (c.screenId);

        EXPECT_EQ (openPages(), c.pagesAfter);
        EXPECT_TRUE (c.page()->isVisible());
        EXPECT_EQ (c.page()->getBounds(), shownBounds);
        EXPECT_EQ (model->screenId, c.screenId);
        main->closeCurrentPage();
    }

    // After the loop every page exists, yet these ids restore nothing. They include 123, the setup
    // list's screen, 0, and out-of-range values.
    for (int id : {117, 123, 1151, 0, 99999})
    {
        main->restoreScreen (id);
        EXPECT_EQ (openPages(), "") << id;
    }
}

// Restoring a screen whose page was never made does not create it; the pointers stay null.
TEST_F (PageManagement, PagesNeverBuiltAreNotRestored)
{
    for (int id : {111, 114, 115, 116, 118, 119, 120, 121, 122, 124})
        main->restoreScreen (id);

    EXPECT_EQ (openPages(), "");
    EXPECT_EQ (main->controls, nullptr);
    EXPECT_EQ (main->setupEditor, nullptr);
    EXPECT_EQ (main->programList, nullptr);
    EXPECT_EQ (main->keyMapList, nullptr);
}

// Each template list is created on its first open and reused after that, but each show builds a
// fresh grid on the given channel. The list lies below the mixer strip at y 152 and parks at its
// own x when hidden.
TEST_F (PageManagement, TemplateListsAreMadeOnceGetANewGridPerShowAndParkInTheirColumn)
{
    struct Case
    {
        std::function<void (bool, int)> open;
        std::function<TemplateSelClass*()> list;
        int parkX, screenId;
    };

    const Case cases[] = {
        {[&] (bool s, int id) { main->openSongList (s, 1, id); }, [&] { return (TemplateSelClass*) main->songList; },
         -3700, 124},
        {[&] (bool s, int id) { main->openAlgList (s, 1, id); },
         [&] { return (TemplateSelClass*) main->algorithmList; }, -3100, 116},
        {[&] (bool s, int id) { main->openKeyMapList (s, 1, id); },
         [&] { return (TemplateSelClass*) main->keyMapList; }, -3300, 118},
        {[&] (bool s, int id) { main->openIntonationList (s, 1, id); },
         [&] { return (TemplateSelClass*) main->intonationList; }, -3400, 119},
        {[&] (bool s, int id) { main->openShiftPatternList (s, 1, id); },
         [&] { return (TemplateSelClass*) main->shiftPatternList; }, -3900, 120},
        {[&] (bool s, int id) { main->openVelocityPatternList (s, 1, id); },
         [&] { return (TemplateSelClass*) main->velocityPatternList; }, -3500, 121},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.screenId);
        main->openMixer (true);
        c.open (true, 1);
        auto* list = c.list();
        ASSERT_NE (list, nullptr);
        auto* firstGrid = list->getGrid();

        // A second show with a different id must reuse the same list object but swap in a new
        // grid.
        c.open (true, 2);
        EXPECT_EQ (c.list(), list);
        EXPECT_NE (list->getGrid(), firstGrid);
        EXPECT_EQ (list->getGrid()->channel, 1);
        EXPECT_EQ (list->getBounds(), juce::Rectangle<int> (0, 152, width(), height() - 152));
        EXPECT_EQ (model->screenId, c.screenId);

        // The list came from the mixer: closing it parks it and shows the mixer again.
        model->previousScreenId = 113;
        c.open (false, 0);
        EXPECT_EQ (list->getBounds(), parked (c.parkX, -3000));
        EXPECT_FALSE (list->isVisible());
        EXPECT_EQ (openPages(), "mixer");
        EXPECT_EQ (model->screenId, 113);
    }
}

// Resizing while a list is open, and then resizing back, must not lose the page below. Closing the
// list still shows the mixer.
TEST_F (PageManagement, AListLaidOutAgainStillClosesBackToThePageBelow)
{
    main->openMixer (true);
    main->openPanel (0, true, 133, 0, 1);
    main->setSize (1100, 800);
    main->setSize (1024, 768);

    main->closeCurrentPage();

    EXPECT_EQ (openPages(), "mixer");
    EXPECT_FALSE (main->keyMapList->isVisible());
}

// In program mode (1) the program list lies under the mixer strip and remembers screen 113. In
// mode 2 it stands alone with previous screen 0. Either way, hiding keeps the object and parks it
// at x -3600.
TEST_F (PageManagement, ProgramListLiesUnderTheStripInProgramModeAndParksWhenHidden)
{
    struct Case
    {
        int deviceMode;
        const char* pagesAfter;
        int previousScreen;
    };

    for (const auto& c : {Case{1, "mixer programs", 113}, Case{2, "programs", 0}})
    {
        SCOPED_TRACE (c.deviceMode);
        main->closeCurrentPage();
        model->store.deviceMode = c.deviceMode;
        model->screenId = 0;

        main->openProgramList (true, 5, 3);
        auto* list = main->programList;

        EXPECT_EQ (openPages(), c.pagesAfter);
        EXPECT_EQ (list->getBounds(), juce::Rectangle<int> (0, 152, width(), height() - 152));
        EXPECT_EQ (list->channel, 5);
        EXPECT_EQ (list->getGrid().channel, 5);
        EXPECT_EQ (list->getGrid().getSelectedId(), 3);
        EXPECT_TRUE (list->isAlwaysOnTop());
        EXPECT_EQ (model->screenId, 122);
        EXPECT_EQ (model->previousScreenId, c.previousScreen);

        if (c.deviceMode == 1)
        {
            // The mixer shrinks to an 88-high strip from y 64 to 152, exactly above the list.
            EXPECT_EQ (main->mixer->getBounds(), juce::Rectangle<int> (0, 64, width(), 88));
        }

        main->openProgramList (false, 0, 0);
        EXPECT_EQ (main->programList, list);
        EXPECT_EQ (list->getBounds(), parked (-3600, -3000));
        EXPECT_FALSE (list->isVisible());
    }
}

// Opening the mixer, or even hiding the controllers, parks an open program editor. It saves its
// shown bounds, destroys its arpeggiator editor and shows button 0 again, and screen 115 later
// brings it back on the same channel.
TEST_F (PageManagement, PerformancePagesParkAnOpenProgramEditorAndItsArpeggiatorEditor)
{
    struct Case
    {
        const char* name;
        std::function<void()> open;
    };

    const Case cases[] = {
        {"mixer shown", [&] { main->openMixer (true); }},
        {"controllers hidden", [&] { main->openControllers (false); }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& editor = showProgramEditor (2);
        const auto shownBounds = editor.getBounds();
        // An arpeggiator editor is attached and button 0 hidden by hand, as when the arpeggiator
        // editor is open, so the test can check that parking undoes both.
        editor.arpEditor = new Edit_Arp (model);
        editor.addChildComponent (editor.arpEditor);
        editor.buttons[0]->setVisible (false);

        c.open();

        EXPECT_EQ (editor.arpEditor, nullptr);
        EXPECT_TRUE (editor.buttons[0]->isVisible());
        EXPECT_FALSE (main->programEditorShown);
        EXPECT_FALSE (editor.shown);
        EXPECT_FALSE (editor.isVisible());
        EXPECT_EQ (editor.getBounds(), parked (-4000, -3000));
        EXPECT_EQ (editor.savedBounds, shownBounds);

        main->restoreScreen (115);
        EXPECT_TRUE (main->programEditorShown);
        EXPECT_TRUE (editor.isVisible());
        EXPECT_EQ (editor.channel, 2);
        main->closeCurrentPage();
    }
}

// The setup editor fills the area below the bar and records screen 114. Closing it keeps the
// object, destroys its arp page, saves its bounds, parks it at x -4150 and switches the device to
// mode 2.
TEST_F (PageManagement, SetupEditorShowsBelowTheBarAndClosesIntoMultiMode)
{
    model->store.deviceMode = 1;
    main->openSetupEditor (true, 4);
    auto* editor = main->setupEditor;

    ASSERT_NE (editor, nullptr);
    EXPECT_TRUE (editor->isVisible());
    EXPECT_TRUE (editor->isAlwaysOnTop());
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 64, width(), height() - 64));
    EXPECT_EQ (model->screenId, 114);

    editor->arpPage = std::make_unique<Edit_Arp> (model);
    main->openSetupEditor (false, 0);

    EXPECT_EQ (main->setupEditor, editor);
    EXPECT_EQ (editor->arpPage, nullptr);
    EXPECT_FALSE (editor->isVisible());
    EXPECT_EQ (editor->getBounds(), parked (-4150, -3000));
    EXPECT_EQ (editor->savedBounds, juce::Rectangle<int> (0, 64, width(), height() - 64));
    EXPECT_EQ (model->store.deviceMode, 2);
    EXPECT_EQ (openPages(), "") << "no setup list to go back to";

    // With a setup list the close goes back to it.
    main->openSetupList (true, 0, 1);
    main->openSetupList (false, 0, 0);
    main->openSetupEditor (true, 4);
    main->openSetupEditor (false, 0);
    EXPECT_EQ (openPages(), "setups");
    EXPECT_TRUE (main->setupList->isVisible());
    EXPECT_EQ (main->setupList->getBounds(), juce::Rectangle<int> (0, 64, width(), height() - 64));
    EXPECT_EQ (model->screenId, 123);
}

TEST_F (PageManagement, KeyboardShowsItsChannelAtTheBottomAndHidesThere)
{
    model->keyboardChannel = 10;
    // The keyboard is moved by hand before showing, and again before hiding, so the test can show
    // that both operations put it back at the bottom edge.
    main->keyboard->setTopLeftPosition (0, 100);

    main->openPanel (105, true, 0, 0, 0);
    EXPECT_TRUE (main->keyboard->isVisible());
    EXPECT_EQ (main->keyboard->getBounds(), juce::Rectangle<int> (0, height() - 460, width(), 460));
    // The label holds two spaces between the word and the channel number.
    EXPECT_TRUE (main->keyboard->getChannelLabel().text == "Channel  10");

    main->keyboard->setTopLeftPosition (0, 200);
    main->openKeyboard (false);
    EXPECT_FALSE (main->keyboard->isVisible());
    EXPECT_EQ (main->keyboard->getBounds(), juce::Rectangle<int> (0, height() - 460, width(), 460));
}

// After a resize, shown pages are laid out for the new size. A list below the strip ends 20 pixels
// above the bottom (900 - 172 = 728 high), while the program editor takes the full area below the
// bar.
TEST_F (PageManagement, LayoutPlacesShownPickersAndEditorsForTheNewSize)
{
    main->openKeyMapList (true, 0, 1);
    auto& editor = showProgramEditor (0);
    main->setSize (1200, 900);

    EXPECT_EQ (main->keyMapList->getBounds(), juce::Rectangle<int> (0, 152, 1200, 900 - 172));
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 64, 1200, 900 - 64));

    main->closeCurrentPage();
    main->setViewMode (1);
    main->setSize (1100, 800);
    // The program list shown by view mode 1 gets the same layout: 800 - 172 = 628 high, and its
    // screen stays 122.
    EXPECT_EQ (main->programList->getBounds(), juce::Rectangle<int> (0, 152, 1100, 800 - 172));
    EXPECT_EQ (model->screenId, 122);
}

// With both MIDI devices closed, page changes still work without answers from the device. A
// program request from the mixer moves the list to channel 6, and opening the setup editor sends
// nothing.
TEST_F (PageManagement, PagesChangeWithTheOutputClosedAndNobodyAnswering)
{
    auto& devices = *model->midiDevices;
    devices.closeDevice (false, devices.currentOutput);
    devices.closeDevice (true, devices.currentInput);

    main->handleAppBarCommand (AppBar::programCommand);
    EXPECT_EQ (openPages(), "mixer programs");

    main->mixer->requests.add (makeEventCode (12, 0, 11, 6, 0));
    main->changeListenerCallback (main->mixer);
    EXPECT_EQ (openPages(), "mixer programs");
    EXPECT_EQ (main->programList->channel, 6);

    main->openPanel (114, true, 0, 0, 0);
    EXPECT_EQ (openPages(), "setupEditor");
    EXPECT_TRUE (ports.takeSentBytes().empty());
}
