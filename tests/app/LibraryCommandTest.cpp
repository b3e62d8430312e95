// The app bar's library command opens the library manager as a real window,
// so these run under xvfb-run and are skipped without a display.
#include "app/AppBar.h"
#include "app/ShellFixture.h"
#include "library/FileDialogBox.h"
#include "library/FileMan.h"
#include "support/MessageLoop.h"
#include "support/ModalLoopScript.h"
#include "widgets/OrbBut.h"
#include "support/RealDisplay.h"

#include <unistd.h>

namespace
{
    class MainCompWindows : public ShellTest
    {
    protected:
        void SetUp() override
        {
            if (! prepareRealDisplay())
                GTEST_SKIP() << "no display";

            mainWindow = std::make_unique<juce::DocumentWindow> ("Main", juce::Colours::black, 0, true);
            mainWindow->setBounds (100, 0, 1024, 768);
            main = makeMainComp();
            main->mainWindow = mainWindow.get();
        }

        void TearDown() override
        {
            main.reset();
            mainWindow.reset();
        }

        std::unique_ptr<juce::DocumentWindow> mainWindow;
        std::unique_ptr<MainComp> main;
    };
}

TEST_F (MainCompWindows, LibraryCommandOpensOneManagerWindowThatItsCloseRequestDeletes)
{
    main->handleAppBarCommand (AppBar::libraryManagerCommand);
    ASSERT_NE (main->libraryManagerWindow, nullptr);
    auto* first = main->libraryManagerWindow.get();
    EXPECT_TRUE (first->isOnDesktop());
    EXPECT_EQ (first->getBounds().getX(), 100) << "over the main window's span";

    main->handleAppBarCommand (AppBar::libraryManagerCommand);
    EXPECT_EQ (main->libraryManagerWindow.get(), first) << "a second command only brings it to the front";

    auto* content = first->content;
    ASSERT_NE (content, nullptr);
    content->resultCode = Lib_Manager_Comp::closeResult;
    content->sendChangeMessage();

    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return main->libraryManagerWindow == nullptr; }));
}

// A save the user asked for that fails names its file in a message box over
// the main component; what stood in the way (a folder, a link into a folder
// that is not there) stays as it was.
TEST_F (MainCompWindows, ExplicitSavesThatFailSayWhichFile)
{
    struct Case
    {
        const char* name;
        juce::File file;
        std::function<void()> save;
        bool linkIntoNothing;   // else a folder in the file's place
    };

    const auto libraryDone = [this]
    {
        main->handleAppBarCommand (AppBar::libraryManagerCommand);
        ASSERT_NE (main->libraryManagerWindow, nullptr);
        auto* content = main->libraryManagerWindow->content;
        content->libButtonClicked (content->getTabButton (Lib_Manager_Comp::libraryTabId), Lib_Manager_Comp::libraryTabId);
        ASSERT_NE (content->getLibraryPanel(), nullptr);

        content->getLibraryPanel()->getLibrary().addEntry ("Added", {});
        content->libButtonClicked (content->getTabButton (Lib_Manager_Comp::doneId), Lib_Manager_Comp::doneId);
        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return main->libraryManagerWindow == nullptr; }));
    };
    const auto midiPageOk = [this]
    {
        main->openMidiSetup (true);
        main->openMidiSetup (false);
    };

    const Case cases[] = {
        { "library DONE", Lib_Manager_Comp::getLibraryFile(), libraryDone, true },
        { "MIDI page OK", MidiCntrState::getPortsFile(), midiPageOk, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.file.deleteRecursively();

        if (c.linkIntoNothing)
        {
            ASSERT_EQ (symlink ("../missing/file", c.file.getFullPathName().toRawUTF8()), 0);
        }
        else
        {
            ASSERT_TRUE (c.file.getChildFile ("inside").create().wasOk());
        }

        c.save();

        auto* box = main->notice.getBox();
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->message.startsWith ("\"" + c.file.getFileName() + "\" could not be saved")) << box->message;
        EXPECT_EQ (box->getParentComponent(), main.get());
        EXPECT_TRUE (c.linkIntoNothing ? c.file.isSymbolicLink() : c.file.getChildFile ("inside").existsAsFile());

        main->notice.close();
    }

    // The list that DONE could not write is still owed: quit names it.
    main->saveAndQuit ([] {});
    auto* box = main->failedSaves.getBox();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->message.contains ("\n" + Lib_Manager_Comp::getLibraryFile().getFileName() + ": ")) << box->message;
}

// Quit writes the user's files first; those it cannot write are named in one
// box with the reason, and the user chooses: TRY AGAIN writes them once more,
// QUIT ANYWAY quits and leaves them as they were.
TEST_F (MainCompWindows, QuitNamesTheFilesItCouldNotWriteAndAsksWhatToDo)
{
    const auto folder = FileMan::getUserFolder();
    ASSERT_TRUE (folder.deleteRecursively());
    ASSERT_TRUE (folder.replaceWithText ("in the way"));
    int quits = 0;
    const auto quit = [&quits] { ++quits; };
    const auto boxShown = [this] { return main->failedSaves.getBox() != nullptr && main->failedSaves.getBox()->isVisible(); };
    const auto answer = [this] (bool tryAgain)
    {
        auto* box = main->failedSaves.getBox();
        box->buttonClicked (tryAgain ? &box->getOkButton() : &box->getCancelButton(), 0);
    };

    main->saveAndQuit (quit);
    ASSERT_TRUE (boxShown());
    auto* box = main->failedSaves.getBox();
    EXPECT_EQ (box->getParentComponent(), main.get());
    EXPECT_TRUE (box->message.startsWith ("These user files could not be saved:\n")) << box->message;

    for (auto name : { "tessipv53xx.dat", "V5310_Program Data.dat", "V5310_Multi Data.dat", "V5310_Pat_Vel_Data.dat" })
        EXPECT_TRUE (box->message.contains ("\n" + juce::String (name) + ": the folder cannot be made: ")) << box->message;

    EXPECT_EQ (box->getOkButton().getText(), "TRY AGAIN");
    EXPECT_EQ (box->getCancelButton().getText(), "QUIT ANYWAY");
    EXPECT_EQ (quits, 0);

    answer (true);
    EXPECT_TRUE (MessageLoop::pumpUntil (boxShown)) << "still in the way: asked again";
    EXPECT_EQ (quits, 0);

    answer (false);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return quits == 1; }));
    EXPECT_FALSE (boxShown());
    EXPECT_EQ (folder.loadFileAsString(), "in the way") << "quit anyway leaves the old file";

    // Mended while the box shows: TRY AGAIN writes everything and quits.
    main->saveAndQuit (quit);
    ASSERT_TRUE (boxShown());
    ASSERT_TRUE (folder.deleteFile());
    answer (true);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return quits == 2; }));
    EXPECT_FALSE (boxShown());
    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());
    EXPECT_TRUE (FileMan::getUserProgramBankFile().existsAsFile());
}

// Quit (a signal, the main window's close) while the library's LOAD dialog is
// open: the dialog ends as CANCEL first, the list stays as it was, and the
// library window goes with the main component afterwards.
TEST_F (MainCompWindows, QuitWhileALibraryFileDialogIsOpenEndsTheDialogFirst)
{
    const auto previousChooser = FileMan::chooser();
    FileMan::chooser() = FileMan::showFrameworkChooser;
    main->handleAppBarCommand (AppBar::libraryManagerCommand);
    ASSERT_NE (main->libraryManagerWindow, nullptr);
    auto* content = main->libraryManagerWindow->content;
    const auto entries = content->getLibraryPanel()->getLibrary().getNumEntries();

    int quits = 0;
    bool leftOpenByQuit = false;
    ModalLoopScript script;
    script.then ([] { return FileDialogBox::isAnyOpen(); }, [&] { main->saveAndQuit ([&quits] { ++quits; }); });
    script.then ([] { return true; }, [&]
    {
        // Only so that a dialog that quit left open does not hold the test.
        if (auto* dialog = dynamic_cast<FileDialogBox*> (juce::Component::getCurrentlyModalComponent()))
        {
            leftOpenByQuit = true;
            dialog->exitModalState (0);
        }
    });

    content->getLibraryButton (Lib_Manager_Comp::loadId)->press();
    FileMan::chooser() = previousChooser;

    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return script.finished(); }));
    EXPECT_FALSE (leftOpenByQuit);
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (content->getLibraryPanel()->getLibrary().getNumEntries(), entries);

    main.reset();
    MessageLoop::pump (50);
}
