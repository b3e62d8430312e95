// The value-entry panel: the list a control's range and display kind give,
// the row and slider it starts on, typed numbers, the step keys, the slider
// mode, closing, and what reaches the control and the instrument.
#include "PickerTestSupport.h"

#include "pickers/i_Control.h"
#include "support/MessageLoop.h"
#include "widgets/OrbResor.h"

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Display kinds for makeControl: plainKind lists bare numbers, while programNameKind makes the
    // list show the fixture bank's named records, as the fill cases expect.
    constexpr int plainKind = 0, programNameKind = 2100;

    class ValueEntryPanelTest : public ModelTest
    {
    protected:
        ValueEntryPanelTest()
        {
            // Only ids 1, 2 and 5 get named records, so a 0..8 program-name range lists 0, 1, 2
            // and 5 and leaves out the unnamed ids between them.
            loadFixtureBank (*model->store.programBank, 138,
                             { { 1, namedProgram ("Piano", 1) }, { 2, namedProgram ("Organ", 4) }, { 5, namedProgram ("Bass", 3) } });
        }

        // Each call replaces the held control and destroys the one before, so every case in a loop
        // starts from a fresh control; the label set here is what the name label must show.
        TesCont& makeControl (int minimum, int maximum, int value, int displayKind = plainKind)
        {
            control = std::make_unique<TesCont> (model.get(), images);
            control->addressA = 1;
            control->channel = 2;
            control->addressB = 4;
            control->addressC = 5;
            control->addressD = 6;
            control->addressE = 7;
            control->groupCode = 13;
            control->fieldCode = 9;
            control->minimum = minimum;
            control->maximum = maximum;
            control->displayKind = displayKind;
            control->label = "Level";
            control->setup (0, 0, 60, 40, 54);
            control->setValue (value);
            return *control;
        }

        void open (int minimum, int maximum, int value, int displayKind = plainKind)
        {
            // The area passed with the control decides where the panel's column sits, as the
            // column test shows for other widths.
            panel.fillFor (&makeControl (minimum, maximum, value, displayKind), { 0, 0, 1024, 768 });
        }

        void keys (std::initializer_list<int> ids)
        {
            // Digits are passed as their own values 0 to 9 and the other keys as the ids aliased
            // below, all in the given order.
            for (int id : ids)
                panel.handleKey (id);
        }

        // Lets the list's change messages reach the panel.
        void deliver() { MessageLoop::pump (30); }

        juce::String entry() const { return panel.getEntryLabel().getText(); }

        OrbResor images;
        std::unique_ptr<TesCont> control;
        // Declared last, so it is destroyed first, while the control it was filled for still
        // exists.
        i_Control panel { model.get() };
    };

    // Short names for the panel's non-digit keys, so key lists read like what a user presses.
    constexpr int minus = i_Control::signKeyId, clear = i_Control::clearKeyId, enter = i_Control::enterKeyId,
                  inc = i_Control::incKeyId, dec = i_Control::decKeyId;
}

TEST_F (ValueEntryPanelTest, FillListsEveryValueWithATextAndStartsOnTheCurrentOne)
{
    // selected is a row index, -1 when no row holds the value; firstValues lists only the leading
    // ids the case checks.
    struct Case { int minimum, maximum, value, kind; juce::Array<int> firstValues; int count, selected, topRow; const char* valueText; };
    // The top row is the selected one unless it sits on the first page (10 gives 0) or would run
    // past the end, where it becomes the count minus 16: value 120 of 128 rows gives 112, and row
    // 40 of 41 gives 25.
    const Case cases[] {
        { 0, 127, 64, plainKind, { 0, 1, 2 }, 128, 64, 64, "64" },
        { 0, 127, 10, plainKind, { 0, 1, 2 }, 128, 10, 0, "10" },
        { 0, 127, 120, plainKind, { 0, 1, 2 }, 128, 120, 112, "120" },
        { -20, 20, 20, plainKind, { -20, -19, -18 }, 41, 40, 25, "20" },
        // Object references list their short form; unnamed records drop out.
        { 0, 8, 5, programNameKind, { 0, 1, 2, 5 }, 4, 3, 0, "5 Bass" },
        { 0, 8, 3, programNameKind, { 0, 1, 2, 5 }, 4, -1, 0, "3" },
        { 5, 3, 5, plainKind, {}, 0, -1, 0, "5" },
    };

    for (const auto& c : cases)
    {
        open (c.minimum, c.maximum, c.value, c.kind);
        auto& list = panel.getList();
        // jmin keeps the comparison inside the list, so the empty 5..3 case compares no ids with
        // its empty expectation.
        const auto shownValues = juce::Array<int> (list.ids.begin(), juce::jmin (list.ids.size(), c.firstValues.size()));
        EXPECT_EQ (shownValues, c.firstValues) << c.minimum << ".." << c.maximum;
        EXPECT_EQ (list.count, c.count);
        EXPECT_EQ (list.getSelected(), c.selected);
        EXPECT_EQ (list.getTopRow(), c.topRow);
        // The slider spans the rows, so an empty list gives a maximum of -1.
        EXPECT_EQ (panel.getSlider().maximum, c.count - 1);
        // With nothing selected the slider rests at 0.
        EXPECT_EQ (panel.getSlider().value, juce::jmax (0, c.selected));
        // Only trailing blanks are ignored, so the text itself must match exactly; for a named
        // value it joins number and name, as in 5 Bass.
        EXPECT_EQ (panel.getValueLabel().getText().trimEnd(), c.valueText);
        EXPECT_EQ (panel.getNameLabel().getText(), "Level");
        EXPECT_TRUE (panel.shown);
        EXPECT_TRUE (panel.isVisible());
    }

    open (0, 8, 1, programNameKind);
    // Row 0 reads NONE although the bank holds no record 0; each name is trimmed before the
    // compare.
    auto names = panel.getList().names;
    names.trim();
    EXPECT_EQ (names, (juce::StringArray { "NONE", "Piano", "Organ", "Bass" }));
}

TEST_F (ValueEntryPanelTest, TypedNumbersFollowTheSignAndTheDigitLimit)
{
    struct Case { std::vector<int> keys; const char* shown; };
    // The entry keeps four digits and drops any further ones, skips a leading zero, shows 0 for a
    // sign alone, and toggles the sign on the number typed so far without counting it as a digit;
    // clear empties it.
    const Case cases[] {
        { { 1, 2, 3, 4, 5 }, "1234" },
        { { 0, 7 }, "7" },
        { { minus }, "0" },
        { { 1, 2, minus }, "-12" },
        { { 1, 2, minus, minus }, "12" },
        { { 1, minus, 2, 3, 4, 5 }, "-1234" },
        { { 1, 2, clear }, "" },
        { { 1, 2, clear, 4 }, "4" },
    };

    open (0, 127, 0);

    for (const auto& c : cases)
    {
        // Clearing first keeps one case's digits out of the next.
        panel.handleKey (clear);
        for (int key : c.keys)
            panel.handleKey (key);

        // The key count tells which case failed.
        EXPECT_EQ (entry(), c.shown) << c.keys.size();
    }
}

TEST_F (ValueEntryPanelTest, EnterSelectsTheTypedValueAndSetsTheControl)
{
    open (-20, 20, 0);
    // Rows count up from -20, so the typed -12 is row 8: -12 minus -20 is 8.
    keys ({ 1, 2, minus, enter });
    // Enter reaches the control by way of the list's change message, so the checks wait for the
    // pump.
    deliver();

    EXPECT_EQ (panel.getList().getSelected(), 8);
    EXPECT_EQ (panel.getSlider().value, 8);
    EXPECT_EQ (entry(), "");
    EXPECT_EQ (control->getValue(), -12);
    EXPECT_EQ (panel.getValueLabel().getText(), "-12");

    // A number no row holds selects nothing but still clears the entry.
    keys ({ 9, 9, enter });
    deliver();
    EXPECT_EQ (panel.getList().getSelected(), 8);
    EXPECT_EQ (entry(), "");

    // An empty entry: nothing at all.
    keys ({ enter });
    deliver();
    EXPECT_EQ (control->getValue(), -12);
}

TEST_F (ValueEntryPanelTest, StepKeysStopAtTheEndsAndCarryTheSlider)
{
    // Range 10..12 gives three rows, and each step expects the control at the minimum plus the
    // selected row.
    open (10, 12, 10);
    auto& list = panel.getList();

    struct Step { int key, selected, value; };
    // Steps at row 0 and at row 2 leave the selection where it is instead of wrapping.
    const Step steps[] { { dec, 0, 10 }, { inc, 1, 11 }, { inc, 2, 12 }, { inc, 2, 12 }, { dec, 1, 11 } };

    for (const auto& step : steps)
    {
        panel.handleKey (step.key);
        deliver();
        EXPECT_EQ (list.getSelected(), step.selected);
        EXPECT_EQ (panel.getSlider().value, step.selected);
        EXPECT_EQ (control->getValue(), step.value);
    }
}

TEST_F (ValueEntryPanelTest, SliderModeSetsAtOnceAndHandsItsRowBackToTheList)
{
    open (0, 127, 64);
    panel.toggleSliderMode();

    EXPECT_TRUE (panel.isSliderMode());
    EXPECT_EQ (panel.getSliderButton().getText(), "LIST");
    EXPECT_TRUE (panel.getSlider().isVisible());
    EXPECT_FALSE (panel.getList().isVisible());

    panel.getSlider().value = 100;
    // Calling the callback directly, with no pump, shows that the slider sets the control at once.
    panel.changeListenerCallback (&panel.getSlider());
    EXPECT_EQ (control->getValue(), 100);
    EXPECT_EQ (panel.getValueLabel().getText(), "100");

    panel.toggleSliderMode();
    EXPECT_EQ (panel.getSliderButton().getText(), "SLIDER");
    // Back in list mode the slider's row becomes both the selection and the top row, and the
    // list's event queue stays empty through the handback.
    EXPECT_EQ (panel.getList().getSelected(), 100);
    EXPECT_EQ (panel.getList().getTopRow(), 100);
    EXPECT_TRUE (panel.getList().events.isEmpty());

    // The mode and a typed number survive a new fill.
    panel.toggleSliderMode();
    keys ({ 4 });
    // The typed 4 is kept even though the new 0..3 range holds no such value.
    open (0, 3, 1);
    EXPECT_TRUE (panel.isSliderMode());
    EXPECT_EQ (entry(), "4");
}

TEST_F (ValueEntryPanelTest, SliderWithoutAValueSetsNothing)
{
    // A 5..3 range gives no rows, so no slider position has a value behind it.
    open (5, 3, 5);
    panel.getSlider().value = 2;
    panel.changeListenerCallback (&panel.getSlider());

    EXPECT_EQ (control->getValue(), 5);
    EXPECT_TRUE (control->events.isEmpty());
}

TEST_F (ValueEntryPanelTest, DoubleTapSetsTheValueClosesAndLaterWordsStillApply)
{
    open (0, 127, 3);
    auto& list = panel.getList();
    // Both events are queued before a single callback: the double-click closes the panel, yet the
    // selection queued after it still sets the control to 9, and the queue ends empty.
    list.events.add (makeEventCode (i_Grid::doubleClickedEvent, 0, 0, 0, 7));
    list.events.add (makeEventCode (i_Grid::selectedEvent, 0, 0, 0, 9));
    panel.changeListenerCallback (&list);

    EXPECT_EQ (control->getValue(), 9);
    EXPECT_FALSE (panel.shown);
    EXPECT_FALSE (panel.isVisible());
    // A closed panel is parked off-screen at -500, -500 in a 50 by 50 box.
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (-500, -500, 50, 50));
    EXPECT_TRUE (list.events.isEmpty());
}

TEST_F (ValueEntryPanelTest, ColumnFollowsTheWidthAndAPressLeftOfItCloses)
{
    struct Case { int width, columnLeft; };
    // The column's left edge is the width minus 280 but never less than 744, so 800 lands where
    // 1024 does.
    const Case cases[] { { 1024, 744 }, { 1200, 920 }, { 800, 744 } };

    for (const auto& c : cases)
    {
        // Refilling also shows the panel again after the previous case's press closed it.
        panel.fillFor (&makeControl (0, 10, 1), { 0, 0, c.width, 768 });
        // w is the column's right edge; every bound below is measured back from it.
        const int w = c.columnLeft + 280;
        EXPECT_EQ (panel.getList().getBounds(), juce::Rectangle<int> (w - 270, 60, 240, 480)) << c.width;
        EXPECT_EQ (panel.getSlider().getBounds(), juce::Rectangle<int> (w - 180, 60, 80, 480));
        EXPECT_EQ (panel.getBackground().getBounds(), juce::Rectangle<int> (w - 272, 14, 248, 730));
        EXPECT_EQ (panel.getSliderButton().getBounds(), juce::Rectangle<int> (w - 96, 558, 60, 25));
        EXPECT_EQ (panel.getKeypadButton (0).getBounds(), juce::Rectangle<int> (w - 250, 550, 40, 40));
        EXPECT_EQ (panel.getKeypadButton (11).getBounds(), juce::Rectangle<int> (w - 154, 694, 40, 40));

        // A press exactly on the column's left edge keeps the panel open; one pixel left of it
        // closes the panel.
        panel.mouseDown (mouseAt (panel, (float) c.columnLeft, 300.0f));
        EXPECT_TRUE (panel.shown);
        panel.mouseDown (mouseAt (panel, (float) c.columnLeft - 1.0f, 300.0f));
        EXPECT_FALSE (panel.shown);
    }
}

TEST_F (ValueEntryPanelTest, ChoicesAreSentWhenThePortIsOpenAndKeptWhenItIsNot)
{
    open (0, 127, 5);
    panel.handleKey (inc);
    deliver();
    EXPECT_EQ (control->getValue(), 6);
    // With the output port closed the control still follows the step, but nothing goes to the
    // instrument.
    EXPECT_TRUE (sent().empty());

    // Once the port is open the next step is sent as well.
    openOutput();
    panel.handleKey (inc);
    deliver();
    EXPECT_EQ (control->getValue(), 7);
    EXPECT_FALSE (sent().empty());
    EXPECT_EQ (panel.getValueLabel().getText(), "7");
}

TEST_F (ValueEntryPanelTest, WithoutAControlNothingHappens)
{
    // A null control leaves the panel with nothing to set: the step key, the pump and the slider
    // callback must touch nothing.
    panel.fillFor (nullptr, { 0, 0, 1024, 768 });
    panel.handleKey (inc);
    deliver();
    panel.changeListenerCallback (&panel.getSlider());

    EXPECT_TRUE (panel.getList().events.isEmpty());
    EXPECT_EQ (panel.getValueLabel().getText(), "");
}
