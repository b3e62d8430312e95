/*
 * Tests the library panel LibClass with a processor, a program bank and a library file under
 * home's folder. The fixture builds a panel over three named entries with the second one selected.
 * It then drives the panel as the manager would: it shows a question or a text entry, fills the
 * entry, and presses a button or a key. Afterwards the tests read back entry names, the dialogs
 * shown and the files on disk. Further tests cover the order of notifications, layout, writing the
 * list when the panel is destroyed, keeping damaged library files, and the program preview of the
 * selected entry.
 */
#include "LibraryTestSupport.h"

#include "fixtures/BankTextBuilder.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "library/ArrangementLibraryFile.h"
#include "library/LibClass.h"
#include "library/LibraryEntry.h"
#include "model/ObjProgramBankClass.h"
#include "support/MessageLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <optional>

using namespace LibraryTest;

namespace
{
    // The name is followed by the code, so "n0" means the fixture's own listener received code 0.
    struct NotificationLog : LIB_Listener
    {
        NotificationLog (std::vector<juce::String>& logToUse, juce::String nameToUse)
            : log (logToUse), name (std::move (nameToUse)) {}

        void libraryChanged (int code) override { log.push_back (name + juce::String (code)); }

        std::vector<juce::String>& log;
        juce::String name;
    };

    // A panel over three entries ("Entry 1" to "Entry 3") with entry 2 selected.
    class LibClassTest : public ::testing::Test
    {
    protected:
        LibClassTest()
        {
            openPanel ({ "Entry 1", "Entry 2", "Entry 3" });
            select (1);
            // The log is cleared last, which drops notifications from construction and the first
            // selection, so each test sees only the calls it causes.
            log.clear();
        }

        void openPanel (const juce::StringArray& names)
        {
            // The old panel goes first because destroying it writes the list to libraryFile.
            // Deleting the file afterwards leaves the new panel nothing to read, so it starts from
            // the image of the given names.
            panel.reset();
            libraryFile.deleteFile();
            panel = std::make_unique<LibClass> (processor, &programs, libraryFile, libraryImageOf (names));
            panel->setSize (1024, 676);
            panel->addLibraryListener (&notifications);
        }

        void select (int row)
        {
            auto& list = panel->getLibrary();
            // The click lands 5 pixels into the row's band at x 100. The list's queued messages
            // are then delivered at once, so the panel has seen the new selection before select
            // returns.
            list.mouseDown (mouseAt (list, 100, row * OrbFile::rowHeight + 5));
            list.dispatchPendingMessages();
        }

        juce::StringArray names() const
        {
            juce::StringArray result;

            for (const auto& entry : panel->getLibrary().getEntries())
                result.add (getEntryHeaderText (entry));

            return result;
        }

        // Answers typed into the entry instead of clicked.
        static constexpr int enterKey = -1, escapeKey = -2;

        // Asks as the manager does and clicks a button of the overlay, or
        // presses a key in its entry.
        void answer (int inputId, const juce::String& typed, int buttonId)
        {
            // Clear and load ask a YES/NO/CANCEL question, and every other input id opens a text
            // entry. setText afterwards replaces the text passed to showTextEntry and also fills
            // the entry of a question.
            if (inputId == LibClass::clearInput || inputId == LibClass::loadInput)
                panel->showQuestion ("Save changes?", "CANCEL", "YES", "NO", inputId);
            else
                panel->showTextEntry ("Name:", typed, "CANCEL", "OK", inputId);

            auto* input = panel->getTextInput();
            input->getEntry().setText (typed);

            // Enter and Escape go through the editor's key handling rather than a button.
            if (buttonId == enterKey || buttonId == escapeKey)
            {
                input->getEntry().keyPressed (juce::KeyPress (buttonId == enterKey ? juce::KeyPress::returnKey
                                                                                   : juce::KeyPress::escapeKey));
                MessageLoop::pump (30); // the editor answers its keys through its message queue
                return;
            }

            // Any id other than OK's or NO's presses CANCEL.
            auto& button = buttonId == TextInputCont::okId ? input->getOkButton()
                         : buttonId == TextInputCont::noId ? input->getNoButton() : input->getCancelButton();
            button.press();
        }

        TempHome home;
        juce::File libraryFile = home.getFolder().getChildFile ("Library.v53xx_arrlib");
        FakeArrangementProcessor processor;
        ObjProgramBankClass programs;
        std::vector<juce::String> log;
        NotificationLog notifications { log, "n" };
        std::unique_ptr<LibClass> panel;
    };
}

TEST_F (LibClassTest, AnswersChangeTheListAsAsked)
{
    // Each case reopens the panel on the same three entries with entry 2 selected and answers one
    // question. It then checks the names, the dialogs shown and whether saveFile was written.
    const auto otherFile = home.getFolder().getChildFile ("other.v53xx_arrlib");
    const auto saveFile = home.getFolder().getChildFile ("saved.v53xx_arrlib");
    const auto longName = juce::String::repeatedString ("n", 300);

    struct Case
    {
        const char* what;
        int inputId;
        juce::String typed;
        int button;
        std::vector<std::optional<juce::File>> dialogAnswers;   // nullopt cancels
        juce::StringArray expectedNames;
        // One letter for each dialog shown, in order, matching the queued answers; for example,
        // "so" means YES saved before loading.
        const char* expectedDialogs;
        bool savedFileExists;
    };

    const juce::StringArray three { "Entry 1", "Entry 2", "Entry 3" };
    // From the expected lists: input 1207 adds, 1203 renames, 1204 deletes, 1205 clears and 1211
    // loads, while buttons 1201, 1202 and 1200 act as OK, CANCEL and NO. A 300-character name is
    // cut to 256, an empty add becomes "Untitled", and an empty rename changes nothing. A
    // cancelled save or load keeps all three entries.
    const Case cases[] = {
        { "add, empty name", 1207, "", 1201, {}, { "Entry 1", "Entry 2", "Entry 3", "Untitled" }, "", false },
        { "add, named", 1207, "Mine", 1201, {}, { "Entry 1", "Entry 2", "Entry 3", "Mine" }, "", false },
        { "add, cancelled", 1207, "Mine", 1202, {}, three, "", false },
        { "rename", 1203, "  Renamed", 1201, {}, { "Entry 1", "  Renamed", "Entry 3" }, "", false },
        { "rename, 300 characters", 1203, longName, 1201, {}, { "Entry 1", longName.substring (0, 256), "Entry 3" }, "", false },
        { "rename, empty text", 1203, "", 1201, {}, three, "", false },
        { "rename, Enter", 1203, "Typed", enterKey, {}, { "Entry 1", "Typed", "Entry 3" }, "", false },
        { "rename, Escape", 1203, "Typed", escapeKey, {}, three, "", false },
        { "add, Enter", 1207, "Keyed", enterKey, {}, { "Entry 1", "Entry 2", "Entry 3", "Keyed" }, "", false },
        { "delete", 1204, "", 1201, {}, { "Entry 1", "Entry 3" }, "", false },
        { "delete, cancelled", 1204, "", 1202, {}, three, "", false },
        { "clear, NO", 1205, "", 1200, {}, {}, "", false },
        { "clear, YES and saved", 1205, "", 1201, { saveFile }, {}, "s", true },
        { "clear, YES and save cancelled", 1205, "", 1201, { std::nullopt }, three, "s", false },
        { "clear, CANCEL", 1205, "", 1202, {}, three, "", false },
        { "load, NO", 1211, "", 1200, { otherFile }, { "Other 1", "Other 2" }, "o", false },
        { "load, YES", 1211, "", 1201, { saveFile, otherFile }, { "Other 1", "Other 2" }, "so", true },
        { "load, YES and save cancelled", 1211, "", 1201, { std::nullopt, otherFile }, three, "s", false },
        { "load, NO and load cancelled", 1211, "", 1200, { std::nullopt }, three, "o", false },
        { "load, CANCEL", 1211, "", 1202, {}, three, "", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // otherFile is rewritten and saveFile removed on every pass, so no case sees another
        // case's result.
        const auto image = libraryImageOf ({ "Other 1", "Other 2" });
        otherFile.replaceWithData (image.getData(), image.getSize());
        saveFile.deleteFile();

        ScriptedDialogs scripted;
        // One scripted answer is queued for each dialog the case expects, and nullopt queues a
        // cancel.
        for (const auto& a : c.dialogAnswers)
            a.has_value() ? scripted.choose (*a) : scripted.cancel();

        openPanel (three);
        select (1);

        answer (c.inputId, c.typed, c.button);

        EXPECT_EQ (names(), c.expectedNames);
        EXPECT_EQ (scripted.shownDialogs(), juce::String (c.expectedDialogs));
        EXPECT_EQ (saveFile.existsAsFile(), c.savedFileExists);
        // After any answer the overlay is hidden and parked off-screen at (-100, -100), 50 by 50.
        EXPECT_FALSE (panel->getTextInput()->isVisible());
        EXPECT_EQ (panel->getTextInput()->getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
        EXPECT_EQ (panel->getLibrary().getSelectedEntry(), 1) << "the selected index is never reset";
    }
}

TEST_F (LibClassTest, AddStoresTheLiveChunkAndTellsListenersLastRegisteredFirst)
{
    std::vector<juce::String> order;
    // earlier is registered before later, so the order later0, earlier0 shows the newest listener
    // is told first. The fixture's listener is still told once, in its own log.
    NotificationLog later (order, "later"), earlier (order, "earlier");
    panel->addLibraryListener (&earlier);
    panel->addLibraryListener (&later);

    answer (LibClass::addInput, "Live", TextInputCont::okId);

    const auto& list = panel->getLibrary();
    ASSERT_EQ (list.getNumEntries(), 4);
    // The fourth entry's payload is the processor's live chunk, and adding marks the list as
    // changed.
    EXPECT_EQ (getEntryPayload (list.getEntry (3)), processor.liveChunk);
    EXPECT_TRUE (list.hasChanged());
    EXPECT_EQ (order, (std::vector<juce::String> { "later0", "earlier0" }));
    EXPECT_EQ (log, (std::vector<juce::String> { "n0" }));
}

TEST_F (LibClassTest, LayoutGivesTheListWholeRowsAndTellsTheListeners)
{
    // A height of 528 leaves the list 476 high, which holds 14 whole rows. Resizing notifies
    // listeners once, with code 0.
    panel->setSize (500, 528);
    EXPECT_EQ (panel->getLibrary().getBounds(), juce::Rectangle<int> (20, 10, 334, 476));
    EXPECT_EQ (panel->getLibrary().getVisibleRows(), 14);
    EXPECT_EQ (log, (std::vector<juce::String> { "n0" }));
}

TEST_F (LibClassTest, AfterDestructionTheFileHoldsTheList)
{
    // A list that never changed is still written on destruction, byte for byte equal to the image
    // of the three names.
    EXPECT_FALSE (panel->getLibrary().hasChanged());
    panel.reset();

    juce::MemoryBlock written;
    ASSERT_TRUE (libraryFile.loadFileAsData (written));
    EXPECT_EQ (written, libraryImageOf ({ "Entry 1", "Entry 2", "Entry 3" }));
}

// A library file that does not read (cut short, or a count of 0) shows the
// default library, as a missing one does, but is the user's file still:
// closing the panel leaves it as it is, unless the user changed the list,
// which is then written in its place.
TEST_F (LibClassTest, DamagedLibraryFileIsLeftAsItIsUnlessTheListChanged)
{
    const juce::MemoryBlock shortFile ("\x05\x00\x00\x00\x00", 5);
    juce::MemoryBlock countZero (25, true);
    countZero[10] = 5;
    for (int i = 20; i < 25; ++i)
        countZero[i] = (char) i;

    // For each damaged file, the panel shows the default image, and closing without a change
    // leaves the bytes as they were. Closing after an addition replaces the file with the default
    // entry plus the added one.
    for (const auto& damaged : { shortFile, countZero })
    {
        panel.reset();
        libraryFile.replaceWithData (damaged.getData(), damaged.getSize());
        panel = std::make_unique<LibClass> (processor, &programs, libraryFile, libraryImageOf ({ "Default" }));
        EXPECT_EQ (ArrangementLibraryFile::encode (panel->getLibrary().getEntries()), libraryImageOf ({ "Default" }));
        panel.reset();

        juce::MemoryBlock after;
        ASSERT_TRUE (libraryFile.loadFileAsData (after));
        EXPECT_EQ (after, damaged);

        panel = std::make_unique<LibClass> (processor, &programs, libraryFile, libraryImageOf ({ "Default" }));
        panel->getLibrary().addEntry ("Added", {});
        panel.reset();

        juce::MemoryBlock written;
        juce::Array<juce::MemoryBlock> entries;
        ASSERT_TRUE (libraryFile.loadFileAsData (written));
        ASSERT_TRUE (ArrangementLibraryFile::decode (written, entries));
        EXPECT_EQ (entries.size(), 2) << "the default and the one added";
    }
}

//==============================================================================
namespace
{
    // Programs 1 (a piano, sub category 4) and 2 (strings) in a program bank.
    void fillProgramBank (ObjProgramBankClass& bank)
    {
        fixtures::ProgramShape piano, strings;
        piano.name = "Grand";
        piano.category = 1;
        piano.subCategory = 4;
        strings.name = "Strings";
        strings.category = 5;
        strings.subCategory = 1;

        // The bank text is built for type code 138, and resetForTypeCode prepares the bank for the
        // same code before indexing that text.
        const auto built = fixtures::BankTextBuilder (138)
                               .addRecord (1, fixtures::buildProgram (piano).bytes)
                               .addRecord (2, fixtures::buildProgram (strings).bytes)
                               .addEmptyRecords (3, 8192)
                               .build();
        bank.bank.resetForTypeCode (138);
        bank.bank.indexBankText (built.text);
    }

    // The payload is wrapped in a one-entry library named "Shown", so select (0) picks exactly
    // that payload.
    juce::MemoryBlock librarySelecting (const juce::MemoryBlock& payload)
    {
        return ArrangementLibraryFile::encode ({ LibraryEntry::make ("Shown", payload) });
    }
}

TEST_F (LibClassTest, PreviewShowsTheSelectedArrangementsPrograms)
{
    fillProgramBank (programs);
    const auto chunk = makeArrangementChunk ({ 1, 2, 0, 9000, 65535, 3 });
    panel->getLibrary().loadLibraryImage (librarySelecting (chunk));
    select (0);

    auto& preview = panel->getPreview();
    EXPECT_TRUE (preview.isVisible());
    EXPECT_FALSE (preview.blank);
    EXPECT_EQ (preview.title, "Shown");
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (364, 10, 340, 520));

    // Numbers are padded to four digits with leading zeros, while 65535 keeps all five. Only
    // programs 1 and 2 carry categories, and the rest read 0.
    const juce::StringArray numbers { "0001", "0002", "0000", "9000", "65535", "0003" };
    const int mains[] = { 1, 5, 0, 0, 0, 0 };
    const int subs[] = { 4, 1, 0, 0, 0, 0 };

    for (int c = 0; c < numbers.size(); ++c)
    {
        EXPECT_EQ (preview.programNumbers[c], numbers[c]) << c;
        EXPECT_EQ ((int) preview.mainCategories[c], mains[c]) << c;
        EXPECT_EQ ((int) preview.subCategories[c], subs[c]) << c;
    }

    EXPECT_EQ (preview.programNames[0].trimEnd(), "Grand");
    EXPECT_EQ (preview.programNames[1].trimEnd(), "Strings");
    EXPECT_EQ (preview.programNames[5], juce::String()) << "an empty record";
    // The preview has 16 slots, more than the six numbers in the chunk.
    EXPECT_EQ (preview.programNumbers.size(), 16);
}

TEST_F (LibClassTest, PreviewOfAPayloadThatIsNoArrangementShowsProgramZero)
{
    fillProgramBank (programs);
    juce::MemoryBlock notArrangement ("V53xx_Plugin_Bank and more bytes", 33);
    notArrangement.setSize (400, true);
    const auto shortArrangement = makeArrangementChunk ({ 1, 2 }, 328);

    // None of the three payloads reads as an arrangement: text padded with zeros to 400 bytes, a
    // chunk built with 328, and an empty block. Each of the 16 slots falls back to program 0 with
    // no name and category 0.
    for (const auto& payload : { notArrangement, shortArrangement, juce::MemoryBlock() })
    {
        panel->getLibrary().loadLibraryImage (librarySelecting (payload));
        select (0);

        auto& preview = panel->getPreview();
        ASSERT_TRUE (preview.isVisible());

        for (int c = 0; c < 16; ++c)
        {
            EXPECT_EQ (preview.programNumbers[c], "0000");
            EXPECT_EQ (preview.programNames[c], juce::String());
            EXPECT_EQ ((int) preview.mainCategories[c], 0);
        }
    }
}
