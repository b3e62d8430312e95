// The program page: which controls each kind of program gets and where, the
// 50 ms refresh after a program change, and what a moved control stores,
// sends and shows.
#include "PickerTestSupport.h"

#include "app/ZephynAudioProcessor.h"
#include "pickers/PrgSelClass.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/EmbeddedImages.h"

using namespace WidgetTest;

namespace
{
    constexpr int channel = 3;

    // Controller rows begin at 256 with 128 per channel, so controller 7 on channel 3 is row 647;
    // channel rows take 16 per channel, so parameter 9 is row 57.
    int controllerRow (int controller) { return 256 + 128 * channel + controller; }
    int channelRow (int parameter)     { return channel * 16 + parameter; }

    class ProgramPage : public ::testing::Test
    {
    protected:
        ProgramPage()
        {
            ports.addInput ("Instrument", "in-1");
            ports.addOutput ("Instrument", "out-1");
            processor = std::make_unique<ZephynAudioProcessor> (ports);
            model = &processor->model;
            model->midiDevices->updateDeviceList (false);
            model->selectPort (0, 0);
            // Record 2, with the extra true flag, is the one later shown with the organ layout.
            loadFixtureBank (*model->store.programBank, 138, { { 1, PickerTest::namedProgram ("Strings", 5) }, { 2, PickerTest::namedProgram ("Drawbars", 4, 0, true) } });

            page = std::make_unique<PrgSelClass> (processor.get());
            page->channel = channel;
            page->pageWidth = 1024;
            page->setBounds (0, 152, 1024, 616);
            ports.clearSent();
        }

        // Controllers assigned to the page's channel, list by list:
        // the program's own, then its insert, AUX 1 and AUX 2 chains.
        void assign (std::initializer_list<std::vector<int>> lists)
        {
            // Per list, the count goes at byte channel of its counts block and the entries at
            // channel * 128 onward; list order selects program, insert, AUX 1 and AUX 2 in turn.
            juce::MemoryBlock* counts[] = { &model->programControllerCounts, &model->insertControllerCounts,
                                            &model->aux1ControllerCounts, &model->aux2ControllerCounts };
            juce::MemoryBlock* entries[] = { &model->programControllers, &model->insertControllers,
                                             &model->aux1Controllers, &model->aux2Controllers };
            int kind = 0;
            for (const auto& list : lists)
            {
                setByte (*counts[kind], channel, (int) list.size());
                for (size_t i = 0; i < list.size(); ++i)
                    setByte (*entries[kind], channel * 128 + (int) i, list[i]);
                ++kind;
            }
        }

        // The row bound to each control in use, in control order, which shows both which rows are
        // bound and in what order.
        std::vector<int> rowsInUse() const
        {
            std::vector<int> rows;
            for (int i = 0; i < page->controlsInUse; ++i)
                rows.push_back (page->getControl (i).parameterNumber);
            return rows;
        }

        TempHome home;
        FakeMidiPortLayer ports;
        std::unique_ptr<ZephynAudioProcessor> processor;
        MidiCntrState* model = nullptr;
        std::unique_ptr<PrgSelClass> page;
    };

    std::vector<int> ascending (int from, int count)
    {
        std::vector<int> values;
        for (int i = 0; i < count; ++i)
            values.push_back (from + i);
        return values;
    }
}

TEST_F (ProgramPage, StandardLayoutBindsTheFixedControlsThenControllersByListOrder)
{
    // Seven channel rows are always bound first, in this order, ahead of any controller.
    const std::vector<int> fixed { channelRow (10), channelRow (9), channelRow (0), channelRow (3),
                                   channelRow (4), channelRow (6), channelRow (7) };
    auto with = [&] (std::vector<int> controllers)
    {
        auto rows = fixed;
        for (int c : controllers)
            rows.push_back (controllerRow (c));
        return rows;
    };

    // fortyThree is 1 to 43 without 32 plus 44, which is 43 controllers; fortyFour is 1 to 44
    // without 32 plus 45, which is 44.
    auto fortyThree = ascending (1, 43);
    auto fortyFour = ascending (1, 44);
    fortyThree.erase (std::find (fortyThree.begin(), fortyThree.end(), 32));
    fortyThree.push_back (44);
    fortyFour.erase (std::find (fortyFour.begin(), fortyFour.end(), 32));
    fortyFour.push_back (45);

    struct Case { const char* name; std::initializer_list<std::vector<int>> lists; std::vector<int> rows; };
    // "list order" shows the lists are taken program, insert, AUX 1 then AUX 2; seven fixed rows
    // plus 43 controllers fill the page, so a 44th is dropped; -5 lies outside 0 to 127 and is
    // skipped.
    const Case cases[] = {
        { "none", { {}, {}, {}, {} }, fixed },
        { "list order", { { 7 }, { 5 }, { 11 }, { 74 } }, with ({ 7, 5, 11, 74 }) },
        { "full", { fortyThree, {}, {}, {} }, with (fortyThree) },
        { "one too many", { fortyFour, {}, {}, {} }, with (std::vector<int> (fortyFour.begin(), fortyFour.begin() + 43)) },
        { "outside 0-127", { { -5, 7 }, {}, {}, {} }, with ({ 7 }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        assign (c.lists);
        page->showProgram (channel, 1);
        EXPECT_EQ (page->viewKind, 5);
        EXPECT_EQ (rowsInUse(), c.rows);
        // The first control after those in use must be hidden, checked only when the page has one
        // left.
        if (page->controlsInUse < PrgSelClass::controlCount)
        {
            EXPECT_FALSE (page->getControl (page->controlsInUse).isVisible());
        }
    }

    // The insert, AUX 1 and AUX 2 boxes are controls 2, 3 and 5, which hold channel rows 0, 3 and
    // 6.
    EXPECT_EQ (page->fxSlotControls, (std::array<int, 3> { { 2, 3, 5 } }));
    // Cells of 88 x 80 run eleven to a row, with rows 90 apart from (10, 230): area 17 is eleventh
    // at x 10 + 10 × 88 = 890, area 18 wraps to (10, 320), and area 49 is column 9 of the fourth
    // row at (802, 500).
    EXPECT_EQ (page->getControlArea (17), juce::Rectangle<int> (890, 230, 88, 80));
    EXPECT_EQ (page->getControlArea (18), juce::Rectangle<int> (10, 320, 88, 80));
    EXPECT_EQ (page->getControlArea (49), juce::Rectangle<int> (802, 500, 88, 80));
}

TEST_F (ProgramPage, ASwitchControllerIsFiftyHighAndTheCellBelowStays)
{
    // Controller 64 takes control 7 and is only 50 high; controller 7 then takes control 8 in the
    // next cell at full 80 height.
    assign ({ { 64, 7 }, {}, {}, {} });
    page->showProgram (channel, 1);

    EXPECT_EQ (page->getControl (7).getBounds(), juce::Rectangle<int> (10, 230, 88, 50));
    EXPECT_EQ (page->getControl (8).getBounds(), juce::Rectangle<int> (98, 230, 88, 80));
}

TEST_F (ProgramPage, OrganLayoutShowsDrawbarsAndSwitchesAndSkipsTheirControllers)
{
    // Of the assigned 12, 80 and 7, only 7 gets an ordinary control, 25; the organ page binds 26
    // controls, and the first switch is control 16.
    assign ({ { 12, 80, 7 }, {}, {}, {} });
    page->showProgram (channel, 2);

    EXPECT_EQ (page->viewKind, PrgSelClass::organViewKind);
    EXPECT_EQ (page->controlsInUse, 26);
    EXPECT_EQ (page->firstOrganSwitch, 16);
    EXPECT_EQ (page->fxSlotControls, (std::array<int, 3> { { 2, 3, 4 } }));

    struct Case { int index; int row; int eventChannel; juce::Rectangle<int> bounds; };
    // Drawbars 7 to 15 use controlParameterRows on this channel, placed 66 apart from x 360 to
    // 888; switches 16 to 24 report channel 0 and span x 350 to 878.
    const Case cases[] = {
        { 7, model->controlParameterRows[0] + 128 * channel, channel, { 360, 212, 35, 178 } },
        { 15, model->controlParameterRows[8] + 128 * channel, channel, { 888, 212, 35, 178 } },
        { 16, controllerRow (80), 0, { 350, 130, 52, 34 } },
        { 24, controllerRow (90), 0, { 878, 130, 52, 34 } },
        { 25, controllerRow (7), channel, { 372, 36, 74, 80 } },
    };

    for (const auto& c : cases)
    {
        const auto& control = page->getControl (c.index);
        EXPECT_EQ (control.parameterNumber, c.row) << c.index;
        EXPECT_EQ (control.channel, c.eventChannel) << c.index;
        EXPECT_EQ (control.getBounds(), c.bounds) << c.index;
    }

    EXPECT_EQ (page->getControlArea (31), juce::Rectangle<int> (312, 416, 74, 80));
    EXPECT_EQ (page->getControlArea (38), juce::Rectangle<int> (312, 502, 74, 80));

    // Back to a standard program: the same controls are rebound.
    page->showProgram (channel, 1);
    // The standard layout binds the seven fixed rows plus the three assigned controllers 12, 80
    // and 7, which makes 10, and control 16 is hidden again.
    EXPECT_EQ (page->controlsInUse, 10);
    EXPECT_FALSE (page->getControl (16).isVisible());
}

TEST_F (ProgramPage, BackgroundsAreCutFromTheirPanelPictures)
{
    // Marks the page as shown so that painting draws its backgrounds.
    page->shown = true;
    // somePixel holds when not every pixel fails the predicate, which means at least one pixel
    // matches.
    const auto somePixel = [] (const juce::Image& shot, juce::Rectangle<int> area, auto&& predicate)
    { return ! everyPixel (shot, area, [&] (juce::Colour c) { return ! predicate (c); }); };
    const auto isNot = [] (juce::Colour fill) { return [fill] (juce::Colour c) { return ! near (c, fill, 8); }; };

    // Standard: a plain page with the panel's divider band across it under the display.
    page->showProgram (channel, 1);
    auto shot = paint (*page);
    const juce::Colour standardFill (0xff413e3d);
    // The band just under the display differs from the plain fill at the left, middle and right,
    // while the rows below it and the top-right corner are plain fill.
    for (int x : { 2, 500, 1020 })
        EXPECT_TRUE (somePixel (shot, { x, 198, 1, 20 }, isNot (standardFill))) << x;
    EXPECT_TRUE (allPixelsAre (shot, { 0, 219, 1024, 8 }, standardFill));
    EXPECT_TRUE (allPixelsAre (shot, { 800, 0, 224, 8 }, standardFill));

    // Organ: the cheek, then the whole panel beside it, both 12 pixels down; a wider
    // page carries the panel's top rail on to its right edge.
    page->pageWidth = 1200;
    page->setSize (1200, 616);
    page->showProgram (channel, 2);
    shot = paint (*page);
    const auto organ = getEmbeddedImage ("organ_panel.png");
    const juce::Colour organFill (0xff131313);
    EXPECT_TRUE (allPixelsAre (shot, { 0, 0, 1200, 10 }, organFill));
    EXPECT_TRUE (sameArea (shot, { 0, 12, 10, 180 }, organ, { 0, 0 }));       // beside the display
    EXPECT_TRUE (sameArea (shot, { 292, 12, 60, 110 }, organ, { 192, 0 }));
    EXPECT_TRUE (everyPixel (shot, { 1080, 12, 120, 16 }, isNot (organFill)));
    EXPECT_TRUE (allPixelsAre (shot, { 1080, 240, 120, 8 }, organFill));

    // Footages under the drawbars and the two brackets between switches and drawbars, in blue.
    const auto blue = [] (juce::Colour c) { return c.getBlue() > 80 && c.getBlue() > c.getRed() + 40; };
    // Footage labels sit 66 apart from 358, under each drawbar, and the strip just below them has
    // no blue.
    const int footageX[] = { 358, 424, 490, 556, 622, 688, 754, 820, 886 };
    for (int x : footageX)
        EXPECT_TRUE (somePixel (shot, { x, 390, 35, 12 }, blue)) << x;
    EXPECT_FALSE (somePixel (shot, { 358, 404, 600, 10 }, blue));

    for (int postX : { 442, 574, 640, 838 })   // centres of switches 2, 4, 5 and 8
        EXPECT_TRUE (somePixel (shot, { postX - 1, 187, 2, 8 }, blue)) << postX;
    EXPECT_TRUE (somePixel (shot, { 460, 188, 95, 12 }, blue));    // "Chorus / Vibrato"
    EXPECT_TRUE (somePixel (shot, { 690, 188, 100, 12 }, blue));   // "Percussion"
    // The strip above the brackets has no blue.
    EXPECT_FALSE (somePixel (shot, { 300, 170, 800, 10 }, blue));
}

TEST_F (ProgramPage, ShowsOnlyItsOwnChannelAndFillsValueTexts)
{
    // Parameter 10 is set to -10; showing channel 4, not the page's channel 3, binds no controls.
    model->parameterTable.setValue (channelRow (10), -10);
    page->showProgram (channel + 1, 2);
    EXPECT_EQ (page->controlsInUse, 0);

    page->showProgram (channel, 1);
    // Control 0 holds channel row 10, the first fixed row, so it shows -10 along with a value
    // text.
    EXPECT_EQ (page->getControl (0).getValue(), -10);
    EXPECT_FALSE (page->getControl (0).getValueText().isEmpty());
    EXPECT_EQ (page->getDisplay().getPosition(), juce::Point<int> (10, 10));
    EXPECT_EQ (page->program, 1);
}

TEST_F (ProgramPage, AProgramChangeRefreshesTheViewOnceAfterFiftyMilliseconds)
{
    page->showProgram (channel, 1);
    const int programRow = channelRow (11);

    // Adding 16 gives channel 4's program row, so it schedules no refresh.
    page->updateParameter (programRow + 16, 2);   // another channel's program
    EXPECT_FALSE (page->refreshPending);

    // Two changes on the page's own channel leave a single refresh pending, and the view stays
    // standard until it runs; it then shows program 2, the last value, in the organ layout.
    page->updateParameter (programRow, 1);
    page->updateParameter (programRow, 2);
    EXPECT_TRUE (page->refreshPending);
    EXPECT_EQ (page->viewKind, 5);

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return ! page->refreshPending; }));
    EXPECT_EQ (page->viewKind, PrgSelClass::organViewKind);
    EXPECT_EQ (page->program, 2);
}

TEST_F (ProgramPage, AMovedControlIsStoredShownAndSent)
{
    page->showProgram (channel, 1);
    // Control 1 holds channel row 9, the row every case below writes to.
    auto& pan = page->getControl (1);
    const auto word = [&] (int type, int row, int eventChannel, int value)
    { return makeEventCode (type, row, 0, eventChannel, value); };

    ScriptedPopupMenu menu;
    struct Case { const char* name; EventCode event; int menuPick; bool sends; int shown; };
    // The cases run in order on one control: turning it stores, sends and shows 20; picking the
    // third menu item stores -62, with items from -64 upward; a dismissed menu, events on the
    // insert slot row, type 5 and row 60000 each change and send nothing.
    const Case cases[] = {
        { "knob turned", word (1, channelRow (9), channel, 20), 0, true, 20 },
        { "value menu picked", word (4, channelRow (9), channel, 0), 3, true, -62 },   // the third of -64 ... 64
        { "value menu dismissed", word (4, channelRow (9), channel, 0), 0, false, -62 },
        { "insert slot turned", word (1, channelRow (0), channel, 5), 0, false, -62 },
        { "insert slot clicked", word (4, channelRow (0), channel, 0), 2, false, -62 },
        { "wheel on an unknown type", word (5, channelRow (9), channel, 9), 0, false, -62 },
        { "row outside the table", word (1, 60000, channel, 9), 0, false, -62 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        int menus = 0;
        // Counts the menus opened and returns the id of the 1-based item menuPick, or 0 to dismiss
        // the menu.
        menu.choose = [&] (const std::vector<ScriptedPopupMenu::Item>& items)
        { ++menus; return c.menuPick > 0 && c.menuPick <= (int) items.size() ? items[(size_t) c.menuPick - 1].id : 0; };
        ports.clearSent();

        page->controlChanged (&pan, c.event);

        EXPECT_EQ (! ports.sentMessages().empty(), c.sends);
        EXPECT_EQ (pan.getValue(), c.shown);
        EXPECT_EQ (model->parameterTable.value[channelRow (9)], c.shown);
        // A menu is expected only for a type 4 word, read from bits 48 and up, whose row, bits 32
        // to 47, is channel row 9.
        EXPECT_EQ (menus > 0, (c.event >> 48) == 4 && ((c.event >> 32) & 0xffff) == (EventCode) channelRow (9));
    }
}

TEST_F (ProgramPage, HoverNamesTheParameterAndAnotherChannelsEventStillSends)
{
    assign ({ { 7 }, {}, {}, {} });
    page->showProgram (channel, 1);
    auto& knob = page->getControl (7);

    // Hovering the knob shows its controller row's name and leaving clears it; hovering control 0
    // shows nothing.
    knob.mouseEnter (mouseAt (knob, 5, 5));
    EXPECT_EQ (page->getNameLabel().text, model->getParameterName (controllerRow (7)));
    knob.mouseExit (mouseAt (knob, 5, 5));
    EXPECT_TRUE (page->getNameLabel().text.isEmpty());

    page->getControl (0).mouseEnter (mouseAt (page->getControl (0), 5, 5));
    EXPECT_TRUE (page->getNameLabel().text.isEmpty());

    // An organ switch reports channel 0: stored and sent, the page's texts untouched.
    page->controlChanged (&knob, makeEventCode (6, controllerRow (7), 0, 0, 100));
    EXPECT_EQ (model->parameterTable.value[controllerRow (7)], 100);
    EXPECT_FALSE (ports.sentMessages().empty());
    // The event was stored and sent, but the knob on the page does not take the value.
    EXPECT_NE (knob.getValue(), 100);
}
