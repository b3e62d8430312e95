/*
 * Tests how program and setup description blocks are decoded and rebuilt, and tests the info panel
 * that shows a description, follows edit buffers and banks, and lets the user retype it. Blocks
 * are written as spaced hex and turned into bytes by hexBlock. announce plays an info change
 * through an edit buffer's change message and pumps the loop so the panels react. Sent text is
 * checked by building the expected object message with buildObjectMessage and lining its tail up
 * with what the ports captured.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/HexBlock.h"
#include "link/ObjectMessages.h"
#include "program_editor/DescriptionBlocks.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/OrbBut.h"

namespace
{
    // Builds strings from UTF-8 bytes, so non-ASCII cases hold the decoded characters, such as é
    // from C3 A9.
    juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

    juce::String hexOf (const juce::MemoryBlock& block)
    {
        // Upper-case hex with no separators, matching the expected text once its blanks are
        // removed.
        return juce::String::toHexString (block.getData(), (int) block.getSize(), 0).toUpperCase();
    }

    // Records every message of the panels it listens to, in arrival order.
    struct InfoRecorder : public infoListener
    {
        // Holds the log by reference, so the log must outlive the recorder; the name prefix shows
        // which listener spoke and in what order.
        explicit InfoRecorder (juce::StringArray& logToUse, juce::String nameToUse) : log (logToUse), name (nameToUse) {}
        void infoMessage (InfoDescClass*, const juce::String& message) override { log.add (name + ":" + message); }
        juce::StringArray& log;
        juce::String name;
    };

    class InfoDescTest : public ProgramEditTest
    {
    protected:
        void announce (int channel, juce::MemoryBlock info)
        {
            // The data and the changed part are set before the message goes out, so the panel
            // reads them when it is notified.
            edit (channel).infoData = info;
            edit (channel).changedParts.append (ObjProgramEditClass::infoChanged);
            edit (channel).sendChangeMessage();
            MessageLoop::pump (30);
        }

        // A press at 3, 3 lands inside the panel.
        static void click (InfoDescClass& panel) { panel.mouseDown (WidgetTest::mouseAt (panel, 3, 3)); }

        // The program description message as the wire carries it after the
        // vendor header, which the model writes over the first placeholders.
        static Bytes programMessage (int channel, const juce::MemoryBlock& info)
        {
            juce::MemoryBlock out;
            buildObjectMessage (0, 2, channel, 4, 0, info, 1, out);
            const auto bytes = bytesOf (out);
            // The captured stream has one leading byte more than the built message, so skipping
            // four bytes here and five in takeSentAfterHeader compares matching tails.
            return { bytes.begin() + 4, bytes.end() };
        }

        Bytes takeSentAfterHeader()
        {
            const auto bytes = ports.takeSentBytes();
            // A send shorter than five bytes comes back whole, so an empty capture stays empty and
            // the offset never runs past the end.
            return bytes.size() < 5 ? bytes : Bytes (bytes.begin() + 5, bytes.end());
        }
    };
}

TEST (DescriptionBlocks, DecodesOnlyTheDescriptionInsideTheBlock)
{
    // setup picks the setup decoder; multiLine turns 0x40 into a CR LF pair, where a single line
    // turns it into a blank.
    struct Case
    {
        const char* block;
        bool setup, multiLine;
        juce::String text;
    };

    // Program blocks hold six header bytes and a two-byte entry count, then entries made of a
    // four-byte type and a four-byte length before the data; type 0x80 holds the description. Only
    // counted entries are read, so a count of 0 hides one. A length beyond the data yields what is
    // there (9 gives AB), and in the third case nothing after 0x13 shows. Setup blocks hold a
    // two-byte length at offset 8 ahead of the text, where 0x00 is skipped and 0xE9 reads as é.
    const Case cases[] {
        { "00 00 00 00 00 00 00 02  00 00 00 01 00 00 00 01 41  00 00 00 80 00 00 00 03 48 69 21", false, false, "Hi!" },
        { "00 00 00 00 00 00 00 01  00 00 00 80 00 00 00 04 41 40 42 7F", false, true, "A\r\nB\x7f" },
        { "00 00 00 00 00 00 00 01  00 00 00 80 00 00 00 04 41 40 13 C8", false, false, "A " },
        { "00 00 00 00 00 00 00 01  00 00 00 01 00 00 00 02 41 42", false, false, "" },
        { "00 00 00 00 00 00 00 00  00 00 00 80 00 00 00 02 41 42", false, false, "" },
        { "00 00 00 00 00 00 00 01  00 00 00 80 00 00 00 00", false, false, "" },
        { "00 00 00 00 00 00 FF FF  00 00 00 80 00 00 00 09 41 42", false, false, "AB" },
        { "00 00 00 00 00 00 FF FF  00 00 00 01 00 00 FF FF 41", false, false, "" },
        { "00 00 00 00", false, false, "" },
        { "00 00 00 08 00 00 00 01 00 05 41 00 40 E9 42", true, true, utf8 ("A\r\n\xc3\xa9" "B") },
        { "00 00 00 08 00 00 00 01 00 05 41 40 42", true, false, "A B" },
        { "00 00 00 08 00 00 00 01 00 00 41 42", true, false, "" },
        { "00 00 00 08 00 00 00 01 FF FF 41", true, false, "A" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.block);
        const auto block = hexBlock (c.block);
        const auto text = c.setup ? DescriptionBlocks::setupDescription (block, c.multiLine)
                                  : DescriptionBlocks::programDescription (block, c.multiLine);
        EXPECT_EQ (text, c.text);
    }
}

TEST (DescriptionBlocks, RebuildsTheBlockAroundTheNewDescription)
{
    struct Case
    {
        const char* block;
        juce::String text;
        const char* expected;
    };

    // 130 characters are cut to 127 (0x7F) bytes of x, which is 0x78.
    const auto long130 = juce::String::repeatedString ("x", 130);
    const auto expected127 = "01020304050600 01 00000080 0000007F" + juce::String::repeatedString ("78", 127);

    // The six header bytes come through unchanged, and the count is rewritten to the entries
    // actually written: 0x0400 with one whole entry becomes 2, and the entry that claims 9 bytes
    // but holds 2 is left out.
    const Case cases[] {
        // Description first, middle, last: the others keep their order, the new one goes last.
        { "010203040506 0003 00000080 00000001 41 00000001 00000002 4243 00000002 00000000", "Hi",
          "010203040506 0003 00000001 00000002 4243 00000002 00000000 00000080 00000002 4869" },
        { "010203040506 0003 00000001 00000001 41 00000080 00000001 5A 00000002 00000001 42", "Hi",
          "010203040506 0003 00000001 00000001 41 00000002 00000001 42 00000080 00000002 4869" },
        { "010203040506 0002 00000001 00000001 41 00000080 00000001 5A", "Hi",
          "010203040506 0002 00000001 00000001 41 00000080 00000002 4869" },
        // No description: one entry more.
        { "010203040506 0001 00000001 00000001 41", "Hi",
          "010203040506 0002 00000001 00000001 41 00000080 00000002 4869" },
        { "010203040506 0000", "Hi", "010203040506 0001 00000080 00000002 4869" },
        // A count beyond the entries, or an entry cut short: only whole entries travel.
        { "010203040506 0400 00000001 00000001 41", "Hi",
          "010203040506 0002 00000001 00000001 41 00000080 00000002 4869" },
        { "010203040506 0002 00000001 00000001 41 00000002 00000009 4243", "Hi",
          "010203040506 0002 00000001 00000001 41 00000080 00000002 4869" },
        // Line breaks of any kind as '@', characters beyond Latin-1 as a blank.
        { "010203040506 0000", utf8 ("a\r\nb\nc\rd\xe2\x82\xac"), "010203040506 0001 00000080 00000008 6140624063406420" },
        { "010203040506 0000", long130, expected127.toRawUTF8() },
        // An emptied text or a block without its header: a message with no data.
        { "010203040506 0001 00000080 00000001 41", "", "" },
        { "010203", "Hi", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.block);
        const auto rebuilt = DescriptionBlocks::programInfoWithDescription (hexBlock (c.block), c.text);
        EXPECT_EQ (hexOf (rebuilt), juce::String (c.expected).removeCharacters (" ").toUpperCase());
    }
}

TEST_F (InfoDescTest, ProgramPanelFollowsTheKeyboardChannelsBuffer)
{
    // keyboardChannel 3 points the panel at edit buffer 2, one below, so buffer 0's announcement
    // leaves the text empty.
    InfoDescClass panel (2, false, false, model);
    model->keyboardChannel = 3;

    announce (0, hexBlock ("000000000000 0001 00000080 00000001 41"));
    EXPECT_EQ (panel.text, "");

    // This panel shows a single line, so 0x40 becomes a blank.
    announce (2, hexBlock ("000000000000 0001 00000080 00000003 41 40 42"));
    EXPECT_EQ (panel.text, "A B");

    // Another change of the same buffer that is no info change leaves the text.
    edit (2).infoData.reset();
    edit (2).changedParts.append (5);
    edit (2).sendChangeMessage();
    MessageLoop::pump (30);
    EXPECT_EQ (panel.text, "A B");
}

TEST_F (InfoDescTest, BankPanelsTakeOnlyTheAwaitedObject)
{
    InfoDescClass programs (2, true, false, model);
    InfoDescClass setups (11, true, true, model);
    // Both panels wait for object 7, and the loop delivers 6 before it; only 7's letters survive,
    // 0x47 G and 0x57 W.
    programs.awaitedId = setups.awaitedId = 7;
    auto& programBank = *model->store.programBank;
    auto& setupBank = *model->store.setupBank;

    for (int id : { 6, 7 })
    {
        programBank.receivedId = setupBank.receivedId = id;
        programBank.receivedEventCode = ObjProgramEditClass::infoChanged;
        programBank.receivedData = hexBlock ("000000000000 0001 00000080 00000001 " + juce::String::toHexString (0x40 + id));
        // The setup block carries a one-byte text, as its length field 0001 says.
        setupBank.receivedData = hexBlock ("000000080000000100 01 " + juce::String::toHexString (0x50 + id));
        programBank.sendChangeMessage();
        setupBank.sendChangeMessage();
        MessageLoop::pump (30);
    }

    EXPECT_EQ (programs.text, "G");
    EXPECT_EQ (setups.text, "W");

    // A bank message that is no info change, here carrying Z, leaves G in place.
    programBank.receivedEventCode = 0;
    programBank.receivedData = hexBlock ("000000000000 0001 00000080 00000001 5A");
    programBank.sendChangeMessage();
    MessageLoop::pump (30);
    EXPECT_EQ (programs.text, "G");
}

TEST_F (InfoDescTest, ClickAsksTheListenersNewestFirstOutsideTextEntry)
{
    InfoDescClass panel (2, false, true, model);
    juce::StringArray log;
    InfoRecorder first (log, "first"), second (log, "second");
    panel.addInfoListener (&first);
    panel.addInfoListener (&second);

    click (panel);
    // The listener added last hears first.
    EXPECT_EQ (log.joinIntoString (","), "second:ShowInfoInput,first:ShowInfoInput");

    // While text entry is open, a click notifies no one.
    panel.beginTextEntry (800, 600);
    log.clear();
    click (panel);
    EXPECT_TRUE (log.isEmpty());
}

TEST_F (InfoDescTest, CancelRestoresThePanelAndOkSendsTheDescription)
{
    // A parent sized like the area passed to beginTextEntry; the panel's own bounds inside it are
    // what cancel and OK must restore.
    juce::Component owner;
    owner.setSize (800, 600);
    InfoDescClass panel (2, false, true, model);
    owner.addAndMakeVisible (panel);
    panel.setBounds (10, 20, 300, 100);
    panel.text = "Old";
    model->keyboardChannel = 2;
    // keyboardChannel 2 sends to buffer 1, whose held block is rebuilt around the new text.
    edit (1).infoData = hexBlock ("000000000000 0001 00000080 00000001 41");
    // Drops whatever was sent before, so each later check sees only its own traffic.
    ports.takeSentBytes();

    panel.beginTextEntry (800, 600);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 800, 600));
    // The editor is 500 wide and centred across 800: (800 − 500) / 2 gives 150.
    EXPECT_EQ (panel.editor->getBounds(), juce::Rectangle<int> (150, 140, 500, 140));
    panel.editor->setText ("Typed but cancelled");
    panel.buttonClicked (panel.cancelButton.get(), InfoDescClass::cancelId);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (10, 20, 300, 100));
    EXPECT_EQ (panel.state, InfoDescClass::normal);
    EXPECT_EQ (panel.text, "Old");
    EXPECT_TRUE (ports.takeSentBytes().empty());

    panel.beginTextEntry (800, 600);
    panel.editor->setText ("New\nline");
    panel.buttonClicked (panel.okButton.get(), InfoDescClass::okId);
    EXPECT_EQ (panel.text, "New\nline");
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (10, 20, 300, 100));
    // The newline goes out as 0x40, so New and line make eight bytes, and they replace the old A
    // description.
    EXPECT_EQ (takeSentAfterHeader(), programMessage (1, hexBlock ("000000000000 0001 00000080 00000008 4E6577406C696E65")));

    // An emptied text still goes out, as a message with no data; an empty
    // buffer block sends nothing, and a setup panel leaves sending to its owner.
    panel.beginTextEntry (800, 600);
    panel.editor->setText ("");
    panel.buttonClicked (panel.okButton.get(), InfoDescClass::okId);
    EXPECT_EQ (takeSentAfterHeader(), programMessage (1, {}));

    edit (1).infoData.reset();
    InfoDescClass setupPanel (11, false, true, model);

    // Both panels still take Kept as their text; the single check after the loop shows that
    // neither sent anything.
    for (auto* p : { &panel, &setupPanel })
    {
        p->beginTextEntry (800, 600);
        p->editor->setText ("Kept");
        p->buttonClicked (p->okButton.get(), InfoDescClass::okId);
        EXPECT_EQ (p->text, "Kept");
    }

    EXPECT_TRUE (ports.takeSentBytes().empty());
}
