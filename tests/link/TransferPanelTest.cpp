// The transfer panel's own operations, the receiver's queue and the spool,
// and the single-object request.
#include "LinkFixture.h"
#include "link/FIFO_Class.h"
#include "link/ObjectTransfer.h"
#include "link/ProgBar.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    // Each test gets a fresh model and a 1024 by 700 panel; receiver() reaches the model's
    // transfer queue, which the panel drives.
    class TransferPanelTest : public LinkTest
    {
    protected:
        FIFO_Class& receiver() { return *model.store.transfer; }

        ProgBar panel { &model, 1024, 700 };
    };
}

TEST_F (TransferPanelTest, ConfigureTitlesAndFillsTheRangeOfEachType)
{
    struct Case { int type; int mode; const char* title; int first; int last; };
    // Types 138, 155 and 133 open at 4096 to 8191, while the others open on ranges of their own.
    // Type 168 gets the bare title "Receive " with no kind after it.
    const Case cases[] {
        { 138, 2012, "Receive Programs", 4096, 8191 },
        { 155, 2012, "Receive Multi", 4096, 8191 },
        { 133, 2013, "Transmit Keymaps", 4096, 8191 },
        { 112, 2012, "Receive Songs", 1, 8191 },
        { 164, 2012, "Receive Velocity Patterns", 1, 8191 },
        { 103, 2012, "Receive Intonation Table", 1, 127 },
        { 149, 2012, "Receive Algs", 1, 2560 },
        { 151, 2012, "Receive FX Presets", 0, 4096 },
        { 168, 2012, "Receive ", 0, 4096 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        panel.configure (c.type, c.mode, 0);
        EXPECT_EQ (panel.titleLabel->getText(), c.title);
        EXPECT_EQ (panel.fromField->getText(), juce::String (c.first));
        EXPECT_EQ (panel.toField->getText(), juce::String (c.last));
        EXPECT_TRUE (panel.statusLabel->getText().isEmpty());
        EXPECT_TRUE (panel.startButton->isVisible());
        EXPECT_TRUE (panel.fromField->isVisible());
    }
}

TEST_F (TransferPanelTest, AllObjectsAndSingleObjectHideTheFields)
{
    // The all-objects choice starts on programs, type 138, and hides the From field, though To is
    // still filled in with 8191.
    panel.configure (ProgBar::allObjectsType, ProgBar::receiveMode, 0);
    EXPECT_EQ (panel.objectType, 138);
    EXPECT_TRUE (panel.allObjects);
    EXPECT_EQ (panel.titleLabel->getText(), "Receive Programs");
    EXPECT_FALSE (panel.fromField->isVisible());
    EXPECT_FALSE (panel.toLabel->isVisible());
    EXPECT_EQ (panel.toField->getText(), "8191");

    ProgBar single (&model, 300, 50);
    // With 1 as the third argument, the range collapses to id 1, and start, cancel and the From
    // label all stay hidden.
    single.configure (138, ProgBar::receiveMode, 1);
    EXPECT_EQ (single.firstId, 1);
    EXPECT_EQ (single.lastId, 1);
    EXPECT_FALSE (single.cancelButton->isVisible());
    EXPECT_FALSE (single.startButton->isVisible());
    EXPECT_FALSE (single.fromLabel->isVisible());
}

TEST_F (TransferPanelTest, StartClampsTheRangeAndAsksForTheFirstId)
{
    struct Case { int type; const char* from; const char* to; int first; int last; int receiverType; };
    // From and To are clamped into the type's range, and a To below From is raised to it. So "20"
    // to "5" becomes 20 to 20, text that is no number becomes 1 to 1, and 9000 to 9000 for type
    // 155 ends as 8190 to 8191. Type 168 runs the receiver on type 138.
    const Case cases[] {
        { 138, "0", "99999", 1, 8191, 138 },
        { 156, "0", "99999", 1, 8192, 156 },
        { 155, "9000", "9000", 8190, 8191, 155 },
        { 112, "20", "5", 20, 20, 112 },
        { 112, "abc", "", 1, 1, 112 },
        { 112, "1", "99999", 1, ObjectTransfer::largestId, 112 },
        { 168, "3", "4", 3, 4, 138 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " " + c.from + "-" + c.to);
        ports.clearSent();
        panel.configure (c.type, ProgBar::receiveMode, 0);
        panel.fromField->setText (c.from, false);
        panel.toField->setText (c.to, false);
        // Start locks the fields, gives its place to the cancel button and starts a range transfer
        // that asks for the first id at once.
        panel.buttonClicked (panel.startButton.get(), ProgBar::buttonId);

        EXPECT_EQ (panel.fromField->getText(), juce::String (c.first));
        EXPECT_EQ (panel.toField->getText(), juce::String (c.last));
        EXPECT_FALSE (panel.fromField->isEnabled());
        EXPECT_EQ (receiver().state, FIFO_Class::rangeTransfer);
        EXPECT_TRUE (receiver().active);
        EXPECT_EQ (receiver().firstId, c.first);
        EXPECT_EQ (receiver().lastId, c.last);
        EXPECT_EQ (receiver().objectType, c.receiverType);
        EXPECT_FALSE (panel.startButton->isVisible());
        EXPECT_EQ (panel.cancelButton->getArea(), panel.startButton->getArea());

        // Built requests start with four zero bytes, while the sent message starts with a
        // five-byte header. So sent bytes 5 onward must equal the request without its first four.
        auto request = bytesOf (ObjectTransfer::makeObjectRequest (c.receiverType, c.first));
        request.erase (request.begin(), request.begin() + 4);
        const auto sent = ports.sentBytes();
        ASSERT_EQ (sent.size(), 13u);
        EXPECT_EQ (Bytes (sent.begin() + 5, sent.end()), request);

        // Resets the receiver and the panel so the next row starts as configure alone would leave
        // it.
        receiver().stopTransfer();
        panel.fromField->setEnabled (true);
        panel.toField->setEnabled (true);
        panel.startButton->setVisible (true);
    }
}

TEST_F (TransferPanelTest, TransmitModeStartDoesNothing)
{
    // In transmit mode, Start neither activates the receiver nor sends anything.
    panel.configure (133, ProgBar::transmitMode, 0);
    panel.buttonClicked (panel.startButton.get(), ProgBar::buttonId);

    EXPECT_FALSE (receiver().active);
    EXPECT_TRUE (ports.sentBytes().empty());
}

// Enter and leaving the field keep what was typed; Escape puts back what the
// field held before the edit, which after a kept edit is that edit.
TEST_F (TransferPanelTest, RangeFieldsKeepOrRestoreTheTypedValue)
{
    // Replaces the whole field text, as typing over a selection does.
    const auto type = [] (juce::TextEditor& field, const char* text)
    {
        field.selectAll();
        field.insertTextAtCaret (text);
    };
    const auto escape = [] (juce::TextEditor& field)
    {
        field.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        // The pump lets anything the Escape key posts to the message loop run before the field is
        // read.
        MessageLoop::pump (30);
    };

    struct Case
    {
        const char* how;
        std::function<void (juce::TextEditor&)> endEdit;
        bool keepsTyped;
    };

    const Case cases[] {
        { "Enter", [] (juce::TextEditor& field) { field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); }, true },
        { "Escape", escape, false },
        { "leaving", [] (juce::TextEditor& field) { field.focusLost (juce::Component::focusChangedByMouseClick); }, true },
    };

    for (auto* field : { panel.fromField.get(), panel.toField.get() })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.how) + (field == panel.fromField.get() ? " in From" : " in To"));
            panel.configure (138, ProgBar::receiveMode, 0);
            // The value configure wrote; Escape on the first edit must bring it back.
            const auto configured = field->getText();

            type (*field, "5000");
            c.endEdit (*field);
            MessageLoop::pump (30);
            const auto expected = c.keepsTyped ? juce::String ("5000") : configured;
            EXPECT_EQ (field->getText(), expected);

            // A later edit cancelled with Escape returns to what the first one left.
            type (*field, "6000");
            escape (*field);
            EXPECT_EQ (field->getText(), expected);
        }
    }
}

TEST_F (TransferPanelTest, ProgressShowsIdNameAndBarWidth)
{
    struct Case { int first; int last; int current; juce::String name; int width; const char* status; };
    // The bar is 384 wide once current reaches last. 4101 in 4096 to 4106 gives 192, half of that,
    // and an id below the range gives 1. A non-empty name switches the status from "Checking..."
    // to "Receiving" with the name appended.
    const Case cases[] {
        { 4096, 4106, 4101, "Grand Piano         ", 192, "Receiving ID#: 4101 Grand Piano         " },
        { 4096, 4106, 4096, "", 0, "Checking...  ID#: 4096" },
        { 4096, 4106, 4000, "", 1, "Checking...  ID#: 4000" },
        { 7, 7, 7, "", 384, "Checking...  ID#: 7" },
        { 1, 4, 4, "", 384, "Checking...  ID#: 4" },
    };

    for (const auto& c : cases)
    {
        panel.firstId = c.first;
        panel.lastId = c.last;
        receiver().currentId = c.current;
        panel.objectName = c.name;

        // showProgress takes first and last from the panel but the current id from the receiver,
        // so both are set before the call.
        panel.showProgress (0);

        EXPECT_EQ (panel.bar->getWidth(), c.width);
        EXPECT_EQ (panel.bar->getHeight(), 24);
        EXPECT_EQ (panel.statusLabel->getText(), c.status);
    }
}

//==============================================================================
TEST_F (TransferPanelTest, RequestObjectStartsASingleTransferForProgramsAndSetups)
{
    // Kind 2 is requested as type 138, sent low group first as 0A 01, that is 10 + 128. Id 1 goes
    // out as 01 00.
    model.requestObject (2, 1);
    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 07 46 07 00 5A 20 00 0A 01 01 00 F7"));
    EXPECT_TRUE (receiver().active);
    EXPECT_EQ (receiver().state, FIFO_Class::singleObjectTransfer);
    EXPECT_EQ (receiver().firstId, 1);
    EXPECT_EQ (receiver().lastId, 1);
    EXPECT_EQ (receiver().currentId, 1);

    ports.clearSent();
    // Kind 11 becomes type 155, because 1B 01 is 27 + 128. Id 8191 is 7F 3F, that is 127 + 63 *
    // 128.
    model.requestObject (11, 8191);
    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 07 46 07 00 5A 20 00 1B 01 7F 3F F7"));
    EXPECT_EQ (receiver().objectType, 155);

    receiver().stopTransfer();
    ports.clearSent();
    // Kind 4 and id 0 are both refused: nothing is sent and no transfer starts.
    model.requestObject (4, 5);
    model.requestObject (2, 0);
    EXPECT_TRUE (ports.sentBytes().empty());
    EXPECT_FALSE (receiver().active);
}

TEST_F (TransferPanelTest, DataRequestsCarryLowGroupsFirst)
{
    // Id 300 is 44 + 2 * 128, so it goes out low group first as 2C 02.
    EXPECT_EQ (bytesOf (ObjectTransfer::makeObjectRequest (138, 300)),
               hexBytes ("00 00 00 00 5A 20 00 0A 01 2C 02 F7"));
    // Each 2048 argument takes three 7-bit groups, low first; 2048 is 16 * 128, so it goes out as
    // 00 10 00.
    EXPECT_EQ (bytesOf (ObjectTransfer::makeDataRequest (138, 5, 2048, 2048)),
               hexBytes ("00 00 00 00 5A 00 00 0A 01 05 00 00 10 00 00 10 00 F7"));
}

TEST_F (TransferPanelTest, HeaderNameBlanksWhatIsNoCharacter)
{
    // The 20-character name starts at the 0D byte. 0D and C1 become blanks, 41 and 42 stay A and
    // B, and the positions from F7 onward are blank.
    auto header = hexBytes ("07 46 07 00 5A 05 00 0A 01 05 00 10 00 00 00 0D 41 C1 42");
    header.push_back (0xf7);
    const auto name = ObjectTransfer::readHeaderName (blockOf (header));
    EXPECT_EQ (name, " A B" + juce::String::repeatedString (" ", 16));
}

//==============================================================================
TEST_F (TransferPanelTest, ReceiverKeepsEveryMessageInOrderUpToItsCap)
{
    // maximumWaiting + 5 values are queued, and the oldest are dropped: the first one kept is 5,
    // and five drops are counted.
    for (int i = 0; i < FIFO_Class::maximumWaiting + 5; ++i)
        receiver().receive (juce::MemoryBlock (&i, sizeof (i)));

    const auto waiting = receiver().takeWaitingMessages();
    ASSERT_EQ (waiting.size(), FIFO_Class::maximumWaiting);
    EXPECT_EQ (*static_cast<const int*> (waiting.getFirst().getData()), 5);
    EXPECT_EQ (receiver().droppedCount, 5);
    // Taking the messages empties the queue.
    EXPECT_TRUE (receiver().takeWaitingMessages().isEmpty());

    receiver().receive (juce::MemoryBlock (4, true));
    // Starting a transfer discards whatever was waiting before it.
    receiver().startTransfer (FIFO_Class::rangeTransfer, 138, 1, 2);
    EXPECT_TRUE (receiver().takeWaitingMessages().isEmpty());
}

TEST_F (TransferPanelTest, StopIsNotLostToALaterMessage)
{
    // A message arriving after a stop overwrites the broadcast code. The stop must still show, so
    // the counter is checked rather than the code.
    const auto stopsBefore = receiver().stopCount;
    receiver().stopTransfer();
    receiver().receive (juce::MemoryBlock (4, true));

    EXPECT_EQ (receiver().broadcastCode, FIFO_Class::messageStored);
    EXPECT_EQ (receiver().stopCount, stopsBefore + 1);
    EXPECT_FALSE (receiver().active);
}

TEST_F (TransferPanelTest, SpoolAdvancesOnlyWhenStartedAndNotHeld)
{
    // A fresh spool is not running, so advance leaves the index at -1.
    SpoolClass spool;
    spool.advance();
    EXPECT_EQ (spool.currentIndex, -1);

    spool.itemCount = 3;
    spool.currentIndex = 1;
    // A held spool does not move, even with items left.
    spool.hold = true;
    spool.advance();
    EXPECT_EQ (spool.currentIndex, 1);

    spool.hold = false;
    spool.running = true;
    spool.itemNames.add ("one");
    // Running and not held, advance moves on by one item.
    spool.advance();
    EXPECT_EQ (spool.currentIndex, 2);
    spool.advance();  // past the last item: emptied
    EXPECT_EQ (spool.itemCount, 0);
    EXPECT_EQ (spool.currentIndex, 0);
    EXPECT_FALSE (spool.running);
    EXPECT_TRUE (spool.itemNames.isEmpty());
}

TEST_F (TransferPanelTest, PaintDimsThePageAndTheBarsCarryNoCaption)
{
    const auto image = WidgetTest::paint (panel);

    // Points outside the panel show the translucent black dimming, while the point at x 192 in the
    // top strip is drawn opaque instead.
    EXPECT_EQ (image.getPixelAt (700, 600), juce::Colour (0x88000000));
    EXPECT_EQ (image.getPixelAt (192, 12), juce::Colour (0xff050606));
    EXPECT_EQ (image.getPixelAt (390, 12), juce::Colour (0x88000000));

    for (auto* button : { panel.track.get(), panel.bar.get(), panel.focusHolder.get() })
    {
        // All three buttons keep the default name and draw no caption text.
        EXPECT_EQ (button->getName(), "new button");
        EXPECT_TRUE (button->getButtonText().isEmpty());
    }
}
