// The favourites panel: the block and the file it mirrors, how a slot is
// labelled, and the press, hold and deferred press its owners act on.
#include "PickerTestSupport.h"

#include "model/ObjSetupBankClass.h"
#include "model/ProgramCategoryNames.h"
#include "library/PendingUserWrites.h"
#include "library/UnreadUserFiles.h"
#include "pickers/FavoriteCont.h"
#include "support/MessageLoop.h"
#include "support/RealDisplay.h"
#include "widgets/LcdSheet.h"

#include <functional>

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Records the code of each slot button that broadcasts, in the order the changes arrive; other
    // broadcasters are ignored.
    struct ChangeLog : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            if (auto* button = dynamic_cast<FavBut*> (source))
                codes.push_back (button->code);
        }

        std::vector<int> codes;
    };

    class Favorites : public ModelTest
    {
    protected:
        Favorites()
        {
            // Fixture banks hold programs at 5, 7 and 9 and a setup at 3, which the slots look up
            // by kind and id.
            loadFixtureBank (*model->store.programBank, 138,
                             { { 5, namedProgram ("Grand", 0) }, { 7, namedProgram ("Drawbars", 3, 0, true) },
                               { 9, namedProgram ("Piano", 0) } });
            loadFixtureBank (*model->store.setupBank, 155, { { 3, fixtures::makeNamedBody ("Stage Split", 60, 3) } });
        }

        void writeFile (const juce::MemoryBlock& block)
        {
            // Creates the folder first so the file can be written there.
            auto file = MidiCntrState::getFavoritesFile();
            file.getParentDirectory().createDirectory();
            file.replaceWithData (block.getData(), block.getSize());
        }

        static juce::MemoryBlock entries (std::initializer_list<std::array<int, 3>> slots)
        {
            // Zero-filled 96 bytes, three per slot: the kind byte, then the id as a two-byte word,
            // so slot 2 takes bytes 6 to 8.
            juce::MemoryBlock block (96, true);
            for (const auto& [slot, kind, id] : slots)
            {
                setByte (block, slot * 3, kind);
                setWord (block, slot * 3 + 1, id);
            }
            return block;
        }
    };
}

TEST_F (Favorites, AssignWritesTheEntryAndTheWholeFileButNotOutsideTheSlots)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);

    // Slots 0 to 31 fit the 96-byte block; 32 and -1 lie outside it and must change nothing.
    panel.assignFavorite (2, 0, 300);
    panel.assignFavorite (31, 1, 3);
    panel.assignFavorite (32, 1, 3);
    panel.assignFavorite (-1, 1, 3);

    const auto expected = entries ({ { 2, 0, 300 }, { 31, 1, 3 } });
    // Id 300 is 0x012C, written high byte first at bytes 7 and 8.
    EXPECT_EQ ((int) (juce::uint8) model->favorites[7], 0x01);
    EXPECT_EQ ((int) (juce::uint8) model->favorites[8], 0x2c);
    EXPECT_EQ (model->favorites, expected);

    juce::MemoryBlock onDisk;
    ASSERT_TRUE (MidiCntrState::getFavoritesFile().loadFileAsData (onDisk));
    EXPECT_EQ (onDisk, expected);
    // Slot 31 holds its entry even though it lies past the visible slots.
    EXPECT_EQ (panel.getSlot (31).objectId, 3);
    EXPECT_FALSE (panel.getSlot (31).isVisible());
}

// A folder where the file belongs cannot be read: a change of a slot moves
// it aside whole, as any unread user file, and writes the file.
TEST_F (Favorites, AFolderWhereTheFileBelongsIsMovedAsideWholeWhenASlotChanges)
{
    const auto file = MidiCntrState::getFavoritesFile();
    ASSERT_TRUE (file.getChildFile ("inside").create().wasOk());
    FavoriteCont panel (model.get(), FavoriteCont::programKind);

    // Program 5 is the fixture named Grand.
    panel.assignFavorite (0, 0, 5);

    EXPECT_TRUE (UnreadUserFiles::getSetAsideFile (file).getChildFile ("inside").existsAsFile());
    EXPECT_EQ (file.getSize(), 96);
    EXPECT_EQ (shownLines (panel.getSlot (0).getDisplay())[0], "Grand");
}

// A user folder that takes no file: the assignment still shows, also after
// the panel labelled its slots from the file again, and its write is owed
// until the folder takes files again.
TEST_F (Favorites, AFailedWriteKeepsTheAssignmentShownAndOwesTheFile)
{
    const auto folder = home.getUserFolder();
    ASSERT_TRUE (folder.deleteRecursively());
    // A plain file stands where the user folder belongs, so the favourites folder cannot be made.
    ASSERT_TRUE (folder.replaceWithText ("not a folder"));
    const auto file = MidiCntrState::getFavoritesFile();
    FavoriteCont panel (model.get(), FavoriteCont::programKind);

    const auto saved = panel.assignFavorite (3, 0, 5);

    EXPECT_TRUE (saved.getErrorMessage().startsWith ("the folder cannot be made")) << saved.getErrorMessage();
    EXPECT_TRUE (PendingUserWrites::isOwed (file));

    juce::Image image (juce::Image::RGB, 1024, 700, true);
    juce::Graphics g (image);
    panel.paint (g);
    EXPECT_EQ (panel.getSlot (3).objectId, 5);
    EXPECT_EQ (shownLines (panel.getSlot (3).getDisplay())[0], "Grand");

    // A later change replaces what is owed; the retry writes the latest slots.
    panel.assignFavorite (4, 1, 3);
    // Removing the plain file lets the folder be made, so the owed write can go through.
    ASSERT_TRUE (folder.deleteFile());
    EXPECT_TRUE (PendingUserWrites::retryAll().isEmpty());

    juce::MemoryBlock onDisk;
    ASSERT_TRUE (file.loadFileAsData (onDisk));
    EXPECT_EQ (onDisk, entries ({ { 3, 0, 5 }, { 4, 1, 3 } }));
    EXPECT_FALSE (PendingUserWrites::isOwed (file));
}

TEST_F (Favorites, ADamagedFileReadsAsEmptyAndIsNotRewritten)
{
    // This is one byte short of the 96 a full file holds. The byte at 2 is the low byte of slot
    // 0's id, so read as entries the block would name program 5.
    juce::MemoryBlock damaged (95, true);
    setByte (damaged, 2, 5);
    writeFile (damaged);

    FavoriteCont panel (model.get(), FavoriteCont::programKind);

    EXPECT_EQ (panel.getSlot (0).objectId, 0);
    EXPECT_FALSE (panel.getSlot (0).getDisplay().isVisible());
    // Reading does not repair the file: it stays at 95 bytes.
    EXPECT_EQ (MidiCntrState::getFavoritesFile().getSize(), 95);
}

TEST_F (Favorites, SlotsAreLabelledFromTheFileByKind)
{
    writeFile (entries ({ { 0, 0, 5 }, { 1, 0, 7 }, { 2, 0, 6 }, { 3, 1, 3 }, { 4, 0, 0 }, { 25, 1, 3 } }));
    // This is a setup panel, yet each slot is labelled by the kind stored in its entry: kind 0 as
    // a program, kind 1 as a setup.
    FavoriteCont panel (model.get(), FavoriteCont::setupKind);

    struct Case { int slot; bool shown; juce::String number; int kind, category; juce::StringArray lines; };
    // Slot 2 names program 6, which the fixture bank leaves empty, so it shows with a blank name.
    // Slot 4's entry, kind 0 with id 0, leaves the display hidden and blank.
    const Case cases[] = {
        { 0, true, "5", 0, 0, { "Grand", getProgramCategoryName (0), "", "Lyra" } },
        { 1, true, "7", 0, 3, { "Drawbars", getProgramCategoryName (3), "", "TW7" } },
        { 2, true, "6", 0, 0, { "", getProgramCategoryName (0), "", "Lyra" } },   // an empty record
        { 3, true, "3", 1, 0, { "Stage Split", "", "", "" } },
        { 4, false, "", 0, 0, { "", "", "", "" } },
        { 25, true, "3", 1, 0, { "Stage Split", "", "", "" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        auto& display = panel.getSlot (c.slot).getDisplay();
        EXPECT_EQ (display.isVisible(), c.shown);
        EXPECT_EQ (display.getShownNumber(), c.number);
        EXPECT_EQ (display.getKind(), c.kind);
        EXPECT_EQ (display.getMainCategory(), c.category);
        EXPECT_EQ (shownLines (display), c.lines);
    }

    // Every slot exists, but only those below visibleSlotCount are shown.
    for (int slot = 0; slot < FavoriteCont::slotCount; ++slot)
        EXPECT_EQ (panel.getSlot (slot).isVisible(), slot < FavoriteCont::visibleSlotCount) << slot;

    // The setup panel's assignment control carries this fixed label, display kind and field code.
    EXPECT_EQ (panel.getAssignmentControl().label, "Multi Assign");
    EXPECT_EQ (panel.getAssignmentControl().displayKind, 2800);
    EXPECT_EQ ((int) panel.getAssignmentControl().fieldCode, 93);
}

TEST_F (Favorites, AnUnknownKindKeepsTheOldLabel)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);
    panel.setFavorite (6, 0, 5);

    // Kind 7 is neither program nor setup: the slot stores it, but its display keeps the Grand
    // label.
    panel.setFavorite (6, 7, 9);

    EXPECT_EQ (panel.getSlot (6).objectKind, 7);
    EXPECT_EQ (shownLines (panel.getSlot (6).getDisplay())[0], "Grand");
}

TEST_F (Favorites, LayoutCentresWidePanelsAndKeepsExitInTheCorner)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);
    // Slot 0 sits at x 14 up to a width of 1028 and is centred beyond that, at 140 for a width of
    // 1280.
    const struct { int width; int slot0X; } cases[] = { { 1280, 140 }, { 1028, 14 }, { 1024, 14 }, { 900, 14 } };

    for (const auto& c : cases)
    {
        panel.showAt (c.width, 700);
        EXPECT_EQ (panel.getSlot (0).getX(), c.slot0X) << c.width;
        // Slot 5 keeps its offset of 224 from slot 0 at y 144, and the exit button stays 80 from
        // the right edge at y 640 whatever the width.
        EXPECT_EQ (panel.getSlot (5).getBounds(), juce::Rectangle<int> (236 + c.slot0X - 12, 144, 214, 105)) << c.width;
        EXPECT_EQ (panel.getExitButton().getBounds(), juce::Rectangle<int> (c.width - 80, 640, 60, 36));
    }
}

TEST_F (Favorites, PressReportsAtOnceAndHoldASecondLater)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);
    ChangeLog log;
    auto& shortPress = panel.getSlot (1);
    auto& held = panel.getSlot (2);
    shortPress.addChangeListener (&log);
    held.addChangeListener (&log);

    // The press is reported without waiting for the release; the 50 ms pump stays short of the
    // hold.
    shortPress.mouseDown (mouseAt (shortPress, 5, 5));
    MessageLoop::pump (50);
    shortPress.mouseUp (mouseAt (shortPress, 5, 5));
    EXPECT_EQ (log.codes, std::vector<int> { FavBut::pressedCode });

    // The display's whole-surface touch is the same press.
    auto& display = held.getDisplay();
    display.mouseDown (mouseAt (display, 5, 5));
    // The display's press reports at once and its hold later; the wait ends when both have
    // arrived, or after 3000 ms.
    MessageLoop::pumpUntil ([&] { return log.codes.size() == 3; }, 3000);
    // The release after a hold adds no code.
    display.mouseUp (mouseAt (display, 5, 5));
    MessageLoop::pump (50);

    EXPECT_EQ (log.codes, (std::vector<int> { FavBut::pressedCode, FavBut::pressedCode, FavBut::heldCode }));
    // The short press stopped its hold timer on release.
    EXPECT_FALSE (shortPress.isTimerRunning());
}

// A tap whose press and release arrive together still recalls the favourite,
// however the slot was touched.
TEST_F (Favorites, ATapWithNoTimeBetweenPressAndReleaseIsAPress)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);
    ChangeLog log;

    const std::pair<const char*, std::function<juce::Component& (FavBut&)>> surfaces[] = {
        {"button", [] (FavBut& b) -> juce::Component& { return b; }},
        {"display", [] (FavBut& b) -> juce::Component& { return b.getDisplay(); }},
    };

    int slot = 0;
    for (const auto& [name, surfaceOf] : surfaces)
    {
        SCOPED_TRACE (name);
        // Each surface uses its own slot, so the listener is added once per button.
        auto& button = panel.getSlot (slot++);
        button.addChangeListener (&log);
        log.codes.clear();

        auto& surface = surfaceOf (button);
        surface.mouseDown (mouseAt (surface, 5, 5));
        // Down and up with no pump between, so no timer can have fired before the release.
        surface.mouseUp (mouseAt (surface, 5, 5));
        MessageLoop::pump (50);

        EXPECT_EQ (log.codes, std::vector<int> { FavBut::pressedCode });
        EXPECT_FALSE (button.isTimerRunning());
    }
}

TEST_F (Favorites, DeferredPressReportsOnlyAPressAndIgnoresSlotsOutsideTheList)
{
    FavoriteCont panel (model.get(), FavoriteCont::programKind);
    ChangeLog log;
    for (int slot = 0; slot < FavoriteCont::slotCount; ++slot)
        panel.getSlot (slot).addChangeListener (&log);

    for (int pending : { 40, -1, 30 })
    {
        // Slots 40 and -1 lie outside the list and report nothing; 30 is inside, though not shown,
        // and reports only a press.
        panel.pendingSlot = pending;
        panel.startTimer (10);
        MessageLoop::pumpUntil ([&] { return ! panel.isTimerRunning(); });
    }
    // A long pump afterwards shows that no hold follows the deferred press.
    MessageLoop::pump (1200);

    EXPECT_EQ (log.codes, std::vector<int> { FavBut::pressedCode });
    EXPECT_EQ (panel.getSlot (30).code, FavBut::pressedCode);
}

TEST_F (Favorites, AnIdlePanelStopsPaintingOnceLabelled)
{
    if (! prepareRealDisplay())
        GTEST_SKIP() << "no display";

    struct CountingPanel : FavoriteCont
    {
        using FavoriteCont::FavoriteCont;
        // Counts each paint, then draws as usual.
        void paint (juce::Graphics& g) override { ++paints; FavoriteCont::paint (g); }
        int paints = 0;
    };

    // The displays' sheet arriving later would repaint the slots once more.
    ASSERT_TRUE (LcdSheet::getInstance()->waitUntilDecoded());
    writeFile (entries ({ { 0, 0, 5 }, { 1, 1, 3 } }));
    CountingPanel panel (model.get(), FavoriteCont::programKind);
    panel.showAt (1024, 700);
    // On the desktop, the real display's message loop paints the panel rather than a call by hand.
    panel.addToDesktop (0);
    MessageLoop::pumpUntil ([&] { return panel.paints > 0; });
    // After the first paint, 200 ms lets the labelling repaints finish. The count is then taken
    // and must not move over the next 300 ms.
    MessageLoop::pump (200);

    const int settled = panel.paints;
    MessageLoop::pump (300);

    EXPECT_GT (settled, 0);
    EXPECT_EQ (panel.paints, settled);
}
