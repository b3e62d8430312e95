// The organ program page: showing a channel, the drawbars' values from the
// program's controller entries, drawbar moves and reports, and the page's
// words and buffer codes.
#include "app/ShellFixture.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "model/ProgramCategoryNames.h"
#include "model/RawBytes.h"
#include "program_editor/B3drawers.h"
#include "program_editor/InfoDescClass.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramTW7Edit.h"
#include "support/MessageLoop.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"

using fixtures::ProgramShape;
using fixtures::VptEntryShape;

using Bytes = FakeMidiPortLayer::Bytes;

namespace
{
    // Controller numbers of the nine drawbars in drawbar order, so index k is drawbar k everywhere
    // below; for example drawbar 2 follows controller 22, the controller the drag test expects on
    // the wire.
    constexpr int drawbarControllers[] = {12, 13, 22, 23, 24, 25, 26, 27, 28};

    // Each test builds a fresh ProgramTW7Edit on the shell's processor, and the destructor
    // releases it before the base fixture is torn down, so the page never outlives what the base
    // fixture owns.
    class OrganEditorTest : public ShellTest
    {
    protected:
        OrganEditorTest() { page = std::make_unique<ProgramTW7Edit> (processor.get()); }
        ~OrganEditorTest() override { page = nullptr; }

        // Marks the shape as an organ and fixes name "Gospel Organ" and category 3, which the
        // first test reads back on the LCD lines.
        static ProgramShape organ (std::vector<VptEntryShape> entries)
        {
            ProgramShape shape;
            shape.organ = true;
            shape.name = "Gospel Organ";
            shape.category = 3;
            shape.entries = std::move (entries);
            return shape;
        }

        // Writes bytes straight into the channel's edit buffer with setData; the shape overload
        // first turns the shape into bytes with fixtures::buildProgram.
        void load (int channel, const juce::MemoryBlock& data) { model->store.programEdits[channel]->setData (data); }
        void load (int channel, const ProgramShape& shape) { load (channel, fixtures::buildProgram (shape).bytes); }

        // Shows the page at the fixed page rectangle, then drops the bytes sent while opening, so
        // later wire checks see only what the test itself causes.
        void open (int channel)
        {
            page->showForChannel (channel, {0, 64, 1024, 704});
            ports.takeSentBytes();
        }

        OrbCont& bar (int k) { return *page->drawbars->drawbar (k); }
        // The parameter-table row of drawbar k's controller on the given channel; stored reads
        // that row's raw value.
        int row (int channel, int k) { return ParameterTable::controllerRow (channel, drawbarControllers[k]); }
        int stored (int r) { return model->parameterTable.value[r]; }

        // Copies the page's queued words and clears the queue, so each check sees only the words
        // posted since the previous take.
        juce::Array<EventCode> takeWords()
        {
            auto words = page->events;
            page->events.clearQuick();
            return words;
        }

        // The program-editor requests as the wire carries them.
        static Bytes request (int channel, int selector)
        {
            return {0xF0, 0x07, 0x46, 0x07, 0x00, 0x02, 0x00, 0x00, (juce::uint8) channel, (juce::uint8) selector,
                    0x00, 0x00, 0xF7};
        }

        static bool contains (const Bytes& haystack, const Bytes& needle)
        {
            // True when needle occurs as one contiguous run inside haystack; with an empty needle
            // std::search returns begin, so the result is true unless haystack is empty too.
            return std::search (haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
        }

        std::unique_ptr<ProgramTW7Edit> page;
    };
} // namespace

// Channels 0, 4 and 15 cover both ends and the middle; each drawbar's parameter number is 256 +
// 128 * channel + its controller, so channel 4, drawbar 2 gives 256 + 512 + 22 = 790.
TEST_F (OrganEditorTest, ShowingAChannelBindsTheDrawbarsAndShowsTheProgram)
{
    for (int channel : {0, 4, 15})
    {
        SCOPED_TRACE (channel);
        load (channel, organ ({}));
        // The LCD's number comes from channel parameter 11; 300 + channel gives each pass its own
        // number, so a value left from an earlier channel would fail.
        model->parameterTable.setValue (ParameterTable::channelParameterRow (channel, 11), 300 + channel);
        model->screenId = 115;
        // Drops earlier traffic so the final comparison covers exactly what showForChannel sends.
        ports.takeSentBytes();

        page->showForChannel (channel, {0, 64, 1024, 704});

        EXPECT_EQ (page->channel, channel);
        EXPECT_TRUE (page->shown);
        EXPECT_TRUE (page->isVisible());
        // Showing the organ page moves screen id 115 to 1151 and keeps 115 as the previous id.
        EXPECT_EQ (model->screenId, 1151);
        EXPECT_EQ (model->previousScreenId, 115);
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
        EXPECT_EQ (page->layoutArea.getX(), 37);

        for (int k = 0; k < B3drawers::drawbarCount; ++k)
        {
            EXPECT_EQ (bar (k).parameterNumber, 256 + 128 * channel + drawbarControllers[k]);
            EXPECT_EQ (bar (k).channel, channel);
            EXPECT_EQ (bar (k).number, ParameterTable::controllerGroup);
        }

        EXPECT_EQ (page->lcd->getNumber(), 300 + channel);
        EXPECT_EQ (page->lcd->getMainCategory(), 3);
        const auto lines = page->lcd->getLines();
        EXPECT_EQ (lines[0].trim(), "Gospel Organ");
        EXPECT_EQ (lines[1], getProgramCategoryName (3));
        // Channels count from 1 on the LCD, so channel 15 shows "Ch. 16".
        EXPECT_EQ (lines[2], "Ch. " + juce::String (channel + 1));
        EXPECT_EQ (lines[3], "TW7");
        EXPECT_EQ (page->infoPanel->text, "Program Description");
        EXPECT_EQ (page->infoPanel->awaitedId, channel);

        // The buffer first, then its data.
        const auto sent = ports.takeSentBytes();
        // Both requests concatenated: selector 0 then selector 4, with no other bytes between or
        // after them.
        Bytes expected = request (channel, 0);
        const auto data = request (channel, 4);
        expected.insert (expected.end(), data.begin(), data.end());
        EXPECT_EQ (sent, expected);
    }
}

// A non-organ program, organ data cut to 157 bytes, and channels -1 and 16 must each leave the
// page hidden, the screen id at 115 and the wire silent.
TEST_F (OrganEditorTest, OtherProgramsAndChannelsChangeNothing)
{
    auto plain = fixtures::buildProgram ({}).bytes;
    auto shortOrgan = fixtures::buildProgram (organ ({})).bytes;
    shortOrgan.setSize (157);

    struct Case
    {
        const char* what;
        int channel;
        juce::MemoryBlock data;
    };

    const Case cases[] = {
        {"plain program", 2, plain},
        {"data ends before byte 157", 2, shortOrgan},
        {"channel -1", -1, {}},
        {"channel 16", 16, {}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // Only channels 0 to 15 have an edit buffer to load; the out-of-range cases skip loading
        // and rely on showForChannel rejecting the channel by itself.
        if (juce::isPositiveAndBelow (c.channel, 16))
            load (c.channel, c.data);

        model->screenId = 115;
        page->showForChannel (c.channel, {0, 64, 1024, 704});

        EXPECT_FALSE (page->shown);
        EXPECT_EQ (model->screenId, 115);
        EXPECT_TRUE (ports.takeSentBytes().empty());
    }
}

TEST_F (OrganEditorTest, DrawbarsTakeTheFirstEntryOfTheirController)
{
    // Every drawbar row starts with a value the program must replace.
    for (int k = 0; k < B3drawers::drawbarCount; ++k)
        model->parameterTable.setValue (row (3, k), 99);

    // Entries give 0 to controller 12, 40 and then 90 to controller 13, 200 to controller 22, 77
    // to controllers 0 and 200, and 64 to controller 28.
    load (3, organ ({
                 {1, 1, 40, 13},  // "5 1/3'"
                 {1, 2, 90, 13},  // the same controller again: the first wins
                 {1, 3, 0, 12},   // "16'" at 0
                 {1, 4, 200, 22}, // "8'": above 127 shows 127
                 {1, 5, 77, 0},   // controllers 0 and 128+ are no drawbar's
                 {1, 6, 77, 200},
                 {1, 7, 64, 28}, // the last entry ("1'") counts too
             }));
    open (3);

    // Traced from the entries: drawbar 0 (12) gets 0, drawbar 1 (13) keeps 40 over the later 90,
    // drawbar 2 (22) shows 200 as 127, drawbars 3 to 7 have no entry and drop from 99 to 0, and
    // drawbar 8 (28) gets 64.
    const int expected[] = {0, 40, 127, 0, 0, 0, 0, 0, 64};

    for (int k = 0; k < B3drawers::drawbarCount; ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_EQ (bar (k).getValue(), expected[k]);
        EXPECT_EQ (bar (k).getValueText(), juce::String (expected[k]));
        EXPECT_EQ (stored (row (3, k)), expected[k]);
    }

    // Entry controllers are kept in entry order with duplicates, while controllers 0 and 200 are
    // left out; loading writes the table rows without sending.
    EXPECT_EQ (page->drawbars->entryControllers, juce::Array<int> ({13, 13, 12, 22, 28}));
    EXPECT_TRUE (ports.takeSentBytes().empty()) << "loading sends nothing";
}

TEST_F (OrganEditorTest, EntryTextsComeFromTheNamedRecords)
{
    auto shape = organ ({{1, 1, 10, 12}, {1, 2, 20, 13}, {1, 3, 30, 22}, {1, 4, 40, 23}});
    shape.controls = {{1, 0, "Percussion"}, {2, 0, "Vibrato"}};
    load (0, shape);
    open (0);

    // The two named records supply the first two entries' texts; the remaining entries show a
    // single space.
    EXPECT_EQ (page->drawbars->entryTexts, juce::StringArray ({"Percussion", "Vibrato", " ", " "}));
}

// Full data first puts 50 on drawbar 0; the same bytes cut to 200 then give no entries and every
// drawbar 0, so a short reload clears earlier values rather than keeping them.
TEST_F (OrganEditorTest, ShortProgramGivesNoEntriesAndDrawbarsAtZero)
{
    auto data = fixtures::buildProgram (organ ({{1, 1, 50, 12}, {1, 1, 50, 13}, {1, 1, 50, 22}, {1, 1, 50, 23}})).bytes;
    const auto full = data;
    load (1, full);
    open (1);
    // Guards the premise: without a loaded 50 here, the zeros afterwards would prove nothing.
    ASSERT_EQ (bar (0).getValue(), 50);

    data.setSize (200);
    load (1, data);
    open (1);

    EXPECT_TRUE (page->drawbars->entryControllers.isEmpty());

    for (int k = 0; k < B3drawers::drawbarCount; ++k)
        EXPECT_EQ (bar (k).getValue(), 0) << k;
}

// Dragging drawbar 2 down from y 30 to y 90 must raise its value; the value then appears as text,
// in the table row, and as controller 22 on status 0xB4, a controller change on channel 4.
TEST_F (OrganEditorTest, MovingADrawbarSendsItsControllerOnThePagesChannel)
{
    load (4, organ ({}));
    open (4);

    auto& eight = bar (2);
    eight.mouseDown (WidgetTest::mouseAt (eight, 17, 30));
    eight.mouseDrag (WidgetTest::mouseAt (eight, 17, 90));
    eight.mouseUp (WidgetTest::mouseAt (eight, 17, 90));

    const auto value = eight.getValue();
    ASSERT_GT (value, 0);
    EXPECT_EQ (eight.getValueText(), juce::String (value));
    EXPECT_EQ (stored (row (4, 2)), value);
    EXPECT_TRUE (contains (ports.takeSentBytes(), {0xB4, 22, (juce::uint8) value}));
}

TEST_F (OrganEditorTest, ReportedControllersMoveOnlyTheirChannelsDrawbars)
{
    load (4, organ ({}));
    open (4);

    // Only a row that is on the page's channel and belongs to a drawbar controller moves a
    // drawbar: channel 5's row and controller 1 on channel 4 leave the bars alone.
    page->drawbars->updateDrawbarText (row (5, 0), 90); // another channel's "16'"
    page->drawbars->updateDrawbarText (row (4, 1), 70);
    page->drawbars->updateDrawbarText (ParameterTable::controllerRow (4, 1), 33); // no drawbar's row

    EXPECT_EQ (bar (0).getValue(), 0);
    EXPECT_EQ (bar (1).getValue(), 70);
    EXPECT_EQ (bar (1).getValueText(), "70");
}

// Exit, info and write each post one word with number 11, channel 6 and the channel's program; a
// program of 0 is posted as 1, while 1 and 345 pass through unchanged.
TEST_F (OrganEditorTest, ButtonsPostTheirWordsWithTheChannelsProgram)
{
    load (6, organ ({}));
    open (6);

    struct Case
    {
        int position, type, program, expectedProgram;
    };

    for (const auto& c : {Case{ProgramTW7Edit::exitPosition, 13, 0, 1}, Case{ProgramTW7Edit::infoPosition, 16, 1, 1},
                          Case{ProgramTW7Edit::writePosition, 20, 345, 345}})
    {
        SCOPED_TRACE (c.type);
        model->parameterTable.setValue (ParameterTable::channelParameterRow (6, 11), c.program);
        auto* button = page->buttons[c.position];
        page->buttonClicked (button, button->getButtonId());

        EXPECT_EQ (takeWords(), juce::Array<EventCode> ({makeEventCode (c.type, 0, 11, 6, c.expectedProgram)}));
    }
}

// The band's queue is always emptied and at most one word goes up: 19 wins over 17 and 18 and
// records the aux1Chain control as requesting, 18 wins over 17 without recording, and 17 alone is
// dropped.
TEST_F (OrganEditorTest, FxBandRequestsGoUpPreferringTheListRequest)
{
    load (0, organ ({}));
    open (0);
    auto& band = *page->fxSection;

    struct Case
    {
        std::vector<int> queued;
        int passed;
        bool recordsControl;
    };

    const Case cases[] = {{{17, 18, 19}, 19, true}, {{17, 18}, 18, false}, {{17}, 0, false}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.passed);
        // Both request markers are reset per case, so requestingControl reflects only this case's
        // callback.
        page->requestingControl = nullptr;
        band.requestingControl = ProgComm_FXCont::aux1Chain;

        for (auto type : c.queued)
            band.events.add (makeEventCode (type, 0, 0, 0, 0));

        page->changeListenerCallback (&band);

        EXPECT_TRUE (band.events.isEmpty());
        const auto words = takeWords();
        EXPECT_EQ (words.size(), c.passed == 0 ? 0 : 1);

        if (c.passed != 0)
        {
            // The word's top 16 bits hold its type.
            EXPECT_EQ ((int) (words[0] >> 48), c.passed);
        }

        EXPECT_EQ (page->requestingControl, c.recordsControl ? band.control (ProgComm_FXCont::aux1Chain) : nullptr);
    }
}

// The same info bytes reach channel 5's buffer and then channel 2's; only channel 2, the page's
// channel, replaces the placeholder text.
TEST_F (OrganEditorTest, OnlyItsOwnBuffersDescriptionReachesThePage)
{
    load (2, organ ({}));
    open (2);

    const juce::uint8 info[]{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x80, 0, 0, 0, 4, 'L', 'e', 's', 'l'};

    for (int channel : {5, 2})
    {
        auto& edit = *model->store.programEdits[channel];
        edit.infoData = juce::MemoryBlock (info, sizeof (info));
        edit.changedParts.append (ObjProgramEditClass::infoChanged);
        edit.sendChangeMessage();
        // The change message is asynchronous and reaches the page only while the message loop is
        // pumped.
        MessageLoop::pump (30);

        EXPECT_EQ (page->infoPanel->text, channel == 2 ? "Lesl" : "Program Description") << channel;
    }
}

// The first ARP click creates the editor and sets arpSource to 1, a second click keeps the same
// editor, and the editor's exit button clears it and shows the page's exit again.
TEST_F (OrganEditorTest, ArpeggiatorEditorIsReusedUntilItsExit)
{
    load (0, organ ({}));
    open (0);
    page->buttonClicked (page->buttons[ProgramTW7Edit::arpPosition], ProgramTW7Edit::arpId);
    auto* arp = page->arpEditor;
    ASSERT_NE (arp, nullptr);
    EXPECT_EQ (model->arpSource, 1);

    page->buttonClicked (page->buttons[ProgramTW7Edit::arpPosition], ProgramTW7Edit::arpId);
    EXPECT_EQ (page->arpEditor, arp);

    auto* exit = arp->getPanel().getExitButton();
    page->buttonClicked (exit, exit->getButtonId());
    EXPECT_EQ (page->arpEditor, nullptr);
    EXPECT_TRUE (page->buttons[ProgramTW7Edit::exitPosition]->isVisible());
}
