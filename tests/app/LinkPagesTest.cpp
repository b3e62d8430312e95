// The MIDI port page and the receive and transmit panel as the main component
// opens, drives and closes them, on the fake MIDI system.
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/ShellFixture.h"
#include "link/MIDI_Setup.h"
#include "link/RecTrn.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // The bytes the main component sends each time it asks for the instrument's identity; tests
    // compare the tail of the sent log with them.
    const Bytes identityRequest { 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 };

    // True when bytes finishes with tail, so an empty tail always matches. Example: {1, 2, 3} ends
    // with {2, 3}, which is compared from bytes.end() - 2.
    bool endsWith (const Bytes& bytes, const Bytes& tail)
    {
        // The size check runs first, so the start iterator never points before the beginning of
        // bytes.
        return bytes.size() >= tail.size() && std::equal (tail.begin(), tail.end(), bytes.end() - (long) tail.size());
    }

    class LinkPagesTest : public ShellTest
    {
    protected:
        // Every test starts from a main component with no About panel and an empty log of sent
        // bytes.
        void SetUp() override
        {
            main = makeMainComp();
            main->setSize (1024, 768);
            // Telling the main component that its About panel changed closes the panel at once, so
            // the start-up's timed identity check never runs here.
            main->changeListenerCallback (main->aboutPanel);   // no start-up check
            ASSERT_EQ (main->aboutPanel, nullptr);
            // Lets queued messages run, so whatever construction sent reaches the fake ports
            // before takeSentBytes drops it.
            settle();
            ports.takeSentBytes();
        }

        void TearDown() override
        {
            main.reset();
        }

        // Opens the port page the way the bar's MIDI button does and returns the page the main
        // component now holds.
        MIDI_Setup& openPage()
        {
            main->handleAppBarCommand (AppBar::midiCommand);
            // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
            // functions that return void.
            EXPECT_NE (main->midiSetup, nullptr);
            return *main->midiSetup;
        }

        // Calls the click handler directly with the inner button, so the press acts at once and
        // skips the framework's click path that the OK button takes below.
        static void press (OrbBut& button)
        {
            button.buttonClicked (button.getInnerButton());
        }

        // Counts only the direct children of the main component that the predicate accepts.
        int childrenOfType (const std::function<bool (juce::Component*)>& isOfType)
        {
            int count = 0;
            for (auto* child : main->getChildren())
                count += isOfType (child) ? 1 : 0;
            return count;
        }

        std::unique_ptr<MainComp> main;
    };
}

TEST_F (LinkPagesTest, MidiCommandOpensThePortPageFilledFromThePortList)
{
    auto& page = openPage();

    EXPECT_TRUE (main->midiSetupShown);
    EXPECT_EQ (page.getParentComponent(), main.get());
    EXPECT_TRUE (page.isVisible());
    EXPECT_TRUE (page.isAlwaysOnTop());
    // The page starts at y 64, just below the bar, and stays above the other children.
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 64, 1024, 768));

    EXPECT_EQ (page.statusLabel.getBounds(), juce::Rectangle<int> (214, 130, 600, 40));
    EXPECT_EQ (page.statusLabel.fontSize, 24.0f);
    EXPECT_EQ (page.statusLabel.justification, juce::Justification::centred);

    struct Case { OrbBut* button; juce::Rectangle<int> bounds; bool visible; };
    // Left to right: RECEIVE, TRANSMIT, the hidden poll button, then OK; every button uses the
    // text style.
    const Case cases[] {
        { page.okButton.get(), { 684, 480, 100, 36 }, true },
        { page.pollButton.get(), { 534, 480, 100, 36 }, false },
        { page.receiveButton.get(), { 234, 480, 140, 36 }, true },
        { page.transmitButton.get(), { 394, 480, 140, 36 }, true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->isVisible(), c.visible);
        EXPECT_EQ (c.button->getStyle(), OrbBut::textButtonStyle);
    }

    // NONE always heads both lists, so with the fake system's single port the instrument is item
    // 1, and it is chosen and opened at once.
    EXPECT_EQ (page.inputItems, juce::StringArray ("NONE", "Instrument"));
    EXPECT_EQ (page.outputItems, juce::StringArray ("NONE", "Instrument"));
    EXPECT_EQ (page.selectedInput, 1);
    EXPECT_EQ (page.selectedOutput, 1);
    EXPECT_EQ (page.selectedSecondInput, 0);
    EXPECT_TRUE (page.inputLamp);
    EXPECT_TRUE (page.outputLamp);
    // Opening the page sends a fresh identity request.
    EXPECT_TRUE (endsWith (ports.takeSentBytes(), identityRequest));

    // The request's news reaches the status line.
    EXPECT_EQ (page.statusLabel.text, "------");
    // Nothing in this fixture answers the request, so the placeholder gives way to OFF-LINE.
    settle();
    EXPECT_EQ (page.statusLabel.text, "OFF-LINE");
}

TEST_F (LinkPagesTest, WithoutPortsBothRowsShowNone)
{
    // With both fake ports gone and the device list rebuilt once for each flag value, only NONE is
    // left to select.
    ports.removeInput ("in-1");
    ports.removeOutput ("out-1");
    model->midiDevices->updateDeviceList (true);
    model->midiDevices->updateDeviceList (false);

    auto& page = openPage();
    EXPECT_EQ (page.inputItems, juce::StringArray ("NONE"));
    EXPECT_EQ (page.outputItems, juce::StringArray ("NONE"));
    EXPECT_EQ (page.selectedInput, 0);
    EXPECT_EQ (page.selectedOutput, 0);
    EXPECT_FALSE (page.inputLamp);
    EXPECT_FALSE (page.outputLamp);

    // The request is still made, though no output carries it.
    settle();
    EXPECT_EQ (main->footer->getStatusText(), "OFF-LINE");
}

TEST_F (LinkPagesTest, AShowWhileOpenBuildsNoSecondPage)
{
    auto* first = &openPage();
    // A second show request while the page exists must reuse it.
    main->openMidiSetup (true);

    EXPECT_EQ (main->midiSetup, first);
    // Counting MIDI_Setup children proves that no hidden second page was added beside the first.
    EXPECT_EQ (childrenOfType ([] (juce::Component* c) { return dynamic_cast<MIDI_Setup*> (c) != nullptr; }), 1);
}

TEST_F (LinkPagesTest, ChosenPortsOpenOnTheSystemLightTheLampsAndReachThePortsFile)
{
    ports.addInput ("Second In", "in-2");
    ports.addOutput ("Second Out", "out-2");
    // The scripted menu answers the next popup with the item whose text matches, so a mouseDown on
    // a row picks a port without a real menu.
    ScriptedPopupMenu user;
    auto& page = openPage();

    user.chooseText ("Second Out");
    page.mouseDown (WidgetTest::mouseAt (page, 500.0f, 330.0f));
    // y 330 falls on the output row. Second Out is output 1 on the system but item 2 on the page,
    // because NONE takes item 0.
    EXPECT_EQ (model->midiDevices->currentOutput, 1);
    EXPECT_EQ (ports.outputCounts ("out-2").open, 1);
    EXPECT_EQ (page.selectedOutput, 2);
    EXPECT_TRUE (page.outputLamp);
    EXPECT_TRUE (endsWith (ports.takeSentBytes(), identityRequest));
    // Choosing a port writes the settings file at once.
    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());

    user.chooseText ("NONE");
    // y 240 is the input row; choosing NONE closes the input that was open and puts out its lamp.
    page.mouseDown (WidgetTest::mouseAt (page, 500.0f, 240.0f));
    EXPECT_EQ (ports.inputCounts ("in-1").open, 0);
    EXPECT_EQ (page.selectedInput, 0);
    EXPECT_FALSE (page.inputLamp);

    user.chooseText ("Second In");
    page.mouseDown (WidgetTest::mouseAt (page, 500.0f, 240.0f));
    EXPECT_EQ (ports.inputCounts ("in-2").open, 1);
    EXPECT_TRUE (page.inputLamp);

    const auto image = WidgetTest::paint (page);
    // Once both ports are open, the lamps painted at x 760 on the input and output rows are red.
    EXPECT_EQ (image.getPixelAt (760, 238), juce::Colour (0xffff0000));
    EXPECT_EQ (image.getPixelAt (760, 328), juce::Colour (0xffff0000));

    // OK closes the page and writes the ports file. The click takes the
    // framework's own road, which deletes the button inside its click.
    MidiCntrState::getPortsFile().deleteFile();
    // The ports file was deleted just before, so what is read back after the click can only come
    // from this OK.
    page.okButton->getInnerButton()->triggerClick();
    // The page is removed on a later message, so the test pumps for up to 1000 ms until the
    // pointer clears.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->midiSetup == nullptr; }, 1000));
    EXPECT_FALSE (main->midiSetupShown);
    const auto saved = MidiCntrState::getPortsFile().loadFileAsString();
    EXPECT_TRUE (saved.contains ("Second In")) << saved;
    EXPECT_TRUE (saved.contains ("Second Out")) << saved;
}

TEST_F (LinkPagesTest, OnlyTheInstrumentsReplyReadsOnLine)
{
    // Each case sets the fake instrument's memberLow before a page opens; only 7 yields the
    // ON-LINE text, while 2 yields the name alone.
    struct Case { int memberLow; const char* status; };
    const Case cases[] {
        { 7, "TESSARON V5310/61: ON-LINE" },
        { 2, "TESSARON V5920" },
    };

    // Connects the fake instrument, so identity requests get replies.
    connectInstrument();

    // Replies are dropped in the quiet period after the start-up's mode switch.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return ! model->busy.load(); }, 3000));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.status);
        instrument.memberLow = c.memberLow;
        // Each case opens a fresh page, which sends a new request that the instrument answers with
        // the current memberLow.
        auto& page = openPage();

        ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return page.statusLabel.text == c.status; }, 2000))
            << page.statusLabel.text;
        EXPECT_EQ (main->footer->getStatusText(), c.status);

        // Closing the page lets the next case build a new one.
        main->openMidiSetup (false);
    }
}

TEST_F (LinkPagesTest, ReceiveDataClosesThePageAndOpensTheTransferPanelOnce)
{
    auto& page = openPage();
    // The settings file is deleted first, so the press must write it again.
    MidiCntrState::getSettingsFile().deleteFile();
    press (*page.receiveButton);

    EXPECT_EQ (main->midiSetup, nullptr);
    EXPECT_TRUE (MidiCntrState::getPortsFile().existsAsFile());
    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());

    auto* panel = main->transferDialog;
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (main->transferDialogShown);
    // RECEIVE opens the panel in mode 2012, below the bar like the port page.
    EXPECT_EQ (panel->mode, 2012);
    EXPECT_EQ (panel->getParentComponent(), main.get());
    EXPECT_TRUE (panel->isVisible());
    EXPECT_TRUE (panel->isAlwaysOnTop());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 64, 1024, 768));

    struct Case { int id; juce::Rectangle<int> area; bool visible; };
    const Case cases[] {
        { 1111, { 660, 240, 100, 30 }, true },
        { 999, { 120, 40, 140, 30 }, false },
        { 138, { 120, 90, 140, 30 }, true },
        { 155, { 120, 140, 140, 30 }, true },
        { 156, { 120, 190, 140, 30 }, true },
        { 133, { 120, 240, 140, 30 }, true },
    };

    // The buttons are listed in this order: the first sits at the right (x 660), and the one with
    // id 999 is hidden.
    ASSERT_EQ (panel->buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (panel->buttons[i]->getButtonId(), cases[i].id);
        EXPECT_EQ (panel->buttons[i]->getBounds(), cases[i].area);
        EXPECT_EQ (panel->buttons[i]->isVisible(), cases[i].visible);
    }

    // No second panel; the bar does nothing while it is open.
    main->openTransferDialog (true, 2013);
    // The mode also stays 2012, so the second request with 2013 changed nothing.
    EXPECT_EQ (main->transferDialog, panel);
    EXPECT_EQ (panel->mode, 2012);
    main->handleAppBarCommand (AppBar::midiCommand);
    // The MIDI command builds no port page while the panel is open.
    EXPECT_EQ (main->midiSetup, nullptr);

    // EXIT closes it through the main component.
    press (*panel->exitButton);
    // The panel is removed on a later message, so the test pumps until the pointer clears.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->transferDialog == nullptr; }, 1000));
    EXPECT_FALSE (main->transferDialogShown);

    // With the panel gone, the same command opens the port page again.
    main->handleAppBarCommand (AppBar::midiCommand);
    EXPECT_NE (main->midiSetup, nullptr);
}
