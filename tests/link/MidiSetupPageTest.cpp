// The MIDI port page on its own: presses, menus, buttons and painting.
#include "link/MIDI_Setup.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    // One listener call, recorded together with which listener received it, so tests can compare
    // both the order and the recipient of the calls.
    struct RecordedAction
    {
        int code, value;
        const void* listener;
        bool operator== (const RecordedAction& other) const
        {
            return code == other.code && value == other.value && listener == other.listener;
        }
    };

    struct ActionLog
    {
        std::vector<RecordedAction> actions;
    };

    // Records with `this` as the listener. Several recorders can share one log, which then shows
    // the order in which they were called.
    struct ActionRecorder : public MIDI_SetupListener
    {
        explicit ActionRecorder (ActionLog& logToUse) : log (logToUse) {}
        void midiSetupAction (int code, int value) override   { log.actions.push_back ({ code, value, this }); }
        ActionLog& log;
    };

    class MidiSetupPageTest : public testing::Test
    {
    protected:
        MidiSetupPageTest()
        {
            page.setBounds (0, 64, 1024, 768);
            // Two inputs and three outputs. Each menu lists NONE first, so a port's item id is its
            // position + 1.
            page.fillPortLists ({ "In A", "In B" }, { "Out A", "Out B", "Out C" });
            page.addListener (&recorder);
        }

        void pressAt (int x, int y)
        {
            page.mouseDown (WidgetTest::mouseAt (page, (float) x, (float) y));
        }

        // Calls the page's click handler with the button's inner button, the same object a real
        // click passes.
        static void press (OrbBut& button)
        {
            button.buttonClicked (button.getInnerButton());
        }

        ScriptedPopupMenu user;
        MIDI_Setup page;
        ActionLog log;
        ActionRecorder recorder { log };
    };
}

TEST_F (MidiSetupPageTest, PressesOpenTheMenuOfTheirRowOnlyInsideTheRows)
{
    struct Case { int x; int y; int code; };   // code 0: no menu
    // The rows span x 235 to 783 inclusive. Input (300) covers y 221 to 259, output (302) covers
    // 311 to 349, and the second input (301) covers 401 to 439. A press one pixel outside any of
    // these opens nothing.
    const Case cases[] {
        { 235, 221, 300 }, { 783, 259, 300 }, { 500, 240, 300 },
        { 234, 240, 0 }, { 784, 240, 0 },
        { 500, 220, 0 }, { 500, 260, 0 },
        { 500, 311, 302 }, { 500, 349, 302 }, { 500, 310, 0 }, { 500, 350, 0 },
        { 500, 401, 301 }, { 500, 420, 301 }, { 500, 439, 301 }, { 500, 440, 0 },
        { 784, 420, 0 },
    };

    // Each menu picks its second item, the first port.
    user.choose = [] (const auto& items) { return items[1].id; };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        log.actions.clear();
        // The count before the press shows whether this particular press opened a menu.
        const int menusBefore = user.menusShown;

        pressAt (c.x, c.y);

        if (c.code == 0)
        {
            EXPECT_EQ (user.menusShown, menusBefore);
            EXPECT_TRUE (log.actions.empty());
        }
        else
        {
            EXPECT_EQ (user.menusShown, menusBefore + 1);
            // The chosen item id 2 is reported as value 1, the first port's position counted from
            // 1, with NONE as 0.
            EXPECT_EQ (log.actions, (std::vector<RecordedAction> { { c.code, 1, &recorder } }));
        }
    }
}

TEST_F (MidiSetupPageTest, MenusListNoneThenThePortsAndReportThePositionChosen)
{
    user.chooseText ("Out C");
    page.showPortMenu (302);

    // NONE plus three outputs makes 4 items. "Out C" has id 4, and that becomes position 3 in both
    // `selectedOutput` and the reported action.
    ASSERT_EQ (user.lastItems.size(), 4u);
    EXPECT_EQ (user.lastItems[0].text, "NONE");
    EXPECT_EQ (user.lastItems[0].id, 1);
    EXPECT_EQ (user.lastItems[3].text, "Out C");
    EXPECT_EQ (user.lastItems[3].id, 4);
    EXPECT_EQ (page.selectedOutput, 3);

    user.chooseText ("NONE");
    page.showPortMenu (300);
    EXPECT_EQ (page.selectedInput, 0);

    user.chooseText ("In B");
    page.showPortMenu (301);
    EXPECT_EQ (page.selectedSecondInput, 2);
    // A choice in the second input's menu leaves the first input's selection unchanged.
    EXPECT_EQ (page.selectedInput, 0);

    EXPECT_EQ (log.actions, (std::vector<RecordedAction> { { 302, 3, &recorder }, { 300, 0, &recorder },
                                                           { 301, 2, &recorder } }));

    // A dismissed menu changes and reports nothing.
    user.choose = [] (const auto&) { return 0; };
    // A `choose` result of 0 stands for a dismissed menu: the selection stays at 3 and no fourth
    // action is logged.
    page.showPortMenu (302);
    EXPECT_EQ (page.selectedOutput, 3);
    EXPECT_EQ (log.actions.size(), 3u);
}

TEST_F (MidiSetupPageTest, ARowWithoutPortsShowsNoMenu)
{
    page.fillPortLists ({}, { "Out A" });
    page.selectedInput = 0;

    // With no input ports, presses in both input rows open no menu, while the output row still
    // does.
    pressAt (500, 240);
    pressAt (500, 420);
    EXPECT_EQ (user.menusShown, 0);

    pressAt (500, 330);
    EXPECT_EQ (user.menusShown, 1);
    EXPECT_TRUE (log.actions.empty());
}

TEST_F (MidiSetupPageTest, ButtonsAreToldApartByPointerAndEveryListenerHearsNewestFirst)
{
    ActionRecorder newer (log);
    page.addListener (&newer);
    // `newer` is added twice yet is heard only once per press, and the most recently added
    // listener is called before `recorder`.
    page.addListener (&newer);

    struct Case { OrbBut* button; int code; };
    const Case cases[] {
        { page.okButton.get(), 203 },
        { page.pollButton.get(), 201 },
        { page.receiveButton.get(), 2012 },
        { page.transmitButton.get(), 2013 },
    };

    for (const auto& c : cases)
    {
        log.actions.clear();
        press (*c.button);
        EXPECT_EQ (log.actions, (std::vector<RecordedAction> { { c.code, 0, &newer }, { c.code, 0, &recorder } }));
    }

    // Receive and transmit share id 999, so each button's action code has to come from which
    // button was pressed, not from its id.
    EXPECT_EQ (page.okButton->getButtonId(), 1111);
    EXPECT_EQ (page.receiveButton->getButtonId(), 999);
    EXPECT_EQ (page.transmitButton->getButtonId(), 999);
    // `newer` is a local object that goes out of scope before the page does, so it is removed
    // here.
    page.removeListener (&newer);
}

TEST_F (MidiSetupPageTest, LampsAndChosenPortsArePainted)
{
    const auto lit = juce::Colour (0xffff0000);
    const auto unlit = juce::Colour (0xff432d24);

    page.inputLamp = true;
    page.outputLamp = false;
    page.selectedInput = 2;
    // Position 7 lies past the three outputs, so the output row is painted without text.
    page.selectedOutput = 7;   // outside the list: the row shows no text

    const auto image = WidgetTest::paint (page);

    // Lamp centres; the input row's lamp at 744, 230, the output row's at 744, 320.
    EXPECT_EQ (image.getPixelAt (760, 238), lit);
    EXPECT_EQ (image.getPixelAt (760, 328), unlit);

    // The rows' text areas: the input row carries text, the output row is bare.
    const juce::Colour rowFill (0xff282626);
    // Each rectangle is the text area of one row. Pixels in the input row that differ from the
    // plain row fill mean text was drawn there.
    EXPECT_FALSE (WidgetTest::allPixelsAre (image, { 244, 222, 200, 36 }, rowFill));
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, { 244, 312, 200, 36 }, rowFill));

    // The hidden second input row is not drawn: only the panel's fill lies there.
    EXPECT_EQ (image.getPixelAt (500, 420), image.getPixelAt (500, 380));

    // Swapping the lamp states checks that each lamp follows its own flag.
    page.inputLamp = false;
    page.outputLamp = true;
    const auto swapped = WidgetTest::paint (page);
    EXPECT_EQ (swapped.getPixelAt (760, 238), unlit);
    EXPECT_EQ (swapped.getPixelAt (760, 328), lit);
}
