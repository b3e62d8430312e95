/*
 * Checks the ProgramEdit page: its layout at several widths, how opening a channel sets the screen
 * ids, LCD, info panel and the two requests, and how organ programs and out-of-range channels are
 * refused. It also covers reloads triggered by buffer change codes, replies from a connected
 * simulated instrument, the words posted for commands and child requests, and the ARP and PADS
 * panels that cover the page. Tests drive the page through showForChannel, button presses and
 * change messages from a channel's ObjProgramEditClass, pumping the message loop before each
 * check. Posted words are read from page->events and split with the fixture's field helpers.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/ButtonLayerClass.h"
#include "program_editor/LayerSumCont.h"
#include "program_editor/Pad_Cntrol.h"
#include "program_editor/Pad_Edit.h"
#include "program_editor/ProgComm_CommonCont.h"
#include "program_editor/ProgComm_FXCont.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "program_editor/InfoDescClass.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

namespace
{
    class ProgramEditPageTest : public ProgramEditTest
    {
    protected:
        // Buttons react to mouseDown, so pressing at (5, 5) is enough to fire them.
        void press (OrbBut& button) { button.mouseDown (WidgetTest::mouseAt (button, 5, 5)); }
        void press (int position) { press (*page->buttons[position]); }

        juce::Array<EventCode> takeWords()
        {
            auto words = page->events;
            page->events.clearQuick();
            return words;
        }

        // An info block whose description entry holds the text.
        static juce::MemoryBlock infoBlock (const juce::String& description)
        {
            // A fixed header, then an entry whose last byte is the text length (held in one byte),
            // then the text.
            juce::MemoryOutputStream out;
            const juce::uint8 header[] { 0, 0, 0, 0, 0, 0, 0, 1 };
            out.write (header, sizeof (header));
            const juce::uint8 entry[] { 0, 0, 0, 0x80, 0, 0, 0, (juce::uint8) description.length() };
            out.write (entry, sizeof (entry));
            out << description;
            return out.getMemoryBlock();
        }

        int selectorRequests (int channel, int selector)
        {
            // Counts requests the simulated instrument received that equal request(channel,
            // selector) byte for byte.
            return instrument.countRequests ([=] (const Bytes& r) { return r == request (channel, selector); });
        }
    };
}

TEST_F (ProgramEditPageTest, LayoutFollowsThePageWidth)
{
    struct Case
    {
        int width, left;
    };

    // The 944-wide sections are centred but kept at least 20 from the left: (1024 - 944) / 2 = 40,
    // (984 - 944) / 2 = 20, 800 stays at 20, and (1200 - 944) / 2 = 128.
    for (const auto& c : { Case { 1024, 40 }, Case { 984, 20 }, Case { 800, 20 }, Case { 1200, 128 } })
    {
        SCOPED_TRACE (c.width);
        page->showForChannel (0, { 0, 64, c.width, 704 });

        EXPECT_EQ (page->commonSection->getBounds(), juce::Rectangle<int> (c.left, 58, 944, 106));
        EXPECT_EQ (page->fxSection->getBounds(), juce::Rectangle<int> (c.left, 174, 944, 106));
        EXPECT_EQ (page->layerList->getBounds(), juce::Rectangle<int> (c.left, 290, 1000, 400));
        EXPECT_EQ (page->lcd->getBounds(), juce::Rectangle<int> (c.left + 30, 4, 216, 48));
        EXPECT_EQ (page->infoPanel->getBounds(), juce::Rectangle<int> (c.left + 280, 37, 604, 20));

        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ (page->buttons[i]->getArea(), juce::Rectangle<int> (c.left + 365 + 115 * (i - 1), 2, 100, 36));

        EXPECT_EQ (page->buttons[0]->getArea(), juce::Rectangle<int> (c.width - 80, 704 - 60, 60, 36));
        EXPECT_TRUE (page->buttons[0]->isAlwaysOnTop());
    }
}

TEST_F (ProgramEditPageTest, OpeningShowsTheChannelsProgram)
{
    struct Case
    {
        int channel;
        int engineByte;   // -1: the data ends before the engine mark
        int category;
        const char* categoryText;
    };

    // Engine byte 0 and 'y' are both accepted, and -1 cuts the data to 150 bytes, before byte 157;
    // category byte 30 selects the LCD's second line.
    const Case cases[] = { { 0, 0, 5, "STRINGS" }, { 15, 'y', 14, "FM" }, { 7, -1, 13, "MISC" } };

    for (const auto& c : cases)
    {
        auto data = program (2, { { 0, 'O' }, { 1, 'b' }, { 2, 'o' }, { 3, 'e' }, { 30, c.category }, { 31, 2 } });

        if (c.engineByte < 0)
            data.setSize (150);
        else
            RawBytes::write8 (data, 157, c.engineByte);

        loadProgram (c.channel, data);
        // The LCD number comes from channelPrograms, not from the program bytes.
        model->channelPrograms.set (c.channel, 77);
        model->screenId = 122;
        open (c.channel);

        EXPECT_EQ (model->screenId, 115);
        EXPECT_EQ (model->previousScreenId, 122);
        EXPECT_TRUE (page->shown);
        EXPECT_TRUE (page->isVisible());
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
        EXPECT_EQ (page->lcd->getShownNumber(), "77");
        EXPECT_EQ (page->lcd->getLines()[1], c.categoryText);
        EXPECT_EQ (page->infoPanel->text, "Program Description");
        EXPECT_EQ (page->infoPanel->awaitedId, c.channel);

        // The LCD must put ink somewhere once a program is shown.
        const auto snapshot = WidgetTest::paint (*page->lcd);
        EXPECT_FALSE (WidgetTest::isBlank (snapshot, snapshot.getBounds()));
    }
}

// With byte 157 set to 'x', channel 3 is refused like -1 and 16: the screen id stays 122, the page
// stays hidden and nothing is sent.
TEST_F (ProgramEditPageTest, OrganProgramsAndChannelsOutOfRangeChangeNothing)
{
    auto organ = program (1);
    RawBytes::write8 (organ, 157, 'x');
    loadProgram (3, organ);
    model->screenId = 122;

    for (int channel : { 3, -1, 16 })
    {
        page->showForChannel (channel, { 0, 64, 1024, 704 });
        EXPECT_EQ (model->screenId, 122);
        EXPECT_FALSE (page->shown);
        EXPECT_TRUE (ports.takeSentBytes().empty());
    }
}

TEST_F (ProgramEditPageTest, OpeningAsksForTheBufferThenItsInfo)
{
    loadProgram (4, program (1));
    // showForChannel is called directly rather than through open, which would discard the very
    // messages checked here.
    page->showForChannel (4, { 0, 64, 1024, 704 });

    EXPECT_EQ (ports.sentMessages(), (std::vector<Bytes> { request (4, 0), request (4, 4) }));
}

// Each layer code 0, 1 and 2 causes its own reload, and each reload asks for the buffer once; code
// 32 rereads the common and FX bands from local data without a request.
TEST_F (ProgramEditPageTest, BufferCodesReloadWhatChanged)
{
    loadProgram (2, program (3));
    loadProgram (5, program (3));
    open (2);

    // Three layer codes: three reloads, each asking for the buffer once.
    for (auto code : { 0, 1, 2 })
        edit (2).changedParts.append ((juce::uint16) code);
    edit (2).sendChangeMessage();
    settleMessages();
    EXPECT_EQ (ports.sentMessages(), (std::vector<Bytes> (3, request (2, 0))));
    ports.takeSentBytes();

    // Another channel's buffer leaves the page as it is.
    loadProgram (2, program (1, { { 78, 12 } }));
    edit (5).changedParts.append (0);
    edit (5).changedParts.append (32);
    edit (5).sendChangeMessage();
    settleMessages();
    EXPECT_TRUE (ports.takeSentBytes().empty());
    EXPECT_EQ (page->commonSection->control (ProgComm_CommonCont::pitchBendDown)->getValue(), 0);

    // 32 reloads both bands, without a request.
    edit (2).changedParts.append (32);
    edit (2).sendChangeMessage();
    settleMessages();
    // Byte 78 = 12 shows as -12 on pitchBendDown.
    EXPECT_EQ (page->commonSection->control (ProgComm_CommonCont::pitchBendDown)->getValue(), -12);
    EXPECT_TRUE (ports.takeSentBytes().empty());
}

TEST_F (ProgramEditPageTest, RepliesFromTheInstrumentRefreshThePageAndPads)
{
    connectInstrument();
    instrument.setReply (2, 6, 4, 0, infoBlock ("Bright Grand"));

    juce::MemoryBlock pads (300, true);
    // Mode 2 at byte 19 makes the pads visible, and pad 4's first note byte sits at 28 + 8 * 3 =
    // 52.
    RawBytes::write8 (pads, 19, 2);
    RawBytes::write8 (pads, 28 + 8 * 3, 72);
    instrument.setReply (2, 6, 11, 0, pads);

    loadProgram (6, program (1));
    page->showForChannel (6, { 0, 64, 1024, 704 });
    // The reply is asynchronous, so the loop is pumped until the text arrives.
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return page->infoPanel->text == "Bright Grand"; }));

    press (ProgramEdit::padsPosition);
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return page->padPanel->pad (3)->control (0)->getValue() == 72; }));
    EXPECT_TRUE (page->padPanel->pad (0)->isVisible());

    // Each of the three selectors is asked exactly once.
    EXPECT_EQ (selectorRequests (6, 0), 1);
    EXPECT_EQ (selectorRequests (6, 4), 1);
    EXPECT_EQ (selectorRequests (6, 11), 1);
}

// With no replies the page keeps what was loaded: the info placeholder, pitchBendDown -5 from byte
// 78, and hidden pads; after the output closes, reloadChannel still leaves -5.
TEST_F (ProgramEditPageTest, SilentInstrumentOrClosedPortLeavesThePageAsLoaded)
{
    connectInstrument();
    instrument.faults.silent = true;
    loadProgram (1, program (2, { { 78, 5 } }));
    page->showForChannel (1, { 0, 64, 1024, 704 });
    press (ProgramEdit::padsPosition);
    settleMessages();

    EXPECT_EQ (page->infoPanel->text, "Program Description");
    EXPECT_EQ (page->commonSection->control (ProgComm_CommonCont::pitchBendDown)->getValue(), -5);
    EXPECT_FALSE (page->padPanel->pad (0)->isVisible());

    model->midiDevices->closeDevice (false, model->midiDevices->currentOutput);
    page->reloadChannel (1);
    EXPECT_EQ (page->commonSection->control (ProgComm_CommonCont::pitchBendDown)->getValue(), -5);
}

TEST_F (ProgramEditPageTest, EveryListenerOfABufferSeesItsCodes)
{
    // A second page on the same channel must receive the same change codes as the first.
    ProgramEdit second (processor.get());
    loadProgram (0, program (1));
    open (0);
    second.showForChannel (0, { 0, 64, 1024, 704 });

    edit (0).infoData = infoBlock ("Shared");
    edit (0).changedParts.append (ObjProgramEditClass::infoChanged);
    edit (0).sendChangeMessage();
    settleMessages();

    EXPECT_EQ (page->infoPanel->text, "Shared");
    EXPECT_EQ (second.infoPanel->text, "Shared");
}

// Commands go up as words: number 11, the page's channel and the channel's
// program number (1 when missing or below 2); IMPORT LAYER first asks which layer.
TEST_F (ProgramEditPageTest, CommandsPostWords)
{
    struct Case
    {
        const char* what;
        int button;
        int layers, programValue, menuChoice;
        int type, aux, value;   // type 0: nothing posted
        int menuItems;
    };

    // The import menu lists one item per layer, the last being "Copy to Layer N"; choice 3 posts
    // aux 2 (choice minus one), choice 0 posts nothing, and zero or negative counts show no menu.
    const Case cases[] = {
        { "exit", ProgramEdit::exitPosition, 1, 300, 0, 13, 0, 300, 0 },
        { "info", ProgramEdit::infoPosition, 1, 1, 0, 16, 0, 1, 0 },
        { "write with program 0", ProgramEdit::writePosition, 1, 0, 0, 20, 0, 1, 0 },
        { "import, third layer", ProgramEdit::importLayerPosition, 4, 12, 3, 22, 2, 12, 4 },
        { "import, first layer", ProgramEdit::importLayerPosition, 1, 12, 1, 22, 0, 12, 1 },
        { "import dismissed", ProgramEdit::importLayerPosition, 4, 12, 0, 0, 0, 0, 4 },
        { "import without layers", ProgramEdit::importLayerPosition, 0, 12, 1, 0, 0, 0, 0 },
        { "import with a negative count", ProgramEdit::importLayerPosition, -3, 12, 1, 0, 0, 0, 0 },
    };

    constexpr int channel = 13;
    const auto row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ScriptedPopupMenu menu;
        // Scripts the popup's answer, so import runs without a real menu.
        menu.choose = [&] (const std::vector<ScriptedPopupMenu::Item>&) { return c.menuChoice; };

        // Byte 60 holds the layer count the import menu is built from.
        loadProgram (channel, program (1, { { 60, c.layers } }));
        model->parameterTable.setValue (row, c.programValue);
        open (channel);
        press (c.button);

        EXPECT_EQ (menu.menusShown, c.menuItems > 0 ? 1 : 0);
        EXPECT_EQ ((int) menu.lastItems.size(), c.menuItems);
        if (! menu.lastItems.empty())
        {
            EXPECT_EQ (menu.lastItems.back().text, "Copy to Layer " + juce::String (c.menuItems));
        }

        const auto words = takeWords();
        ASSERT_EQ (words.size(), c.type == 0 ? 0 : 1);

        if (c.type != 0)
        {
            EXPECT_EQ (typeOf (words[0]), c.type);
            EXPECT_EQ (auxOf (words[0]), c.aux);
            EXPECT_EQ (numberOf (words[0]), 11);
            EXPECT_EQ (channelOf (words[0]), channel);
            EXPECT_EQ (valueOf (words[0]), c.value);
        }
    }
}

TEST_F (ProgramEditPageTest, ProgramNumberIsOneWithoutATableRow)
{
    // A fresh ParameterTable has no program row, so the posted value falls back to 1.
    model->parameterTable = ParameterTable();
    loadProgram (0, program (1));
    open (0);
    press (ProgramEdit::infoPosition);

    const auto words = takeWords();
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (valueOf (words[0]), 1);
}

// Only a control's value-entry request travels up, with the control that asked.
TEST_F (ProgramEditPageTest, RequestsOfTheChildrenReachThePageWithTheirControl)
{
    loadProgram (3, program (4));
    open (3);
    press (ProgramEdit::padsPosition);

    auto& common = *page->commonSection;
    auto& fx = *page->fxSection;
    auto& layerRow = *page->layerList->row (2);
    auto& pads = *page->padPanel;

    struct Case
    {
        const char* what;
        TesCont* control;
    };

    const Case cases[] = {
        { "common", common.control (ProgComm_CommonCont::rate) },
        { "fx chain box", fx.control (ProgComm_FXCont::aux2Chain) },
        { "layer level", layerRow.control (ButtonLayerClass::level) },
        { "pad panel", pads.control (Pad_Edit::padsProgram) },
        { "pad 6 note 3", pads.pad (5)->control (2) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Bumping the value first gives each control a real edit before its click.
        userSets (*c.control, c.control->getValue() + 1);
        c.control->postClickEvent();
        settleMessages();

        const auto words = takeWords();
        ASSERT_EQ (words.size(), 1);
        EXPECT_EQ (typeOf (words[0]), 19);
        // Bits 32 to 39 of the word must equal the asking control's fieldCode.
        EXPECT_EQ ((int) ((words[0] >> 32) & 0xff), (int) c.control->fieldCode);
        EXPECT_EQ (page->requestingControl, c.control);
        EXPECT_TRUE (c.control->events.isEmpty());
    }

    // After pad 6 note 3 asks, the pad panel keeps its own record of the requesting position as
    // well.
    EXPECT_EQ (pads.requestingPosition, 1502);
}

TEST_F (ProgramEditPageTest, ArpCommandOpensOneEditorAndItsExitClosesIt)
{
    loadProgram (9, program (1));
    open (9);

    // The second press must reuse the first editor, which covers the whole page and records source
    // 1 and channel 9.
    press (ProgramEdit::arpPosition);
    auto* first = page->arpEditor;
    press (ProgramEdit::arpPosition);

    ASSERT_NE (first, nullptr);
    EXPECT_EQ (page->arpEditor, first);
    EXPECT_EQ (model->arpSource, 1);
    EXPECT_EQ (model->arpChannel, 9);
    EXPECT_EQ (first->getBounds(), page->getLocalBounds());
    EXPECT_EQ (first->getPanel().getBounds(), page->getLocalBounds());
    EXPECT_TRUE (first->isVisible());

    // The page's exit is hidden first, so its becoming visible again shows that the editor's exit
    // restored it.
    page->buttons[ProgramEdit::exitPosition]->setVisible (false);
    press (*first->getPanel().getExitButton());

    EXPECT_EQ (page->arpEditor, nullptr);
    EXPECT_TRUE (page->buttons[ProgramEdit::exitPosition]->isVisible());
    EXPECT_TRUE (takeWords().isEmpty());
}

TEST_F (ProgramEditPageTest, PadsCommandOpensOnePanelAsksEachTimeAndItsExitClosesIt)
{
    loadProgram (7, program (1));
    open (7);

    press (ProgramEdit::padsPosition);
    auto* first = page->padPanel;
    // Each PADS press sends a selector 11 request, even when the panel already exists.
    press (ProgramEdit::padsPosition);

    EXPECT_EQ (page->padPanel, first);
    EXPECT_EQ (ports.sentMessages(), (std::vector<Bytes> (2, request (7, 11))));
    EXPECT_EQ (first->getBounds(), page->getLocalBounds());
    // The panel's exit button sits 67 from the right and 46 from the bottom.
    EXPECT_EQ (first->exitButton->getArea(), juce::Rectangle<int> (1024 - 67, 704 - 46, 60, 36));

    press (*first->exitButton);
    EXPECT_EQ (page->padPanel, nullptr);
    EXPECT_TRUE (takeWords().isEmpty());
}

// A panel over the page is the one way out while it is open: the page's EXIT
// gives way to the panel's own, which closes only the panel, and comes back
// with the page's controls hidden behind an opaque panel until then.
TEST_F (ProgramEditPageTest, APanelOverThePageHidesItsExitAndGivesItBack)
{
    struct Case
    {
        const char* name;
        int position;
        std::function<juce::Component*()> panel;
        std::function<OrbBut*()> panelExit;
    };

    const Case cases[] = {
        { "ARP", ProgramEdit::arpPosition, [this] { return (juce::Component*) &page->arpEditor->getPanel(); },
          [this] { return page->arpEditor->getPanel().getExitButton(); } },
        { "PADS", ProgramEdit::padsPosition, [this] { return (juce::Component*) page->padPanel; },
          [this] { return page->padPanel->exitButton; } },
    };

    loadProgram (4, program (2));
    open (4);
    auto& pageExit = *page->buttons[ProgramEdit::exitPosition];

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        press (c.position);
        auto* panel = c.panel();
        auto* panelExit = c.panelExit();

        EXPECT_FALSE (pageExit.isVisible());
        EXPECT_TRUE (panel->isOpaque());
        EXPECT_EQ (page->getComponentAt (page->getLocalArea (panelExit, panelExit->getLocalBounds()).getCentre()),
                   panelExit);

        // The page's own controls are all behind the panel.
        for (auto* child : page->getChildren())
            if (child != panel && ! panel->isParentOf (child) && child->isVisible())
            {
                EXPECT_NE (page->getComponentAt (child->getBounds().getCentre()), child);
            }

        press (*panelExit);
        EXPECT_TRUE (pageExit.isVisible());
        EXPECT_TRUE (takeWords().isEmpty());
    }
}

TEST_F (ProgramEditPageTest, PageDeletedWithMessagesPendingIsSafe)
{
    loadProgram (0, program (2));
    open (0);
    press (ProgramEdit::padsPosition);

    // A change message and two click events are left pending, then the page is destroyed; pumping
    // afterwards must not reach the destroyed page.
    edit (0).changedParts.append (0);
    edit (0).sendChangeMessage();
    page->commonSection->control (ProgComm_CommonCont::rate)->postClickEvent();
    page->padPanel->pad (1)->control (1)->postClickEvent();
    page = nullptr;
    settleMessages();

    SUCCEED();
}

// A page that was never shown leaves the corner unpainted; once shown, it fills the corner with
// 0xff191919.
TEST_F (ProgramEditPageTest, NothingIsPaintedWhileNotShown)
{
    page->setBounds (0, 0, 1024, 704);
    auto hidden = WidgetTest::paint (*page);
    EXPECT_FALSE (WidgetTest::isCovered (hidden, { 0, 0, 10, 10 }));

    loadProgram (0, program (1));
    open (0);
    auto shownImage = WidgetTest::paint (*page);
    EXPECT_TRUE (WidgetTest::allPixelsAre (shownImage, { 0, 0, 10, 10 }, juce::Colour (0xff191919)));
}
