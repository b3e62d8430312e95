/*
 * Exercises the WriteSnd dialog that stores a program or setup into a bank slot: its layout, which
 * slot it preselects, its category menus, renaming, the write with fetch-back from a simulated
 * instrument, failure handling, the description panel and keyboard handling of its text entries.
 * Each test builds bank contents with giveBank, then creates and shows a dialog with open. It
 * drives the dialog by calling buttonClicked directly through press, and reads results from the
 * dialog's public members, its event list and the bytes the fixture's ports captured. A write is
 * asynchronous, so writeAndSettle pumps the message loop until an event or a failure box appears.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/HexBlock.h"
#include "fixtures/BankTextBuilder.h"
#include "link/FIFO_Class.h"
#include "link/ObjectMessages.h"
#include "link/ProgBar.h"
#include "link/RequestBuilders.h"
#include "model/ProgramCategoryNames.h"
#include "pickers/OrbGrid.h"
#include "program_editor/InfoDescClass.h"
#include "program_editor/WriteSnd.h"
#include "support/RealDisplay.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/LCD_Comp.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/RenameCnt.h"

namespace
{
    // Bank type codes, used both for the model's bank holders and as keys into the simulated
    // instrument's banks.
    constexpr int programBank = 138, setupBank = 155;

    class WriteDialogTest : public ProgramEditTest
    {
    protected:
        // A bank of one kind whose records sit at ids, each named "Old <id>"
        // and of the length given (60 by default); a record after the last
        // gives that one its length.
        void giveBank (int type, std::initializer_list<int> ids, std::map<int, int> lengths = {})
        {
            fixtures::BankTextBuilder builder (type);

            for (auto id : ids)
                builder.addRecord (id, fixtures::makeNamedBody ("Old " + juce::String (id),
                                                                lengths.count (id) ? lengths[id] : 60, id));

            // std::max over the initializer list picks the largest id, not the last one written,
            // so for { 5, 6, 4096 … 4102 } the sentinel lands at 4103.
            builder.addRecord (std::max (ids) + 1, fixtures::makeNamedBody ("Sentinel", 60));

            auto& bank = model->store.getBankHolder (type)->bank;
            // The bank is reset before indexing because the case loops call giveBank again on the
            // same bank, and records from an earlier case must not stay in the index.
            bank.resetForTypeCode (type);
            bank.indexBankText (builder.build().text);
        }

        // The value is the number the dialog opens on, and the width drives the horizontal layout;
        // the height is always 768.
        WriteSnd& open (int kind, int width = 1024, int value = 4096)
        {
            // Assigning over dialog destroys any dialog from an earlier open, so a reference
            // returned by a previous call must not be used after the next one.
            dialog = std::make_unique<WriteSnd> (model, kind, 0, value, WriteSnd::writeMode);
            dialog->show (width, 768, WriteSnd::writeMode);
            return *dialog;
        }

        // Searches the dialog's buttons by id and throws when none matches, so a missing button
        // fails the test instead of dereferencing nothing.
        OrbBut& button (int id)
        {
            for (auto* b : dialog->buttons)
                if (b->getButtonId() == id)
                    return *b;

            throw std::runtime_error ("no such button");
        }

        // Clicks without a mouse event, by calling the dialog's handler with the button found and
        // its id.
        void press (int id) { dialog->buttonClicked (&button (id), id); }

        // Decodes each queued event as "type:kind:id": the top 16 bits, then the 12 bits starting
        // at bit 20, then the low 20 bits; a write of program slot 4097 reads "26:<kind>:4097".
        // The list is cleared, so the next call sees only newer events.
        juce::StringArray takeEventTypes()
        {
            juce::StringArray types;
            for (auto e : dialog->events)
                types.add (juce::String ((int) (e >> 48)) + ":" + juce::String ((int) ((e >> 20) & 0xfff)) + ":"
                           + juce::String ((int) (e & 0xfffff)));
            dialog->events.clearQuick();
            return types;
        }

        // WRITE, then the 200 ms wait and the fetch-back until it settled.
        void writeAndSettle()
        {
            press (WriteSnd::writeId);
            // Waits up to 5 s for the confirming event or a failure box, whichever comes first;
            // the extra 30 ms pump lets messages queued after it arrive before the test checks the
            // state.
            MessageLoop::pumpUntil ([this] { return ! dialog->events.isEmpty() || dialog->failureBox != nullptr; }, 5000);
            MessageLoop::pump (30);
        }


        // Whether the wire message is the payload, whose first placeholders
        // the model overwrites with the vendor header.
        static bool wasSent (const Bytes& wire, const juce::MemoryBlock& payload)
        {
            const auto bytes = bytesOf (payload);
            // The payload's first four bytes are placeholders, and the wire form is one byte
            // longer, so bytes 4 onward of the payload must equal bytes 5 onward of the wire; a
            // 20-byte payload matches only a 21-byte message.
            return wire.size() == bytes.size() + 1 && std::equal (bytes.begin() + 4, bytes.end(), wire.begin() + 5);
        }

        std::unique_ptr<WriteSnd> dialog;
    };
}

// The two cases differ by 256 px of width, and every box moves right by 128, so the content stays
// centred; the setup dialog has three buttons and the program dialog five.
TEST_F (WriteDialogTest, LayoutFollowsTheWidthAndAShowAgainMovesNothing)
{
    struct Case
    {
        int kind, width;
        std::vector<juce::Rectangle<int>> buttons;
        juce::Rectangle<int> display, grid, info;
    };

    const Case cases[] {
        { WriteSnd::programKind, 1024,
          { { 759, 464, 80, 36 }, { 759, 414, 80, 36 }, { 149, 228, 76, 36 }, { 259, 228, 106, 36 }, { 259, 268, 106, 36 } },
          { 135, 120, 216, 48 }, { 445, 88, 274, 612 }, { 83, 320, 320, 100 } },
        { WriteSnd::setupKind, 1280,
          { { 887, 464, 80, 36 }, { 887, 414, 80, 36 }, { 277, 228, 76, 36 } },
          { 263, 120, 216, 48 }, { 573, 88, 274, 612 }, { 211, 320, 320, 100 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        auto& d = open (c.kind, c.width);

        // The show at the end of the first pass makes the second pass check that showing again
        // keeps every bound; the show after the second pass is not checked.
        for (int pass = 0; pass < 2; ++pass)
        {
            ASSERT_EQ (d.buttons.size(), (int) c.buttons.size());
            for (int i = 0; i < d.buttons.size(); ++i)
                EXPECT_EQ (d.buttons[i]->getBounds(), c.buttons[(size_t) i]) << i;

            EXPECT_EQ (d.display->getBounds(), c.display);
            EXPECT_EQ (d.grid->getBounds(), c.grid);
            EXPECT_EQ (d.infoPanel->getBounds(), c.info);
            EXPECT_EQ (d.getBounds(), juce::Rectangle<int> (0, 0, c.width, 768));
            d.show (c.width, 768, WriteSnd::writeMode);
        }
    }
}

TEST_F (WriteDialogTest, PreselectsTheFirstFreeUserSlotAndShowsOnlyItsNumber)
{
    // Every record gets the default length of 60 except 4101, given 8; the dialog opens on number
    // 5.
    giveBank (programBank, { 5, 6, 4096, 4097, 4098, 4099, 4100, 4101, 4102 }, { { 4101, 8 } });
    auto& d = open (WriteSnd::programKind, 1024, 5);

    EXPECT_EQ (d.grid->getSelectedId(), 4101);
    EXPECT_EQ (d.display->getNumber(), 4101);
    // The name line comes from the opening record 5, not from the preselected slot, and is padded,
    // hence trimEnd.
    EXPECT_EQ (d.display->getNameLine().trimEnd(), "Old 5");

    // A row of the list changes the number and sends nothing.
    ports.takeSentBytes();
    d.grid->selectByValue (4098, true);
    // Lets any asynchronous reaction to the row choice run before the display and the ports are
    // checked.
    MessageLoop::pump (30);
    EXPECT_EQ (d.display->getNumber(), 4098);
    EXPECT_TRUE (ports.takeSentBytes().empty());

    // A missing opening record: its number, no name, categories 0.
    auto& missing = open (WriteSnd::programKind, 1024, 300);
    EXPECT_EQ (missing.display->getNameLine(), "");
    EXPECT_EQ (missing.display->getMainCategory(), 0);
}

TEST_F (WriteDialogTest, CategoryMenusSetTheDisplayAndSendTheChoice)
{
    ScriptedPopupMenu menus;
    std::vector<juce::StringArray> shown;
    int answer = 0;
    // Records each menu shown as "id text" strings and answers with the scripted id; an answer of
    // 0 stands for a dismissed menu.
    menus.choose = [&] (const std::vector<ScriptedPopupMenu::Item>& items)
    {
        juce::StringArray texts;
        for (const auto& item : items)
            texts.add (juce::String (item.id) + " " + item.text);
        shown.push_back (texts);
        return answer;
    };

    auto& d = open (WriteSnd::programKind);
    ports.takeSentBytes();

    struct Step
    {
        int buttonId, answer;
        int mainAfter, subAfter;
        juce::String firstItem; // empty: no menu at all
        std::function<void()> expectedSend;
    };

    // Item ids are one above the value they set: answer 13 gives main category 12 and answer 3
    // gives subcategory 2. The fourth step finds no subcategory names for category 5, so no menu
    // opens and nothing is sent.
    const Step steps[] {
        { WriteSnd::mainCategoryId, 13, 12, 0, "2 PIANO", [this] { model->sendParameterCc (0, 0, 12); } },
        { WriteSnd::subCategoryId, 3, 12, 2, "2 Drum", [this] { model->sendParameterCc (0, 1, 2); } },
        { WriteSnd::mainCategoryId, 6, 5, 2, "2 PIANO", [this] { model->sendParameterCc (0, 0, 5); } },  // sub kept
        { WriteSnd::subCategoryId, 2, 5, 2, "", {} },                                                   // no names for 5
        { WriteSnd::mainCategoryId, 0, 5, 2, "2 PIANO", {} },                                           // dismissed
    };

    for (const auto& s : steps)
    {
        // Combines button id and answer into one number so a failing step can be identified.
        SCOPED_TRACE (s.buttonId * 100 + s.answer);
        shown.clear();
        answer = s.answer;
        press (s.buttonId);

        EXPECT_EQ (shown.empty() ? juce::String() : shown.front()[0], s.firstItem);
        EXPECT_EQ (d.display->getMainCategory(), s.mainAfter);
        EXPECT_EQ (d.display->getSubCategory(), s.subAfter);

        // The bytes the click sent are taken first, then the expected call is made on the model
        // directly and its bytes taken too, so the two must match byte for byte; a step without a
        // send compares empty with empty.
        const auto sent = ports.takeSentBytes();
        if (s.expectedSend)
            s.expectedSend();
        EXPECT_EQ (sent, ports.takeSentBytes());
    }

    EXPECT_EQ (d.display->getSecondLine(), getProgramCategoryName (5));

    // The main menu lists the categories the catalogue names, each by its name.
    juce::StringArray named;
    // Categories 1 to 14 are listed, each with id category + 1; category 0 has no entry.
    for (int category = 1; category <= 14; ++category)
        named.add (juce::String (category + 1) + " " + getProgramCategoryName (category));

    shown.clear();
    answer = 0;
    press (WriteSnd::mainCategoryId);
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown.front(), named);
}

TEST_F (WriteDialogTest, RenameCutsOrPadsToSixteenAndSendsNothing)
{
    auto& d = open (WriteSnd::programKind);
    ports.takeSentBytes();

    struct Case
    {
        juce::String typed, expected;
    };

    // The long text is cut to its first 16 characters and "Short" is padded with 11 spaces, so
    // every name line is exactly 16 characters.
    for (const auto& c : { Case { "Twenty characters!!", "Twenty character" }, Case { "Short", "Short           " } })
    {
        press (WriteSnd::renameId);
        ASSERT_NE (d.renameBox, nullptr);
        // The box's x matches the display's x of 135, and it sits 10 px below the display's top
        // edge.
        EXPECT_EQ (d.renameBox->getPosition(), juce::Point<int> (135, 130));

        auto* editor = dynamic_cast<juce::TextEditor*> (d.renameBox->getChildComponent (0));
        ASSERT_NE (editor, nullptr);
        // A maximum length of 0 lifts the editor's limit, so the over-long text reaches the dialog
        // and the cut there is what gets tested.
        editor->setInputRestrictions (0);
        editor->setText (c.typed);
        auto* ok = dynamic_cast<OrbBut*> (d.renameBox->getChildComponent (2));
        // Child 2 of the box is its OK button, clicked with id 1111.
        d.buttonClicked (ok, 1111);

        EXPECT_EQ (d.display->getNameLine(), c.expected);
        EXPECT_EQ (d.renameBox, nullptr);
    }

    // Renaming only changes the display; the name travels with the write.
    EXPECT_TRUE (ports.takeSentBytes().empty());
}

TEST_F (WriteDialogTest, WritesNameAndDescriptionThenFetchesTheObjectBack)
{
    struct Case
    {
        int kind, bankType, nameType;
        juce::String description;
        const char* descriptionBlock; // empty: no description message
    };

    // A program sends no description even when one is typed; a setup sends one only when the text
    // is not empty.
    const Case cases[] {
        { WriteSnd::programKind, programBank, 2, "Not sent with a program", "" },
        { WriteSnd::setupKind, setupBank, 11, "Line one\nline two",
          "00000008000000010011 4C696E65206F6E65 40 6C696E652074776F" },
        { WriteSnd::setupKind, setupBank, 11, "", "" },
    };

    connectInstrument();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        giveBank (c.bankType, { 4096, 4097 }, { { 4097, 8 } });
        // The instrument holds a record named "Stored" at 4097, so a successful fetch-back can be
        // told apart from the locally indexed "Old 4097".
        instrument.banks[c.bankType][4097] = { "Stored", juce::MemoryBlock (200, true) };
        auto& d = open (c.kind);
        d.infoPanel->editor->setText (c.description);
        // Clears the requests made while opening, so index 0 below is the first write request.
        instrument.clearRequests();

        writeAndSettle();

        EXPECT_EQ (takeEventTypes(), juce::StringArray ("26:" + juce::String (c.kind) + ":4097"));
        // The model's bank now carries the name fetched back from the instrument, which shows the
        // write was followed by a read.
        EXPECT_EQ (model->store.getBankHolder (c.bankType)->bank.getRecordName (4097).trim(), "Stored");
        EXPECT_EQ (d.transferDialog, nullptr);
        EXPECT_FALSE (model->transferRouting);

        const auto requests = instrument.getRequests();
        ASSERT_GE (requests.size(), 2u);
        // Byte 5 of the first request carries the name type: 2 for a program, 11 for a setup.
        EXPECT_EQ (requests[0][5], c.nameType);

        juce::MemoryBlock description;
        // Builds the expected description message with the same builder as the code under test,
        // for slot 4097 and the given hex block; wasSent then ignores its header placeholders.
        buildObjectMessage (4097, 11, 0x20, 0x33, 0, hexBlock (c.descriptionBlock), 1, description);
        const auto sentDescription = std::any_of (requests.begin(), requests.end(), [&] (const Bytes& r) { return wasSent (r, description); });
        EXPECT_EQ (sentDescription, juce::String (c.descriptionBlock).isNotEmpty());
    }
}

TEST_F (WriteDialogTest, AnUnconfirmedWriteLeavesTheDialogOpenWithAMessage)
{
    struct Case
    {
        const char* fault;
        std::function<void (V5310Simulator&)> apply;
    };

    const Case cases[] {
        { "refused", [] (V5310Simulator& s) { s.refusedIds = { 4097 }; } },
        { "silent", [] (V5310Simulator& s) { s.faults.silent = true; } },
    };

    connectInstrument();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fault);
        // The simulator is shared across cases, so its refusals and faults are reset before each
        // case applies its own.
        instrument.refusedIds.clear();
        instrument.faults = {};
        giveBank (programBank, { 4096, 4097 }, { { 4097, 8 } });
        instrument.banks[programBank][4097] = { "Stored", juce::MemoryBlock (200, true) };
        c.apply (instrument);
        auto& d = open (WriteSnd::programKind);

        writeAndSettle();

        // No confirming event is queued when the write is refused or unanswered.
        EXPECT_TRUE (takeEventTypes().isEmpty());
        ASSERT_NE (d.failureBox, nullptr);
        EXPECT_EQ (d.transferDialog, nullptr);
        EXPECT_FALSE (model->transferRouting);

        // Only one box, and its OK takes it away.
        MessageLoop::pump (100);
        EXPECT_EQ (d.getNumChildComponents(), d.buttons.size() + 4);
        auto& ok = d.failureBox->getOkButton();
        d.failureBox->buttonClicked (&ok, ok.getButtonId());
        MessageLoop::pump (30);
        EXPECT_EQ (d.failureBox, nullptr);
        // The dialog is not in a window here, so having no parent is accepted in place of being on
        // screen.
        EXPECT_TRUE (d.isShowing() || d.getParentComponent() == nullptr);
    }
}

TEST_F (WriteDialogTest, NothingEmptyShowsWhileTheWrittenObjectIsAwaited)
{
    connectInstrument();
    // With the instrument silent, the fetch-back never completes, so the transfer dialog stays in
    // place to be inspected.
    instrument.faults.silent = true;
    giveBank (programBank, { 4096, 4097 }, { { 4097, 8 } });
    auto& d = open (WriteSnd::programKind);

    press (WriteSnd::writeId);
    MessageLoop::pumpUntil ([&d] { return d.transferDialog != nullptr; }, 2000);
    ASSERT_NE (d.transferDialog, nullptr);
    // The transfer dialog exists but stays hidden, so no empty progress view flashes during the
    // wait.
    EXPECT_FALSE (d.transferDialog->isVisible());
}

TEST_F (WriteDialogTest, TheOpeningRequestsTheDescriptionAndShowsIt)
{
    model->keyboardChannel = 4;
    auto& d = open (WriteSnd::programKind);
    const auto sent = ports.takeSentBytes();
    // Keyboard channel 4 leads to a request built for 3, one below it.
    EXPECT_TRUE (wasSent (sent, makeProgramEditDataRequest (3)));

    auto& buffer = edit (3);
    // The info block is set on the edit buffer and announced as an info change; the panel shows
    // its text with CR LF between lines.
    buffer.infoData = hexBlock ("000000000000 0001 00000080 00000003 41 40 42");
    buffer.changedParts.append (ObjProgramEditClass::infoChanged);
    buffer.sendChangeMessage();
    MessageLoop::pump (30);
    EXPECT_EQ (d.infoPanel->text, "A\r\nB");

    // The description panel asks the dialog, which opens text entry over itself.
    d.infoPanel->mouseDown (WidgetTest::mouseAt (*d.infoPanel, 5, 5));
    EXPECT_EQ (d.infoPanel->state, InfoDescClass::textEntry);
    // In text entry the panel covers the dialog's whole local area.
    EXPECT_EQ (d.infoPanel->getBounds(), d.getLocalBounds());
}

// Both text entries of the dialog answer Enter as OK and Escape as Cancel.
TEST_F (WriteDialogTest, EnterConfirmsAndEscapeCancelsItsTextEntries)
{
    auto& d = open (WriteSnd::programKind);
    const auto key = [] (juce::TextEditor& editor, int code)
    {
        editor.keyPressed (juce::KeyPress (code));
        MessageLoop::pump (30);
    };

    struct Case
    {
        const char* what;
        int keyCode;
        const char* name;
        const char* description;
    };

    // The Escape case expects the name and description typed in the Enter case, so the cases must
    // run in this order: Escape discards "Not this" and "Not these" and leaves the earlier values.
    const Case cases[] = {
        {"Enter", juce::KeyPress::returnKey, "Typed           ", "Typed words"},
        {"Escape", juce::KeyPress::escapeKey, "Typed           ", "Typed words"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        press (WriteSnd::renameId);
        ASSERT_NE (d.renameBox, nullptr);
        auto* nameEditor = dynamic_cast<juce::TextEditor*> (d.renameBox->getChildComponent (0));
        ASSERT_NE (nameEditor, nullptr);
        nameEditor->setText (c.keyCode == juce::KeyPress::returnKey ? "Typed" : "Not this");
        // The key goes straight to the editor's keyPressed, and the pump lets the dialog react
        // before the box is checked.
        key (*nameEditor, c.keyCode);
        EXPECT_EQ (d.renameBox, nullptr);
        EXPECT_EQ (d.display->getNameLine(), c.name);

        d.infoPanel->mouseDown (WidgetTest::mouseAt (*d.infoPanel, 5, 5));
        ASSERT_EQ (d.infoPanel->state, InfoDescClass::textEntry);
        d.infoPanel->editor->setText (c.keyCode == juce::KeyPress::returnKey ? "Typed words" : "Not these");
        key (*d.infoPanel->editor, c.keyCode);
        EXPECT_NE (d.infoPanel->state, InfoDescClass::textEntry);
        EXPECT_EQ (d.infoPanel->text, c.description);
    }
}

// On screen the box that opens for typing has the keyboard at once.
TEST_F (WriteDialogTest, ATextEntryThatOpensHasTheKeyboard)
{
    // Keyboard focus needs a real, visible window, so the test is skipped where no display can be
    // prepared.
    if (! prepareRealDisplay())
        GTEST_SKIP() << "no display";

    juce::DocumentWindow window ("Write", juce::Colours::black, 0, true);
    auto& d = open (WriteSnd::programKind);
    // The window shows the fixture-owned dialog without taking ownership; clearContentComponent at
    // the end detaches it before the window goes out of scope.
    window.setContentNonOwned (&d, true);
    window.setBounds (100, 100, 1024, 768);
    window.setVisible (true);
    window.toFront (true);
    MessageLoop::pump (100);

    press (WriteSnd::renameId);
    // Focus is granted asynchronously, so the loop is pumped for up to 2 s until the rename field
    // has it.
    MessageLoop::pumpUntil ([&d] { return d.renameBox != nullptr && d.renameBox->getChildComponent (0)->hasKeyboardFocus (false); }, 2000);
    EXPECT_TRUE (d.renameBox->getChildComponent (0)->hasKeyboardFocus (false)) << "the rename field";
    // Child 1 of the rename box is clicked with id 1113 to close it before the description panel
    // is opened.
    d.buttonClicked (dynamic_cast<OrbBut*> (d.renameBox->getChildComponent (1)), 1113);

    d.infoPanel->mouseDown (WidgetTest::mouseAt (*d.infoPanel, 5, 5));
    MessageLoop::pumpUntil ([&d] { return d.infoPanel->editor->hasKeyboardFocus (false); }, 2000);
    EXPECT_TRUE (d.infoPanel->editor->hasKeyboardFocus (false)) << "the description";

    window.clearContentComponent();
}
