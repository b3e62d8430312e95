/*
 * Tests the library manager component and its window, using a processor and a model. The fixture
 * writes a three-entry library file where the manager reads it and builds the manager. Tests then
 * press library and tab buttons and answer the panel's overlay, while ScriptedDialogs supplies the
 * file-dialog answers and records which dialogs were shown. They follow state across several
 * steps: which buttons show for the list and the selection, when questions are asked, and what is
 * written on close or left owed in PendingUserWrites when a write fails. They also check how
 * overlays cover the window. The tests on a real display cover window placement, dragging and
 * close requests, including a close request made while a file dialog is modal.
 */
#include "LibraryTestSupport.h"

#include "library/ArrangementLibraryFile.h"
#include "library/FactoryPresets.h"
#include "library/LibraryEntry.h"
#include "library/FileDialogBox.h"
#include "library/Lib_Manager_Win.h"
#include "library/PendingUserWrites.h"
#include "model/MidiCntrState.h"
#include "performance/KeyPlayClass.h"
#include "widgets/OrbBut.h"
#include "support/MessageLoop.h"
#include "support/ModalLoopScript.h"
#include "support/RealDisplay.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>


using namespace LibraryTest;

namespace
{
    class LibManagerTest : public ::testing::Test
    {
    protected:
        LibManagerTest()
        {
            // The file is written before the manager is built, because the manager reads its list
            // on construction and later checks expect those three entries.
            const auto image = libraryImageOf ({ "Entry 1", "Entry 2", "Entry 3" });
            Lib_Manager_Comp::getLibraryFile().getParentDirectory().createDirectory();
            Lib_Manager_Comp::getLibraryFile().replaceWithData (image.getData(), image.getSize());
            manager = std::make_unique<Lib_Manager_Comp> (processor, model);
            manager->setSize (1024, 768);
        }

        LibClass& panel()    { return *manager->getLibraryPanel(); }
        OrbFile& library()   { return panel().getLibrary(); }

        void press (int id)
        {
            // ASSERT_NE returns only from this helper, so a missing button fails the test without
            // stopping its caller.
            auto* button = manager->getLibraryButton (id);
            ASSERT_NE (button, nullptr);
            button->press();
        }

        // Presses OK, NO or, for any other id, CANCEL on the panel's overlay.
        void answer (int buttonId)
        {
            auto* input = panel().getTextInput();
            ASSERT_NE (input, nullptr);
            (buttonId == TextInputCont::okId ? input->getOkButton()
               : buttonId == TextInputCont::noId ? input->getNoButton() : input->getCancelButton()).press();
        }

        void select (int row)
        {
            library().mouseDown (mouseAt (library(), 100, row * OrbFile::rowHeight + 5));
            library().dispatchPendingMessages();
        }

        // The captions of the shown library buttons, in the order they were made.
        juce::String shownButtons() const
        {
            juce::StringArray shown;

            // From the expected strings, the ids in this order are ADD CURRENT, APPLY, LOAD, SAVE,
            // RENAME, DELETE and CLEAR ALL. Hidden buttons are left out.
            for (auto id : { 1207, 1206, 1211, 1209, 1203, 1204, 1205 })
                if (auto* button = manager->getLibraryButton (id); button->isVisible())
                    shown.add (button->getText());

            return shown.joinIntoString (",");
        }

        TempHome home;
        FakeArrangementProcessor processor;
        MidiCntrState model;
        ScriptedDialogs dialogs;
        std::unique_ptr<Lib_Manager_Comp> manager;
    };
}

TEST_F (LibManagerTest, BuildsTheLibraryViewWithItsChildrenInPlace)
{
    EXPECT_EQ (manager->headerSuffix, "LIBRARY");
    EXPECT_EQ (library().getNumEntries(), 3);
    // The panel sits below a 50-pixel strip and is 1024 by 676 inside the 1024 by 768 manager.
    EXPECT_EQ (panel().getBounds(), juce::Rectangle<int> (0, 50, 1024, 676));
    EXPECT_EQ (manager->getTabButton (1201)->getBounds(), juce::Rectangle<int> (894, 698, 100, 34));
    EXPECT_TRUE (manager->getTabButton (1201)->isVisible());
    EXPECT_FALSE (manager->getTabButton (1217)->isVisible());
    EXPECT_EQ (manager->getWindowTools().getBounds(), juce::Rectangle<int> (2, 3, 54, 22));
    EXPECT_EQ (manager->getKeyPlayer().getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    EXPECT_EQ (manager->getKeyPlayer().backgroundColour.getAlpha(), 0);

    // Library buttons are 100 wide at y 22, stepping 106 or 110 along x from CLEAR ALL at 20 to
    // DELETE at 664.
    const std::pair<int, int> places[] = { { 1205, 20 }, { 1211, 126 }, { 1209, 232 }, { 1207, 342 },
                                           { 1206, 448 }, { 1203, 558 }, { 1204, 664 } };
    for (const auto& [id, x] : places)
        EXPECT_EQ (manager->getLibraryButton (id)->getBounds(), juce::Rectangle<int> (x, 22, 100, 34)) << id;

    manager->getTabButton (1217)->press();
    EXPECT_EQ (library().getNumEntries(), 3) << "a second press only lays out again";
}

TEST_F (LibManagerTest, ButtonsFollowTheListAndTheSelection)
{
    // With nothing selected only the four list-wide buttons show, and selecting row 2 adds APPLY,
    // RENAME and DELETE.
    EXPECT_EQ (shownButtons(), "ADD CURRENT,LOAD,SAVE,CLEAR ALL");

    select (2);
    EXPECT_EQ (shownButtons(), "ADD CURRENT,APPLY,LOAD,SAVE,RENAME,DELETE,CLEAR ALL");
    EXPECT_TRUE (panel().getPreview().isVisible());

    press (Lib_Manager_Comp::deleteId);
    EXPECT_FALSE (panel().getPreview().isVisible()) << "told at once, before the answer";
    answer (TextInputCont::okId);
    EXPECT_EQ (library().getNumEntries(), 2);
    EXPECT_EQ (shownButtons(), "ADD CURRENT,APPLY,LOAD,SAVE,RENAME,DELETE,CLEAR ALL") << "index 2 stays selected";

    // Two entries remain while index 2 stays selected, so APPLY, RENAME and DELETE do nothing:
    // nothing is applied and no overlay opens.
    press (Lib_Manager_Comp::applyId);
    press (Lib_Manager_Comp::renameId);
    press (Lib_Manager_Comp::deleteId);
    EXPECT_TRUE (processor.applied.empty()) << "nothing past the end";
    EXPECT_FALSE (panel().getTextInput()->isVisible());

    // NO empties the list without a save dialog, and with no entries only ADD CURRENT and LOAD
    // remain.
    press (Lib_Manager_Comp::clearAllId);
    answer (TextInputCont::noId);
    EXPECT_EQ (library().getNumEntries(), 0);
    EXPECT_EQ (dialogs.shownDialogs(), juce::String());
    EXPECT_EQ (shownButtons(), "ADD CURRENT,LOAD");

    // Three adds make index 2 a real entry again, and its payload is the live chunk stored by the
    // third add.
    for (int i = 0; i < 3; ++i)
    {
        press (Lib_Manager_Comp::addCurrentId);
        answer (TextInputCont::okId);
    }

    EXPECT_EQ (shownButtons(), "ADD CURRENT,APPLY,LOAD,SAVE,RENAME,DELETE,CLEAR ALL");
    press (Lib_Manager_Comp::applyId);
    ASSERT_EQ (processor.applied.size(), 1u);
    EXPECT_EQ (processor.applied[0], processor.liveChunk) << "the third entry's payload";
}

TEST_F (LibManagerTest, LoadAsksOnlyWhenChangedClearAlwaysAsks)
{
    const auto other = home.getFolder().getChildFile ("other.v53xx_arrlib");
    other.replaceWithData (libraryImageOf ({ "Other 1", "Other 2" }, 40).getData(), libraryImageOf ({ "Other 1", "Other 2" }, 40).getSize());

    // The list is unchanged, so LOAD shows only the open dialog, and the two other entries replace
    // the three.
    dialogs.choose (other);
    press (Lib_Manager_Comp::loadId);
    EXPECT_EQ (dialogs.shownDialogs(), "o") << "an unchanged list loads at once";
    EXPECT_EQ (library().getNumEntries(), 2);

    // CLEAR ALL asks even though the loaded list is unchanged, and CANCEL keeps both entries.
    press (Lib_Manager_Comp::clearAllId);
    ASSERT_TRUE (panel().getTextInput()->isVisible());
    EXPECT_EQ (panel().getTextInput()->getPrompt().getText(), "Save changes?");
    answer (TextInputCont::cancelId);
    EXPECT_EQ (library().getNumEntries(), 2);

    // After an add the list has changed, so LOAD opens the question and no second dialog is shown.
    press (Lib_Manager_Comp::addCurrentId);
    answer (TextInputCont::okId);
    press (Lib_Manager_Comp::loadId);
    EXPECT_TRUE (panel().getTextInput()->isVisible()) << "a changed list asks first";
    EXPECT_EQ (dialogs.shownDialogs(), "o");
}

TEST_F (LibManagerTest, RenameAndDeleteAskWithTheEntrysName)
{
    select (1);
    press (Lib_Manager_Comp::renameId);
    auto* input = panel().getTextInput();
    // Both the prompt and the entry carry the selected entry's name.
    EXPECT_EQ (input->getPrompt().getText(), "Rename Entry 2:");
    EXPECT_EQ (input->getEntry().getText(), "Entry 2");
    EXPECT_TRUE (input->getEntry().isVisible());
    answer (TextInputCont::cancelId);

    press (Lib_Manager_Comp::deleteId);
    EXPECT_EQ (input->getPrompt().getText(), "Delete Entry 2 ?");
    // The delete question hides both the text entry and NO.
    EXPECT_FALSE (input->getEntry().isVisible());
    EXPECT_FALSE (input->getNoButton().isVisible());
}

TEST_F (LibManagerTest, CloseRequestsCoalesceIntoOneMessage)
{
    ChangeCounter owner;
    manager->addChangeListener (&owner);

    // Two presses before any pump reach the owner as a single change message.
    manager->getTabButton (1201)->press();
    manager->getTabButton (1201)->press();
    EXPECT_EQ (manager->resultCode, 1113);
    MessageLoop::pump (100);
    EXPECT_EQ (owner.count, 1);

    // With resultCode reset, a press and release at (40, 10) on the window-tools strip sets it
    // again.
    manager->resultCode = 0;
    auto& tools = manager->getWindowTools();
    tools.mouseDown (mouseAt (tools, 40, 10));
    tools.mouseUp (mouseAt (tools, 40, 10));
    EXPECT_EQ (manager->resultCode, 1113) << "the whole strip is the close area";
    manager->removeChangeListener (&owner);
}

TEST_F (LibManagerTest, ClosingWritesTheListToTheLibraryFile)
{
    // Deleting the first entry leaves two. Destroying the manager writes them, and a new manager
    // reads the same two back.
    select (0);
    press (Lib_Manager_Comp::deleteId);
    answer (TextInputCont::okId);
    manager.reset();

    juce::MemoryBlock written;
    ASSERT_TRUE (Lib_Manager_Comp::getLibraryFile().loadFileAsData (written));
    juce::Array<juce::MemoryBlock> entries;
    ASSERT_TRUE (ArrangementLibraryFile::decode (written, entries));
    EXPECT_EQ (entries.size(), 2);

    manager = std::make_unique<Lib_Manager_Comp> (processor, model);
    EXPECT_EQ (library().getNumEntries(), 2) << "reopening reads the written file";
}

TEST_F (LibManagerTest, EmptiedLibraryReopensEmpty)
{
    // The emptied list is written on close, and the new manager opens with no entries.
    press (Lib_Manager_Comp::clearAllId);
    answer (TextInputCont::noId);
    manager.reset();

    manager = std::make_unique<Lib_Manager_Comp> (processor, model);
    EXPECT_EQ (library().getNumEntries(), 0);
}

namespace
{
    // Decodes the entries of a library file, and a file that cannot be loaded gives an empty
    // array.
    juce::Array<juce::MemoryBlock> entriesIn (const juce::File& file)
    {
        juce::MemoryBlock written;
        juce::Array<juce::MemoryBlock> entries;

        if (file.loadFileAsData (written))
            ArrangementLibraryFile::decode (written, entries);

        return entries;
    }
}

// A notice, a question or a failed save's box covers the whole window and
// takes every click on it, DONE and the button row included, until answered.
TEST_F (LibManagerTest, NoticesAndQuestionsCoverTheWholeWindow)
{
    const auto blocked = home.getFolder().getChildFile ("blocked.v53xx_arrlib");

    struct Case
    {
        const char* name;
        std::function<juce::Component*()> open;
    };

    // Each case opens one overlay on a fresh manager: a notice after a library file that does not
    // read, the CLEAR ALL question, or the failed-save box after saving into a path that is a
    // folder. The first case builds its own manager again after writing the damaged text.
    const Case cases[] = {
        { "unread library file", [this]
          {
              Lib_Manager_Comp::getLibraryFile().replaceWithText ("damaged");
              manager = std::make_unique<Lib_Manager_Comp> (processor, model);
              manager->setSize (1024, 768);
              return (juce::Component*) panel().getNotice();
          } },
        { "question", [this]
          {
              press (Lib_Manager_Comp::clearAllId);
              return (juce::Component*) panel().getTextInput();
          } },
        { "failed save", [&]
          {
              blocked.createDirectory();
              dialogs.choose (blocked);
              press (Lib_Manager_Comp::saveId);
              return (juce::Component*) panel().getFailedSaveBox();
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        manager = std::make_unique<Lib_Manager_Comp> (processor, model);
        manager->setSize (1024, 768);

        auto* overlay = c.open();
        ASSERT_NE (overlay, nullptr);
        manager->setVisible (true);
        // The overlay must be a direct child whose bounds equal the manager's whole local area.
        EXPECT_EQ (overlay->getParentComponent(), manager.get());
        EXPECT_EQ (overlay->getBounds(), manager->getLocalBounds());

        // Hit-testing at the centre of DONE, ADD CURRENT and the window tools must land on the
        // overlay or on one of its children.
        for (auto* covered : { (juce::Component*) manager->getTabButton (Lib_Manager_Comp::doneId),
                               (juce::Component*) manager->getLibraryButton (Lib_Manager_Comp::addCurrentId),
                               (juce::Component*) &manager->getWindowTools() })
        {
            const auto centre = covered->getBounds().getCentre();
            auto* clicked = manager->getComponentAt (centre);
            EXPECT_TRUE (clicked == overlay || overlay->isParentOf (clicked)) << covered->getBounds().toString();
        }
    }
}

// A notice has nothing to cancel: OK alone, in the middle.
TEST_F (LibManagerTest, UnreadLibraryNoticeHasOnlyOk)
{
    Lib_Manager_Comp::getLibraryFile().replaceWithText ("damaged");
    manager = std::make_unique<Lib_Manager_Comp> (processor, model);
    manager->setSize (1024, 768);

    auto* notice = panel().getNotice();
    ASSERT_NE (notice, nullptr);
    EXPECT_FALSE (notice->getCancelButton().isVisible());
    EXPECT_TRUE (notice->getOkButton().isVisible());
    // OK alone is centred on the 1024-wide manager, at x 512.
    EXPECT_EQ (notice->getOkButton().getBounds().getCentreX(), 512);
}

// A save to a chosen file that fails asks TRY AGAIN or CANCEL; TRY AGAIN
// writes the list once the way is clear, CANCEL goes on without it.
TEST_F (LibManagerTest, FailedSaveOffersTryAgain)
{
    const auto blocked = home.getFolder().getChildFile ("blocked.v53xx_arrlib");
    // Answers the box and then pumps messages until the box is gone or shown again, so the outcome
    // of the retry is known before the next check.
    const auto answer = [this] (bool tryAgain)
    {
        auto* box = panel().getFailedSaveBox();
        box->buttonClicked (tryAgain ? &box->getOkButton() : &box->getCancelButton(), 0);
        MessageLoop::pumpUntil ([this] { return panel().getFailedSaveBox() == nullptr || panel().getFailedSaveBox()->isVisible(); });
    };

    // A file inside the chosen path makes it a non-empty folder, so writing the library there
    // fails.
    ASSERT_TRUE (blocked.getChildFile ("inside").create().wasOk());
    dialogs.choose (blocked);
    press (Lib_Manager_Comp::saveId);

    auto* box = panel().getFailedSaveBox();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->message.startsWith ("\"blocked.v53xx_arrlib\" could not be saved:\n")) << box->message;
    EXPECT_EQ (box->getOkButton().getText(), "TRY AGAIN");
    EXPECT_EQ (box->getCancelButton().getText(), "CANCEL");

    answer (true);
    ASSERT_NE (panel().getFailedSaveBox(), nullptr) << "still in the way: asked again";

    // With the folder gone, TRY AGAIN writes all three entries and the box goes away.
    ASSERT_TRUE (blocked.deleteRecursively());
    answer (true);
    EXPECT_EQ (panel().getFailedSaveBox(), nullptr);
    EXPECT_EQ (entriesIn (blocked).size(), 3);

    // Deleting the leftover file and creating an empty folder blocks the path again. CANCEL then
    // removes the box, leaves the folder in place and owes nothing.
    ASSERT_TRUE (blocked.deleteFile() && blocked.createDirectory().wasOk());
    dialogs.choose (blocked);
    press (Lib_Manager_Comp::saveId);
    answer (false);
    EXPECT_EQ (panel().getFailedSaveBox(), nullptr);
    EXPECT_TRUE (blocked.isDirectory());
    EXPECT_FALSE (PendingUserWrites::isOwed (blocked)) << "the user chose to go on without it";
}

// The library file that cannot be written when the window closes is owed
// with the list as it was, and written when the way is clear, the window
// long gone. A save to a chosen file left unanswered at close is owed too.
TEST_F (LibManagerTest, ListThatCannotBeWrittenAtCloseIsOwed)
{
    const auto file = Lib_Manager_Comp::getLibraryFile();
    const auto blocked = home.getFolder().getChildFile ("blocked.v53xx_arrlib");
    // Both the library file's own path and blocked become folders holding a file, so both the
    // write at close and the chosen save fail.
    ASSERT_TRUE (file.deleteFile() && file.getChildFile ("inside").create().wasOk());
    ASSERT_TRUE (blocked.getChildFile ("inside").create().wasOk());

    press (Lib_Manager_Comp::addCurrentId);
    answer (TextInputCont::okId);
    dialogs.choose (blocked);
    press (Lib_Manager_Comp::saveId);
    ASSERT_NE (panel().getFailedSaveBox(), nullptr);

    // With the failed-save box still unanswered, saveOnClose reports failure, and destroying the
    // manager leaves both files owed.
    EXPECT_TRUE (panel().saveOnClose().failed());
    manager.reset();
    EXPECT_TRUE (PendingUserWrites::isOwed (file));
    EXPECT_TRUE (PendingUserWrites::isOwed (blocked));

    // Retrying while both paths are still blocked returns both, with the library file first.
    const auto stillBlocked = PendingUserWrites::retryAll();
    ASSERT_EQ (stillBlocked.size(), 2);
    EXPECT_EQ (stillBlocked[0].file, file);

    // Reopened meanwhile: the list as the user left it, not the older file.
    // The folder in the way now reads as a damaged library, which the write
    // at close sets aside.
    manager = std::make_unique<Lib_Manager_Comp> (processor, model);
    EXPECT_EQ (library().getNumEntries(), 4);
    manager.reset();
    // Closing the reopened manager writes the library file, so it is no longer owed.
    EXPECT_FALSE (PendingUserWrites::isOwed (file));
    EXPECT_EQ (entriesIn (file).size(), 4) << "the three read and the one added";

    // With blocked removed, a single retry writes it and nothing remains owed.
    ASSERT_TRUE (blocked.deleteRecursively());
    EXPECT_TRUE (PendingUserWrites::retryAll().isEmpty());
    EXPECT_EQ (entriesIn (blocked).size(), 4);
}

//==============================================================================
// Real windows: run under xvfb-run; skipped without a display.
namespace
{
    class LibManagerWindow : public LibManagerTest
    {
    protected:
        void SetUp() override
        {
            // Every test in this fixture is skipped when no display can be prepared. The main
            // window is placed at (300, 200), 1024 by 768.
            if (! prepareRealDisplay())
                GTEST_SKIP() << "no display";

            mainWindow = std::make_unique<juce::DocumentWindow> ("Main", juce::Colours::grey, 0, true);
            mainWindow->setBounds (300, 200, 1024, 768);
        }

        void TearDown() override
        {
            // The library window is released before the main window it was opened over.
            window.reset();
            mainWindow.reset();
        }

        std::unique_ptr<juce::DocumentWindow> mainWindow;
        std::unique_ptr<Lib_Manager_Win> window;
        ChangeCounter owner;
    };
}

TEST_F (LibManagerWindow, OpensOverTheMainWindowsSpanAtTheTopOnce)
{
    openLibraryManagerWindow (window, *mainWindow, processor, model, &owner);
    ASSERT_NE (window, nullptr);
    auto* first = window.get();

    // The window takes the main window's x and size but sits at y 0, with no title bar and always
    // on top. Its content fills it and points back to it.
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (300, 0, 1024, 768));
    EXPECT_EQ (window->getTitleBarHeight(), 0);
    EXPECT_TRUE (window->isAlwaysOnTop());
    EXPECT_TRUE (window->isVisible());
    EXPECT_EQ (window->content->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (window->content->window, window.get());

    openLibraryManagerWindow (window, *mainWindow, processor, model, &owner);
    EXPECT_EQ (window.get(), first) << "a second opening only brings it to the front";

    // DONE's press reaches the owner as one change message after pumping.
    window->content->getTabButton (1201)->press();
    MessageLoop::pump (50);
    EXPECT_EQ (owner.count, 1);
}

TEST_F (LibManagerWindow, DragsOnlyFromTheTitleStrip)
{
    openLibraryManagerWindow (window, *mainWindow, processor, model, &owner);
    auto& content = *window->content;

    // A press at y 20 is below the title strip, so the drag does not move the window. At y 19 the
    // same drag of (40, 30) moves it from (300, 0) to (340, 30).
    content.mouseDown (mouseAt (content, 500, 20));
    content.mouseDrag (mouseAt (content, 540, 50));
    EXPECT_EQ (window->getPosition(), juce::Point<int> (300, 0));

    content.mouseDown (mouseAt (content, 500, 19));
    content.mouseDrag (mouseAt (content, 540, 49));
    EXPECT_EQ (window->getPosition(), juce::Point<int> (340, 30));
}

// What Alt+F4 or the frame's close button sends: the library window asks its
// owner to close it, as its close area does; a file dialog closes as CANCEL.
TEST_F (LibManagerWindow, WindowManagerCloseRequestsCloseTheWindowAndTheFileDialog)
{
    openLibraryManagerWindow (window, *mainWindow, processor, model, &owner);
    window->userTriedToCloseWindow();
    MessageLoop::pump (50);
    EXPECT_EQ (owner.count, 1);
    EXPECT_EQ (window->content->resultCode, Lib_Manager_Comp::closeResult);

    // A modal FileDialogBox leaves its modal state when the window manager asks it to close.
    const auto folder = Lib_Manager_Comp::getLibraryFile().getParentDirectory();
    juce::FileBrowserComponent browser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                        folder, nullptr, nullptr);
    FileDialogBox dialog ("Load Arrangements", browser, false);
    dialog.setVisible (true);
    dialog.enterModalState();
    ASSERT_TRUE (dialog.isCurrentlyModal());
    dialog.userTriedToCloseWindow();
    EXPECT_FALSE (dialog.isCurrentlyModal());
}

namespace
{
    // Deletes the window when its content asks to be closed, as the main component does.
    struct DeletingOwner : juce::ChangeListener
    {
        explicit DeletingOwner (std::unique_ptr<Lib_Manager_Win>& w) : window (w) {}

        // The window is reset only when the content's result is closeResult, so other change
        // messages leave it open.
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            if (window != nullptr && window->content->resultCode == Lib_Manager_Comp::closeResult)
                window.reset();
        }

        std::unique_ptr<Lib_Manager_Win>& window;
    };

    // The framework's Cancel button of the file dialog shown, or nullptr.
    juce::Button* findCancelButton (juce::Component& parent)
    {
        // Searches every descendant depth-first for a Button captioned exactly "Cancel" and
        // returns the first match.
        for (auto* child : parent.getChildren())
        {
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == "Cancel")
                return button;

            if (auto* found = findCancelButton (*child))
                return found;
        }

        return nullptr;
    }
}

// The window manager asks the library window to close while LOAD's or SAVE's
// real file dialog is open, and the dialog's Cancel is pressed after it: the
// dialog ends as CANCEL, the window goes only after the button's handler has
// returned, and nothing touches it afterwards.
TEST_F (LibManagerWindow, CloseRequestWhileAFileDialogIsOpenClosesTheDialogFirst)
{
    // The framework's chooser is used, so pressing LOAD or SAVE opens a real FileDialogBox.
    FileMan::chooser() = FileMan::showFrameworkChooser;
    DeletingOwner closer (window);

    for (const auto id : { Lib_Manager_Comp::loadId, Lib_Manager_Comp::saveId })
    {
        SCOPED_TRACE (id);
        openLibraryManagerWindow (window, *mainWindow, processor, model, &closer);
        ASSERT_NE (window, nullptr);
        auto* button = window->content->getLibraryButton (id);
        // The SafePointer becomes null when the panel is deleted, which the test checks after the
        // window has gone.
        const juce::Component::SafePointer<LibClass> panel (window->content->getLibraryPanel());

        // There are two steps, each a condition and an action. The first waits for a file dialog
        // to be open and then asks the window to close; the second clicks Cancel in the modal
        // dialog.
        ModalLoopScript script;
        script.then ([] { return FileDialogBox::isAnyOpen(); }, [this] { window->userTriedToCloseWindow(); });
        script.then ([] { return true; }, []
        {
            if (auto* dialog = dynamic_cast<FileDialogBox*> (juce::Component::getCurrentlyModalComponent()))
                if (auto* cancel = findCancelButton (*dialog))
                    cancel->triggerClick();
        });

        button->press();

        // Once press returns, no dialog is open. The window disappears only while messages are
        // pumped, and the panel goes with it.
        EXPECT_FALSE (FileDialogBox::isAnyOpen());
        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return window == nullptr; }));
        EXPECT_EQ (panel, nullptr);
        MessageLoop::pump (50);
        EXPECT_TRUE (script.finished());
    }
}

// A bare name typed into the dialog's path box is a folder inside the one shown.
TEST_F (LibManagerWindow, FileDialogTakesARelativePathInsideTheFolderShown)
{
    const auto folder = Lib_Manager_Comp::getLibraryFile().getParentDirectory();
    ASSERT_TRUE (folder.getChildFile ("k").createDirectory().wasOk());
    juce::FileBrowserComponent browser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                        folder, nullptr, nullptr);
    FileDialogBox dialog ("Load Arrangements", browser, false);

    juce::ComboBox* pathBox = nullptr;

    // The last ComboBox among the browser's direct children is taken as the path box.
    for (auto* child : browser.getChildren())
        if (auto* box = dynamic_cast<juce::ComboBox*> (child))
            pathBox = box;

    ASSERT_NE (pathBox, nullptr);
    // A bare "k" resolves against the folder shown, so the root becomes its child k.
    pathBox->setText ("k", juce::sendNotificationSync);
    EXPECT_EQ (browser.getRoot(), folder.getChildFile ("k"));

    pathBox->setText (folder.getFullPathName(), juce::sendNotificationSync);
    EXPECT_EQ (browser.getRoot(), folder) << "an absolute path as typed";
}

TEST (LibManagerDefaultLibrary, OpensTheFiveDefaultEntriesAndWritesThemOnClose)
{
    TempHome home;
    FakeArrangementProcessor processor;
    MidiCntrState model;
    const auto file = Lib_Manager_Comp::getLibraryFile();
    // No library file exists yet, so the manager opens five entries that count as unchanged.
    // Closing writes exactly the factory default image, 3205 bytes.
    ASSERT_FALSE (file.exists());

    auto manager = std::make_unique<Lib_Manager_Comp> (processor, model);
    auto& library = manager->getLibraryPanel()->getLibrary();
    EXPECT_EQ (library.getNumEntries(), 5);
    EXPECT_FALSE (library.hasChanged());
    manager.reset();

    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_EQ (written, FactoryPresets::getDefaultLibrary());
    EXPECT_EQ (written.getSize(), 3205u);
}
