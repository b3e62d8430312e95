// The app bar's library command opens the library manager as a real window,
// so these run under xvfb-run and are skipped without a display.
#include "app/AppBar.h"
#include "app/ShellFixture.h"
#include "support/MessageLoop.h"
#include "support/RealDisplay.h"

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
// the main component; the folder in the way stays as it was.
TEST_F (MainCompWindows, ExplicitSavesThatFailSayWhichFile)
{
    struct Case
    {
        const char* name;
        juce::File file;
        std::function<void()> save;
    };

    const auto libraryDone = [this]
    {
        main->handleAppBarCommand (AppBar::libraryManagerCommand);
        ASSERT_NE (main->libraryManagerWindow, nullptr);
        auto* content = main->libraryManagerWindow->content;
        content->libButtonClicked (content->getTabButton (Lib_Manager_Comp::libraryTabId), Lib_Manager_Comp::libraryTabId);
        ASSERT_NE (content->getLibraryPanel(), nullptr);
        content->libButtonClicked (content->getTabButton (Lib_Manager_Comp::doneId), Lib_Manager_Comp::doneId);
        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return main->libraryManagerWindow == nullptr; }));
    };
    const auto midiPageOk = [this]
    {
        main->openMidiSetup (true);
        main->openMidiSetup (false);
    };

    const Case cases[] = {
        { "library DONE", Lib_Manager_Comp::getLibraryFile(), libraryDone },
        { "MIDI page OK", MidiCntrState::getPortsFile(), midiPageOk },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.file.deleteRecursively();
        ASSERT_TRUE (c.file.getChildFile ("inside").create().wasOk());

        c.save();

        auto* box = main->notice.getBox();
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->message.startsWith ("\"" + c.file.getFileName() + "\" could not be saved")) << box->message;
        EXPECT_EQ (box->getParentComponent(), main.get());
        EXPECT_TRUE (c.file.getChildFile ("inside").existsAsFile());

        main->notice.close();
    }
}
