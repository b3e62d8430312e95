// The app bar's library command opens the library manager as a real window,
// so these run under xvfb-run and are skipped without a display.
#include "app/AppBar.h"
#include "app/ShellFixture.h"
#include "library/FileDialogBox.h"
#include "library/FileMan.h"
#include "pickers/FavoriteCont.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"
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

        // A regular file where the user folder belongs: no user file can be written.
        static juce::File blockUserFolder()
        {
            const auto folder = FileMan::getUserFolder();
            EXPECT_TRUE (folder.deleteRecursively());
            EXPECT_TRUE (folder.replaceWithText ("in the way"));
            return folder;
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
    const auto folder = blockUserFolder();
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

// A second quit request while the box asks (a signal, with perhaps no one to
// see the box) gives up the files it names, also over a TRY AGAIN clicked
// but not yet acted on; the old files stay and each is named once on
// standard error. Without a box it does nothing.
TEST_F (MainCompWindows, ASecondQuitRequestGivesUpTheFilesTheBoxNames)
{
    const auto folder = blockUserFolder();
    int quits = 0;
    const auto quit = [&quits] { ++quits; };

    EXPECT_FALSE (main->quitWithoutFailedSaves());
    EXPECT_EQ (quits, 0);

    for (const bool clickedTryAgain : { false, true })
    {
        SCOPED_TRACE (clickedTryAgain ? "after TRY AGAIN" : "box asking");
        main->saveAndQuit (quit);
        auto* box = main->failedSaves.getBox();
        ASSERT_NE (box, nullptr);

        if (clickedTryAgain)
            box->buttonClicked (&box->getOkButton(), 0);

        // A third request before the answer is acted on changes nothing.
        const auto quitsBefore = quits;
        testing::internal::CaptureStderr();
        EXPECT_TRUE (main->quitWithoutFailedSaves());
        EXPECT_TRUE (main->quitWithoutFailedSaves());
        const auto told = juce::String (testing::internal::GetCapturedStderr());

        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return quits == quitsBefore + 1; }));
        MessageLoop::pump (50);
        EXPECT_EQ (quits, quitsBefore + 1);
        EXPECT_EQ (main->failedSaves.getBox(), nullptr) << "not asked again";

        for (const auto& file : { MidiCntrState::getSettingsFile(), FileMan::getUserProgramBankFile() })
        {
            const auto line = "Quit without saving " + file.getFullPathName() + "\n";
            EXPECT_EQ (told.indexOf (line), told.lastIndexOf (line)) << "named once";
            EXPECT_TRUE (told.contains (line)) << told;
        }

        EXPECT_EQ (folder.loadFileAsString(), "in the way");
    }
}

// A favourite reassigned on either page that cannot be written is told at
// once, naming the file; the slot keeps it, and quit lists the file until
// TRY AGAIN can write it.
TEST_F (MainCompWindows, AFavouriteThatCannotBeWrittenIsToldAtOnceAndWrittenAtQuit)
{
    const auto folder = blockUserFolder();

    struct Case
    {
        const char* page;
        std::function<FavoriteCont*()> open;
        int slot, kind, id;
    };

    const Case cases[] = {
        { "program list", [this]
          {
              main->openProgramList (true, 0, 1);
              main->programList->openFavorites();
              return main->programList->getFavorites();
          }, 2, FavoriteCont::programKind, 8 },
        { "setup list", [this]
          {
              main->openSetupList (true, 0, 1);
              main->setupList->openFavorites();
              return main->setupList->getFavorites();
          }, 5, FavoriteCont::setupKind, 3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.page);
        auto* panel = c.open();
        ASSERT_NE (panel, nullptr);
        auto& control = panel->getAssignmentControl();
        control.fieldCode = (juce::uint8) c.slot;
        control.setValue (c.id);
        control.events.add ((EventCode) TesCont::valueChangedEvent << 48);
        control.sendChangeMessage();

        ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return main->notice.getBox() != nullptr; }));
        const auto message = main->notice.getBox()->message;
        EXPECT_TRUE (message.startsWith ("\"Favorites.dat\" could not be saved:\nthe folder cannot be made")) << message;
        EXPECT_EQ (panel->getSlot (c.slot).objectId, c.id);
        EXPECT_EQ (panel->getSlot (c.slot).objectKind, c.kind);
        main->notice.close();
    }

    int quits = 0;
    main->saveAndQuit ([&quits] { ++quits; });
    auto* box = main->failedSaves.getBox();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->message.contains ("\nFavorites.dat: the folder cannot be made")) << box->message;

    ASSERT_TRUE (folder.deleteFile());
    box->buttonClicked (&box->getOkButton(), 0);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return quits == 1; }));

    juce::MemoryBlock onDisk;
    ASSERT_TRUE (MidiCntrState::getFavoritesFile().loadFileAsData (onDisk));
    ASSERT_EQ (onDisk.getSize(), 96u);
    const auto entry = [&onDisk] (int slot)
    {
        const auto* bytes = static_cast<const juce::uint8*> (onDisk.getData()) + 3 * slot;
        return std::array<int, 3> { bytes[0], bytes[1], bytes[2] };
    };
    EXPECT_EQ (entry (2), (std::array<int, 3> { 0, 0, 8 }));
    EXPECT_EQ (entry (5), (std::array<int, 3> { 1, 0, 3 }));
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
