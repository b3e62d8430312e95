/*
 * Exercises the OrbFile list widget: loading and saving library images encoded by
 * ArrangementLibraryFile, the changed flag, whether the library file is rewritten at close,
 * selection by mouse presses, scrolling by wheel, scroll bar and drag, and painting. Each test
 * gets a fixture holding a temporary home folder, a list sized to show five rows and a change
 * counter registered as its listener. Entries come from imageOf, whose payloads depend only on
 * count and index, so two calls with the same count give equal bytes. Changes after loading are
 * made through addEntry, removeSelectedEntry and mouse events, and the tests then read back
 * entries, flags and the first visible row.
 */
#include "LibraryTestSupport.h"

#include "library/ArrangementLibraryFile.h"
#include "library/LibraryEntry.h"
#include "library/OrbFile.h"
#include "support/MessageLoop.h"
#include "support/TempHome.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace LibraryTest;

namespace
{
    // Fills size bytes with i + seed cut to a char, so payloads with different seeds differ; seed
    // 2 gives 2, 3, 4 and so on.
    juce::MemoryBlock payloadOf (int size, int seed)
    {
        juce::MemoryBlock payload ((size_t) size);

        for (int i = 0; i < size; ++i)
            payload[(size_t) i] = (char) (i + seed);

        return payload;
    }

    // Names the entries "Entry 1" up to "Entry count", each with a 329-byte payload seeded by its
    // index, and encodes them as one library image.
    juce::MemoryBlock imageOf (int count)
    {
        juce::Array<juce::MemoryBlock> entries;

        for (int i = 0; i < count; ++i)
            entries.add (LibraryEntry::make ("Entry " + juce::String (i + 1), payloadOf (329, i)));

        return ArrangementLibraryFile::encode (entries);
    }

    // A list of 334 x 170 (five visible rows) in a fresh HOME.
    class OrbFileTest : public ::testing::Test
    {
    protected:
        // A height of 5 * rowHeight gives exactly five visible rows, which the scrolling
        // expectations rely on: 12 entries leave 7 hidden rows.
        OrbFileTest()
        {
            list.setSize (334, 5 * OrbFile::rowHeight);
            // Removed again in the destructor, because changes is declared after list and so is
            // destroyed before it.
            list.addChangeListener (&changes);
        }

        ~OrbFileTest() override { list.removeChangeListener (&changes); }

        // ASSERT_TRUE inside a void helper only returns from the helper on failure, not from the
        // calling test.
        void fill (int count)
        {
            ASSERT_TRUE (list.loadLibraryImage (imageOf (count)));
        }

        // The default name differs from the list's own library file, so writing here never touches
        // that file.
        juce::File fileWith (const juce::MemoryBlock& bytes, const juce::String& name = "lib.v53xx_arrlib")
        {
            auto file = home.getFolder().getChildFile (name);
            file.replaceWithData (bytes.getData(), bytes.getSize());
            return file;
        }

        TempHome home;
        // Every OrbFile in these tests is built with 302 as its second argument.
        OrbFile list { home.getFolder().getChildFile ("Library.v53xx_arrlib"), 302 };
        ChangeCounter changes;
    };
}

//==============================================================================
TEST_F (OrbFileTest, LoadsAndSavesFilesAndKeepsTheChangedFlagHonest)
{
    // Loading an image leaves the list unchanged; adding an entry marks it changed and a
    // successful save clears the flag.
    fill (3);
    EXPECT_FALSE (list.hasChanged());

    list.addEntry ("Fourth", payloadOf (329, 9));
    EXPECT_TRUE (list.hasChanged());

    const auto saved = home.getFolder().getChildFile ("out.v53xx_arrlib");
    ASSERT_TRUE (list.saveLibraryFile (saved));
    EXPECT_FALSE (list.hasChanged());

    // A second list reads the saved file back and must hold the same four entries, with the added
    // one last at index 3.
    OrbFile other (saved, 302);
    ASSERT_TRUE (other.loadLibraryFile (saved));
    EXPECT_EQ (other.getEntries(), list.getEntries());
    EXPECT_EQ (getEntryHeaderText (other.getEntry (3)), "Fourth");
}

TEST_F (OrbFileTest, UnreadableFilesAreNotLoadedAndChangeNothing)
{
    fill (2);
    list.addEntry ("Changed", {});
    const auto before = list.getEntries();

    // Four ways a load can fail: absent, a directory, five zero bytes, and a well-formed image
    // with no entries.
    const std::pair<const char*, juce::File> cases[] = {
        { "missing", home.getFolder().getChildFile ("none.v53xx_arrlib") },
        { "folder", home.getFolder().getChildFile ("folder.v53xx_arrlib") },
        { "five bytes", fileWith (juce::MemoryBlock (5, true), "five.v53xx_arrlib") },
        { "count zero", fileWith (ArrangementLibraryFile::encode ({}), "zero.v53xx_arrlib") },
    };
    // The folder case only becomes a directory here, after the array was built from its path.
    cases[1].second.createDirectory();

    for (const auto& [what, file] : cases)
    {
        // Each failed load must leave both the entries and the changed flag set by addEntry
        // untouched.
        EXPECT_FALSE (list.loadLibraryFile (file)) << what;
        EXPECT_EQ (list.getEntries(), before) << what;
        EXPECT_TRUE (list.hasChanged()) << what;
    }
}

TEST_F (OrbFileTest, EmptyListIsSavedAsACountZeroFileAndAFolderIsNeverWritten)
{
    // The target first holds two entries, so the comparison below shows the save replaced it with
    // an empty-list image.
    const auto file = fileWith (imageOf (2));
    // The fixture list was never filled, so this saves an empty list.
    ASSERT_TRUE (list.saveLibraryFile (file));
    juce::MemoryBlock written;
    file.loadFileAsData (written);
    EXPECT_EQ (written, ArrangementLibraryFile::encode ({}));

    list.addEntry ("A", {});
    const auto folder = home.getFolder().getChildFile ("taken.v53xx_arrlib");
    folder.createDirectory();
    // Saving onto a directory fails, the directory stays, and the flag from addEntry stays set.
    EXPECT_FALSE (list.saveLibraryFile (folder));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (list.hasChanged()) << "changed is cleared only when written";
}

TEST_F (OrbFileTest, OpenUsesTheDefaultOnlyWhenTheFileIsMissingOrAFolder)
{
    const auto& file = list.getLibraryFile();

    // The library file does not exist yet, so the five-entry default is shown and the list counts
    // as unchanged.
    list.openLibrary (imageOf (5));
    EXPECT_EQ (list.getNumEntries(), 5);
    EXPECT_FALSE (list.hasChanged());

    // Writes the first 10 bytes of an empty-list encoding; such a file is expected to open as an
    // empty library rather than fall back to the default.
    file.replaceWithData (ArrangementLibraryFile::encode ({}).getData(), 10);
    OrbFile emptied (file, 302);
    emptied.openLibrary (imageOf (5));
    EXPECT_EQ (emptied.getNumEntries(), 0) << "an emptied library opens empty";

    // With a directory in the file's place the default is used again.
    file.deleteFile();
    file.createDirectory();
    OrbFile overFolder (file, 302);
    overFolder.openLibrary (imageOf (5));
    EXPECT_EQ (overFolder.getNumEntries(), 5);
}

// The library file is rewritten at close only when it does not hold the list
// shown: a list opened from it and not changed leaves it alone, whole or
// damaged (a damaged one reads as not there: the default list shows).
TEST_F (OrbFileTest, TheLibraryFileIsWrittenOnCloseOnlyWhenItDoesNotHoldTheList)
{
    // cutShort loses its last 100 bytes, leaving the third entry incomplete; twiceOver is two
    // complete two-entry images back to back.
    auto cutShort = imageOf (3);
    cutShort.setSize (cutShort.getSize() - 100);
    auto twiceOver = imageOf (2);
    twiceOver.append (imageOf (2).getData(), imageOf (2).getSize());

    const auto add = [] (OrbFile& library) { library.addEntry ("Added", payloadOf (329, 9)); };
    const auto loadAnother = [this] (OrbFile& library) { ASSERT_TRUE (library.loadLibraryFile (fileWith (imageOf (1)))); };
    const auto nothing = [] (OrbFile&) {};

    // shownDefault means openLibrary fell back to the five-entry default; written is the expected
    // shouldWriteOnClose answer after act runs.
    const struct
    {
        const char* what;
        std::optional<juce::MemoryBlock> file;
        std::function<void (OrbFile&)> act;
        bool shownDefault;
        bool written;
    } cases[] = {
        { "whole, unchanged", imageOf (3), nothing, false, false },
        { "whole, an entry added", imageOf (3), add, false, true },
        { "whole, another file loaded", imageOf (3), loadAnother, false, true },
        { "missing", std::nullopt, nothing, true, true },
        { "last entry cut short, unchanged", cutShort, nothing, true, false },
        { "twice over, unchanged", twiceOver, nothing, true, false },
        { "last entry cut short, an entry added", cutShort, add, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto file = home.getFolder().getChildFile ("Library.v53xx_arrlib");
        // The same path serves every case, so each one starts by clearing what the previous case
        // left.
        file.deleteFile();

        if (c.file.has_value())
            file.replaceWithData (c.file->getData(), c.file->getSize());

        OrbFile library (file, 302);
        library.openLibrary (imageOf (5));
        // No case file encodes five entries, so five can only come from the default.
        EXPECT_EQ (library.getNumEntries() == 5, c.shownDefault);

        c.act (library);
        EXPECT_EQ (library.shouldWriteOnClose(), c.written);
    }
}

TEST_F (OrbFileTest, SelectionSurvivesAddingDeletingAndRefreshing)
{
    fill (3);
    // A press 5 pixels into the third row selects entry 2.
    list.mouseDown (mouseAt (list, 100, 2 * OrbFile::rowHeight + 5));
    EXPECT_EQ (list.getSelectedEntry(), 2);

    list.addEntry ("New", {});
    // addEntry appends, so selected entry and selected row both stay at 2.
    EXPECT_EQ (list.getSelectedEntry(), 2);
    EXPECT_EQ (list.getSelectedRow(), 2);

    // After removal the selected index still reads 2, now naming the entry that followed, but no
    // row is shown as selected.
    list.removeSelectedEntry();
    EXPECT_EQ (list.getNumEntries(), 3);
    EXPECT_EQ (getEntryHeaderText (list.getEntry (2)), "New") << "the entry that followed";
    EXPECT_EQ (list.getSelectedEntry(), 2);
    EXPECT_EQ (list.getSelectedRow(), -1);

    // The first call deletes "New", leaving two entries and index 2 past the end, so the second
    // call removes nothing.
    list.removeSelectedEntry();
    list.removeSelectedEntry();
    EXPECT_EQ (list.getNumEntries(), 2) << "an index past the end deletes nothing";
    EXPECT_FALSE (list.selectedEntryExists());
}

TEST_F (OrbFileTest, DeletingTheOnlyEntryLeavesAnEmptyList)
{
    fill (1);
    // A press at y 5 falls in the first row and selects entry 0.
    list.mouseDown (mouseAt (list, 100, 5));
    list.removeSelectedEntry();
    EXPECT_EQ (list.getNumEntries(), 0);
    EXPECT_EQ (list.getSelectedRow(), -1);
    EXPECT_TRUE (list.hasChanged());
}

TEST_F (OrbFileTest, PressesSelectOnlyInTheRowAreaAndClampToTheLastRow)
{
    fill (3);
    struct Case { int x, y, expectedEntry; };
    // The row area ends at x 271, so x 272 and x 0 select nothing; a press below the three rows
    // selects the last entry.
    const Case cases[] = {
        { 0, 5, -1 },                 // left of the rows
        { 272, 5, -1 },               // between the rows and the scroll bar
        { 271, 5, 0 },                // the last row pixel
        { 1, OrbFile::rowHeight + 1, 1 },
        { 100, 4 * OrbFile::rowHeight + 3, 2 },   // below the last row: clamped
    };

    for (const auto& c : cases)
    {
        // A fresh list per case keeps an earlier selection from carrying over.
        OrbFile fresh (list.getLibraryFile(), 302);
        fresh.setSize (334, 170);
        fresh.loadLibraryImage (imageOf (3));
        fresh.mouseDown (mouseAt (fresh, c.x, c.y));
        EXPECT_EQ (fresh.getSelectedEntry(), c.expectedEntry) << c.x << ", " << c.y;
    }

    list.mouseDown (mouseAt (list, 50, 40));
    // The change notice arrives through the message loop, so the loop is pumped until the counter
    // moves.
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return changes.count > 0; }));

    // Never loaded, so it has no entries and a press inside the row area selects nothing.
    OrbFile empty (list.getLibraryFile(), 302);
    empty.setSize (334, 170);
    empty.mouseDown (mouseAt (empty, 50, 5));
    EXPECT_EQ (empty.getSelectedEntry(), -1);
}

TEST_F (OrbFileTest, WheelAndScrollBarActOnlyWithMoreRowsThanVisible)
{
    // Five entries fit the five visible rows, so neither the wheel nor a press in the scroll bar
    // area moves the view.
    fill (5);
    WidgetTest::wheel (list, -1.0f);
    list.mouseDown (mouseAt (list, 310, 160));
    EXPECT_EQ (list.getFirstVisibleRow(), 0);

    // With 12 entries each wheel event moves one row whatever its size: -1.0 and -0.1 both scroll
    // down one.
    fill (12);
    WidgetTest::wheel (list, -1.0f);
    WidgetTest::wheel (list, -0.1f);
    EXPECT_EQ (list.getFirstVisibleRow(), 2) << "one row per wheel event";
    WidgetTest::wheel (list, 1.0f);
    EXPECT_EQ (list.getFirstVisibleRow(), 1);

    // Twenty more events stop at 12 - 5 = 7.
    for (int i = 0; i < 20; ++i)
        WidgetTest::wheel (list, -1.0f);

    EXPECT_EQ (list.getFirstVisibleRow(), 7) << "clamped at rows - visible rows";
}

TEST_F (OrbFileTest, ScrollBarArrowAreasRepeatUntilRelease)
{
    fill (12);
    // A press in the track below the thumb scrolls one row at once and keeps repeating while held.
    list.mouseDown (mouseAt (list, 310, 160));   // below the thumb
    EXPECT_EQ (list.getFirstVisibleRow(), 1);

    MessageLoop::pumpUntil ([this] { return list.getFirstVisibleRow() >= 3; }, 2000);
    list.mouseUp (mouseAt (list, 310, 160));
    const auto stoppedAt = list.getFirstVisibleRow();
    EXPECT_GE (stoppedAt, 3);
    // Once released, further pumping must not move the view.
    MessageLoop::pump (450);
    EXPECT_EQ (list.getFirstVisibleRow(), stoppedAt);

    // A press above the thumb scrolls one row up at once.
    list.mouseDown (mouseAt (list, 310, 0));     // above the thumb
    EXPECT_EQ (list.getFirstVisibleRow(), stoppedAt - 1);
    list.mouseUp (mouseAt (list, 310, 0));
}

TEST_F (OrbFileTest, ThumbDragFollowsThePointer)
{
    fill (12);
    // Travel T = 5 * 34 - 43 = 127 for 7 hidden rows.
    list.mouseDown (mouseAt (list, 310, 10));
    struct Case { int y, row; };
    // Pointer positions with the first row each should give; positions past either end clamp to 0
    // and 7.
    const Case cases[] = { { 86, 3 }, { 150, 7 }, { 400, 7 }, { 23, 0 }, { -50, 0 }, { 60, 2 } };

    for (const auto& c : cases)
    {
        list.mouseDrag (mouseAt (list, 310, c.y));
        EXPECT_EQ (list.getFirstVisibleRow(), c.row) << c.y;
    }

    list.mouseUp (mouseAt (list, 310, 60));
    // Integer division gives 2 * 127 / 7 = 36, the thumb position for row 2 of 7 over 127 pixels
    // of travel.
    EXPECT_EQ (list.getThumbY(), 2 * 127 / 7);
}

TEST_F (OrbFileTest, DragPastTheEdgesScrollsOneRowPerEvent)
{
    fill (12);
    list.mouseDown (mouseAt (list, 100, 5));
    // Dragging below the list scrolls one row per event: two events take row 0 to 2, and one above
    // the list takes it back to 1.
    list.mouseDrag (mouseAt (list, 100, 200));
    list.mouseDrag (mouseAt (list, 100, 201));
    EXPECT_EQ (list.getFirstVisibleRow(), 2);
    list.mouseDrag (mouseAt (list, 100, -3));
    EXPECT_EQ (list.getFirstVisibleRow(), 1);
}

TEST_F (OrbFileTest, PaintsRowsSelectionAndScrollTrack)
{
    fill (3);
    list.mouseDown (mouseAt (list, 100, OrbFile::rowHeight + 5));
    // Entry 1 is selected before painting, so row 1 is drawn as the selection.
    auto image = WidgetTest::paint (list);

    // Colours are compared exactly; row 0 at y 17 and the selected row 1 at y 51 are expected to
    // differ.
    EXPECT_EQ (image.getPixelAt (250, 17), juce::Colour (0xff3b3b43));
    EXPECT_EQ (image.getPixelAt (250, 34 + 17), juce::Colour (0xff7b7f95));
    EXPECT_EQ (image.getPixelAt (250, 2), juce::Colour (0xff373535)) << "above the box";
    EXPECT_EQ (image.getPixelAt (315, 100), juce::Colour (0xff373535)) << "no track without scrolling";

    fill (12);
    image = WidgetTest::paint (list);
    // With 12 entries the track is drawn, so this pixel no longer matches the background.
    EXPECT_NE (image.getPixelAt (315, 120), juce::Colour (0xff373535)) << "track";
}
