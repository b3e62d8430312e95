// The virtual parameter table: its cell texts, clicks and scrolling, entry
// editing into the edit buffer, and EXIT.
#include "app/ShellFixture.h"
#include "fixtures/FxChainBuilder.h"
#include "model/ModelFixture.h"
#include "model/RawBytes.h"
#include "model/ProgramEntryTable.h"
#include "program_editor/VinfoPclass.h"
#include "program_editor/vptGrid.h"
#include "pickers/PrgSelClass.h"
#include "support/MessageLoop.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"

using fixtures::ProgramShape;

namespace
{
    // The page, the edit buffer and the parameter-table rows here all use channel 2.
    constexpr int channel = 2;
    // This is the chain bank slot that load fills and assigns as aux 1. Its control 0x21 names row
    // 1 'Reverb Time' under 'Aux 1'.
    constexpr int aux1Chain = 7;

    class VirtualParameterTableTest : public ShellTest
    {
    protected:
        // grid is borrowed from the page and is valid only while page lives.
        VirtualParameterTableTest()
        {
            page = std::make_unique<VinfoPclass> (model);
            page->showForChannel (channel, 1024, 768);
            grid = page->grid;
        }

        ~VirtualParameterTableTest() override { page = nullptr; }

        // Five entries: program and AUX 1 controls, the sub-system and
        // controller edges; two named records.
        static ProgramShape tableShape()
        {
            ProgramShape shape;
            shape.layerCount = 2;
            shape.controls = {{5, 3, "Brightness"}, {64, 0xffff, "Sustain"}};
            // The cells read each 4-byte record as byte 1 the id, byte 2 the value and byte 3 the
            // controller. Row 1's value 0xff shows as '---', and row 2's controller 0xff shows as
            // 'NONE' and '# -1'.
            shape.entries = {
                {1, 5, 10, 1}, {2, 0x21, 0xff, 7}, {13, 6, 0, 0xff}, {12, 64, 127, 127}, {0, 9, 3, 9},
            };
            return shape;
        }

        // Fills chain slot aux1Chain, writes the built program into the edit buffer, and only then
        // applies the channel's program values. The returned result gives callers tableStart.
        fixtures::BuiltProgram load (const ProgramShape& shape)
        {
            fixtures::FxChainShape chain;
            chain.entries = {{0x0101, 1}};
            chain.controls = {{0x21, 0, "Reverb Time"}};
            loadFixtureBank (*model->store.fxChainBank, 156, {{aux1Chain, fixtures::buildFxChain (chain).bytes}});

            auto built = fixtures::buildProgram (shape);
            edit().setData (built.bytes);
            model->applyChannelProgramValues (channel, 0, aux1Chain, 0);
            return built;
        }

        ObjProgramEditClass& edit() { return *model->store.programEdits[channel]; }

        // Coordinates are grid-local. Rows are 36 pixels tall, so y = 36 * row + 5 lands inside a
        // row.
        void click (int x, int y) { grid->mouseDown (WidgetTest::mouseAt (*grid, (float) x, (float) y)); }

        // Copies and then clears the grid's words, so each check sees only the words from the
        // latest click.
        juce::Array<EventCode> takeGridWords()
        {
            auto words = grid->events;
            grid->events.clearQuick();
            return words;
        }

        std::unique_ptr<VinfoPclass> page;
        vptGrid* grid = nullptr;
    };
} // namespace

TEST_F (VirtualParameterTableTest, CellTextsFollowTheProgramsEntries)
{
    load (tableShape());

    // An id past the signed byte range stands in for controllers of 127 and up.
    edit().vptData->entryControlIds.set (4, 200);
    // These are set in vptData after load, bypassing the program bytes. Controller 127 with id 200
    // shows 'CC# 200' and '# 200'.
    edit().vptData->entryControllers.set (4, 127);

    const juce::StringArray rows[] = {
        {"5", "Brightness", "Synth", "MOD WHEEL", "# 1", "10"},
        {"33", "Reverb Time", "Aux 1", "CONTROLLER #7", "# 7", "---"},
        {"6", "", "", "NONE", "# -1", "0"},
        {"64", "Sustain", "Layer Insert 8", "SW.PEDAL 1a", "# 64", "127"}, // 127 names the id
        {"200", "", "Global", "CC# 200", "# 200", "3"},
    };

    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ (grid->cellText (channel, r, c), rows[r][c]) << "row " << r << " column " << c;

    // Rows 5 and 38 lie past the entries and -1 before them, while columns 6 and -1 lie outside
    // the six. All of them read empty, as does channel 16.
    for (const auto& [r, c] : {std::pair{5, 0}, {38, 5}, {-1, 0}, {0, 6}, {0, -1}})
        EXPECT_EQ (grid->cellText (channel, r, c), "") << "row " << r << " column " << c;

    EXPECT_EQ (grid->cellText (16, 0, 0), "");
}

TEST_F (VirtualParameterTableTest, TooFewEntriesReadAsNone)
{
    auto shape = tableShape();
    shape.entries.resize (3);
    load (shape);

    // Three entries make a 12-byte block, which gives no rows at all.
    EXPECT_EQ (grid->rowCount(), 0);
    EXPECT_EQ (grid->cellText (channel, 0, 0), "");
}

TEST_F (VirtualParameterTableTest, PressesSelectAndAskForEntryOnlyWhereTheyMay)
{
    load (tableShape()); // five rows, two named records

    struct Case
    {
        int x, y;
        int row, column;
        bool asks;
    };

    // x values 20, 100, 400, 500, 670 and 720 hit columns 0 to 5, and y falls in 36-pixel rows.
    // Only values, controllers and names below the two records ask for entry. y 5000 clamps to row
    // 38, the last of 39 rows.
    const Case cases[] = {
        {720, 40, 1, 5, true},   // entry value
        {670, 10, 0, 4, true},   // controller number
        {100, 40, 1, 1, true},   // a name below the record count
        {100, 110, 3, 1, false}, // a name past it
        {20, 10, 0, 0, false},     {400, 10, 0, 2, false},
        {500, 10, 0, 3, false},    {720, 36 * 6 + 5, 6, 5, false}, // a row without content
        {720, 5000, 38, 5, false},                                 // clamped to the last row
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + "," + juce::String (c.y));
        click (c.x, c.y);

        EXPECT_TRUE (grid->pressed);
        EXPECT_EQ (grid->selectedRow, c.row);
        EXPECT_EQ (grid->selectedColumn, c.column);
        EXPECT_EQ (takeGridWords(),
                   c.asks ? juce::Array<EventCode> ({vptGrid::entryRequestWord}) : juce::Array<EventCode>());
    }

    // Outside the rows' width nothing is selected.
    for (int x : {0, vptGrid::contentWidth})
    {
        grid->selectedRow = 4;
        click (x, 10);
        EXPECT_FALSE (grid->pressed);
        EXPECT_EQ (grid->selectedRow, 4);
        EXPECT_TRUE (takeGridWords().isEmpty());
    }
}

TEST_F (VirtualParameterTableTest, EditedEntriesGoIntoTheBufferAndTheirRows)
{
    const auto built = load (tableShape());
    // Row r's byte sits past 4 bytes at the table start, at 4 bytes per row, so row 3's controller
    // byte is at tableStart + 19.
    const auto entry = [&built] (int r, int byte) { return built.tableStart + 4 + 4 * r + byte; };

    struct Case
    {
        int x, row;
        const char* label;
        int minimum, start, group, newValue, byte, column;
        const char* shown;
    };

    // Row 3's controller byte 127 names the id, so MIDI CC opens at 64. Setting 11 writes byte 3
    // and shows '# 11'.
    const Case cases[] = {
        {720, 0, "Entry Value", -1, 10, 1, 42, 2, 5, "42"}, // the entry opens at the cell's value
        {670, 3, "MIDI CC", 1, 64, 2, 11, 3, 4, "# 11"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        click (c.x, 36 * c.row + 5);
        // The entry control and the owner's word are read only after the message loop has run.
        MessageLoop::pump (30);

        auto& control = *page->entryControl;
        EXPECT_EQ (control.label, c.label);
        EXPECT_EQ (control.getMinimum(), c.minimum);
        EXPECT_EQ (control.getMaximum(), 127);
        EXPECT_EQ (control.getValue(), c.start);
        EXPECT_EQ (control.groupCode, c.group);
        EXPECT_EQ ((int) control.fieldCode, 2);
        EXPECT_EQ (control.displayKind, 783);
        EXPECT_EQ (control.addressD, c.row);
        EXPECT_EQ (control.channel, channel);

        // The control's request reaches the owner.
        ASSERT_EQ (page->events.size(), 1);
        EXPECT_EQ ((int) (page->events[0] >> 48), 19);
        page->events.clearQuick();

        // Drained so that the check below sees only the bytes from the new value.
        ports.takeSentBytes();
        control.setValueAndNotify (c.newValue, true, true);
        MessageLoop::pump (30);

        EXPECT_EQ (RawBytes::u8 (edit().data, entry (c.row, c.byte)), c.newValue);
        EXPECT_EQ (grid->cellText (channel, c.row, c.column), c.shown);
        EXPECT_FALSE (ports.takeSentBytes().empty()) << "the control sends the value itself";
    }
}

TEST_F (VirtualParameterTableTest, EntryWritesStayInsideTheBlock)
{
    struct Case
    {
        const char* what;
        int entries, row, cutAt; // cutAt: keep the data up to the table start plus this, -1 all
        bool written;
    };

    // Four entries make a 16-byte block in which row 3 is writable. A cut at 4 + 4 * 3 + 2 = 18
    // ends just before row 3's value byte, and a cut at 0 leaves no block.
    const Case cases[] = {
        {"block of exactly 16 bytes", 4, 3, -1, true},
        {"row past the block", 4, 4, -1, false},
        {"negative row", 4, -1, -1, false},
        {"block of 12 bytes", 3, 0, -1, false},
        {"data ends in the block", 4, 3, 4 + 4 * 3 + 2, false},
        {"no block at all", 4, 0, 0, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto shape = tableShape();
        shape.entries.resize ((size_t) c.entries);
        auto built = fixtures::buildProgram (shape);

        if (c.cutAt >= 0)
            built.bytes.setSize ((size_t) (built.tableStart + c.cutAt));

        edit().setData (built.bytes);
        const auto before = edit().data;

        EXPECT_EQ (ProgramEntryTable::writeEntryByte (edit(), c.row, ProgramEntryTable::valueByte, 99), c.written);

        if (c.written)
        {
            EXPECT_EQ (RawBytes::u8 (edit().data, built.tableStart + 4 + 4 * c.row + 2), 99);
        }
        else
        {
            // A refused write leaves the buffer unchanged, byte for byte.
            EXPECT_EQ (edit().data, before);
        }
    }
}

TEST_F (VirtualParameterTableTest, ScrollingKeepsTheFirstRowInRange)
{
    // 15 of the 39 rows are shown, so the first row ranges over 0 to 24.
    ASSERT_EQ (grid->visibleRows(), 15);
    auto& bar = *page->scrollBar;
    const auto moveBar = [this, &bar] (int position)
    {
        bar.value = position;
        // Sets the bar's value and calls the page's listener by hand, then reads the first row the
        // page chose.
        page->changeListenerCallback (&bar);
        return grid->firstRow;
    };

    EXPECT_EQ (moveBar (600), 24) << "the bar's end shows the last rows";
    EXPECT_EQ (moveBar (43), 0);
    EXPECT_EQ (moveBar (0), 0);

    // The wheel and drags past the edges move by one row within the same range.
    for (int i = 0; i < 30; ++i)
        WidgetTest::wheel (*grid, -1.0f);

    // Thirty steps down stop at 24, and one step up gives 23.
    EXPECT_EQ (grid->firstRow, 24);
    WidgetTest::wheel (*grid, 1.0f);
    EXPECT_EQ (grid->firstRow, 23);

    click (100, 10);
    // Dragging above the top scrolls up one row, to 22. Dragging below the bottom at 24 stays put.
    grid->mouseDrag (WidgetTest::mouseAt (*grid, 100, -5));
    EXPECT_EQ (grid->firstRow, 22);
    grid->firstRow = 24;
    grid->mouseDrag (WidgetTest::mouseAt (*grid, 100, 600));
    EXPECT_EQ (grid->firstRow, 24);

    // A grid that shows every row has nothing to scroll.
    grid->setSize (774, 36 * 40);
    grid->firstRow = 0;
    EXPECT_EQ (moveBar (600), 0);
    WidgetTest::wheel (*grid, -1.0f);
    EXPECT_EQ (grid->firstRow, 0);
}

// Program 0 is posted as 1, while 512 goes through unchanged.
TEST_F (VirtualParameterTableTest, ExitPostsTheCloseWordWithTheProgram)
{
    for (const auto& [program, expected] : {std::pair{0, 1}, {512, 512}})
    {
        model->parameterTable.setValue (ParameterTable::channelParameterRow (channel, 11), program);
        page->buttonClicked (page->buttons[VinfoPclass::exitPosition], VinfoPclass::exitId);

        // The word carries 13 from bit 48, 11 from bit 20, the channel from bit 16, and the
        // program in the low bits.
        const auto word =
            ((EventCode) 13 << 48) + ((EventCode) 11 << 20) + ((EventCode) channel << 16) + (EventCode) expected;
        EXPECT_EQ (page->events, juce::Array<EventCode> ({word}));
        page->events.clearQuick();
    }
}

TEST_F (VirtualParameterTableTest, BackgroundDrawnIntoThePagesBackdropLooksAsTheGridDrawingItself)
{
    load (tableShape());
    grid->selectedRow = 1;

    // A second page on the same model draws the grid background itself. With the same selected
    // row, its painting must match exactly.
    VinfoPclass selfDrawn (model);
    selfDrawn.grid->setBackgroundDrawnByOwner (false);
    selfDrawn.showForChannel (channel, 1024, 768);
    selfDrawn.grid->selectedRow = 1;

    const auto expected = WidgetTest::paint (selfDrawn), actual = WidgetTest::paint (*page);
    EXPECT_TRUE (WidgetTest::sameArea (expected, expected.getBounds(), actual, {}, 0));
}

// A program's controller is one value shown in two places: its entry's row in
// the table and its control on the program page.
TEST_F (VirtualParameterTableTest, TheTableAndTheProgramPageShowOneControllerValue)
{
    load (tableShape()); // row 0 gives the program controller 1 at 10
    // This is the parameter-table row for channel 2's controller 1, which is the controller that
    // row 0 of the table sets.
    const auto row = ParameterTable::controllerRow (channel, 1);

    PrgSelClass programPage (processor.get());
    programPage.channel = channel;
    programPage.setBounds (0, 152, 1024, 616);
    // Re-shows program 1 on each call and returns the control bound to that row, or null.
    const auto controlOfRow = [&programPage, row]() -> OrbCont*
    {
        programPage.showProgram (channel, 1);
        for (int i = 0; i < programPage.controlsInUse; ++i)
            if (programPage.getControl (i).parameterNumber == row)
                return &programPage.getControl (i);
        return nullptr;
    };

    ASSERT_NE (controlOfRow(), nullptr);
    EXPECT_EQ (controlOfRow()->getValue(), 10);

    struct Change
    {
        const char* through;
        std::function<void (int)> make;
    };

    // There are three routes to one value: the entry opened from row 0's value cell, wheel steps
    // on the program page's control, and a controller arriving from the instrument.
    const Change changes[] = {
        {"the table", [this] (int v)
         {
             click (720, 5);
             MessageLoop::pump (30);
             page->entryControl->setValueAndNotify (v, true, true);
             MessageLoop::pump (30);
         }},
        {"the program page", [&] (int v)
         {
             auto& control = *controlOfRow();
             // Moves one wheel notch at a time toward v, expecting each notch to move the value by
             // one.
             for (int steps = v - control.getValue(); steps != 0; steps += steps > 0 ? -1 : 1)
                 WidgetTest::wheel (control, steps > 0 ? 1.0f : -1.0f);
         }},
        {"the instrument", [this] (int v) { model->handleIncomingController (channel, 1, v); }},
    };

    // The routes set 43, 44 and 45 in turn, so each check sees a change from the one before.
    int value = 42;
    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.through);
        change.make (++value);
        EXPECT_EQ (model->parameterTable.value[row], value);
        EXPECT_EQ (grid->cellText (channel, 0, 5), juce::String (value));
        EXPECT_EQ (controlOfRow()->getValue(), value);
    }
}
