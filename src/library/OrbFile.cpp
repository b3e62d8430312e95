/*
 * Keeps the library as an array of LibraryEntry blocks and draws them as 34-pixel rows starting at
 * firstVisibleRow, with a scroll bar to the right of listWidth. Every edit goes through
 * markChanged, which sets both the changed flag and unsavedInLibraryFile. Loading decodes an image
 * into entries and then resets the flags and the view; saving encodes the entries and reports
 * failures through onWriteFailed. Mouse handlers send a press either to row selection or to the
 * scroll bar depending on x, and the timer repeats arrow scrolling while the bar is held.
 */
#include "library/OrbFile.h"

#include "library/BankFileReading.h"

#include "library/ArrangementLibraryFile.h"
#include "library/LibraryEntry.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    const juce::Colour backgroundColour (0xff373535);
    const juce::Colour numberColour (0xffaaaaaa);
    const juce::Colour nameColour (0xffcccccc);
    const juce::Colour selectedNumberColour (0xffeeeeee);
    const juce::Colour selectedNameColour (0xffffffff);
    const juce::Colour rowColour (0xff3b3b43);
    const juce::Colour selectedRowColour (0xff7b7f95);
    const juce::Colour trackColour (0x50323030);
    const juce::Colour trackOutlineColour (0x5a4b4f57);

    // The chosen file of a library dialog, or a default File when cancelled.
    juce::File chooseLibraryFile (int mode, int fileKind, const juce::String& defaultName)
    {
        FileMan dialog;
        // chosenFile is read only when browse reported a choice; otherwise the empty File tells
        // callers the dialog was cancelled.
        return dialog.browse (mode, fileKind, defaultName) ? dialog.chosenFile : juce::File();
    }
}

OrbFile::OrbFile (const juce::File& fileOfLibrary, int widthOfList)
    : libraryFile (fileOfLibrary),
      listWidth (widthOfList),
      thumb (getEmbeddedImage ("igrid_thumb.png"))
{
}

OrbFile::~OrbFile()
{
    // Stops the arrow-repeat timer so no scroll step runs during destruction.
    stopTimer();
}

//==============================================================================
void OrbFile::addEntry (const juce::String& name, const juce::MemoryBlock& payload)
{
    // The new entry goes at the end; neither the selection nor the scroll position moves.
    entries.add (LibraryEntry::make (name, payload));
    markChanged();
    repaint();
}

void OrbFile::removeSelectedEntry()
{
    if (! selectedEntryExists())
        return;

    // Removing shifts later entries up, so selectedEntry now names the next entry, or lies past
    // the end when the last one was removed.
    entries.remove (selectedEntry);
    markChanged();
    refreshList();
}

bool OrbFile::renameEntry (int index, const juce::String& name)
{
    // writeName silently ignores a short entry; checking it here lets the caller get false instead
    // of a change that never happened.
    if (! juce::isPositiveAndBelow (index, entries.size())
        || entries.getReference (index).getSize() < (size_t) LibraryEntry::headerSize)
        return false;

    LibraryEntry::writeName (entries.getReference (index), name);
    markChanged();
    repaint();
    return true;
}

void OrbFile::markChanged()
{
    // changed tracks edits since the last load or save of any file, while unsavedInLibraryFile
    // tracks only whether the library file itself is behind.
    changed = true;
    unsavedInLibraryFile = true;
}

void OrbFile::clearEntries()
{
    // The list is marked changed even when it was already empty.
    markChanged();
    entries.clear();
    refreshList();
}

void OrbFile::refreshList()
{
    // Only the highlight is dropped; selectedEntry keeps its value.
    selectedRow = -1;
    firstVisibleRow = 0;
    repaint();
}

//==============================================================================
bool OrbFile::parseLibrary (const juce::MemoryBlock& image)
{
    if (! ArrangementLibraryFile::decode (image, entries))
        return false;

    // The changed flag set here is cleared again by loadLibraryImage, but unsavedInLibraryFile
    // stays set for the callers to decide.
    markChanged();
    return true;
}

bool OrbFile::loadLibraryFile (const juce::File& file)
{
    const auto read = readUserFile (file, largestLibraryFileSize);

    if (! ArrangementLibraryFile::isWhole (read.data) || ! loadLibraryImage (read.data))
        return false;

    // Loading a different file leaves the library file no longer holding the list shown, so it
    // must be written on close.
    unsavedInLibraryFile = file != libraryFile;
    return true;
}

bool OrbFile::loadLibraryImage (const juce::MemoryBlock& image)
{
    if (! parseLibrary (image))
        return false;

    // This must come after parseLibrary, whose markChanged would otherwise leave the freshly
    // loaded list flagged as edited.
    changed = false;
    openedFileUnread = false;
    refreshList();
    return true;
}

void OrbFile::openLibrary (const juce::MemoryBlock& defaultImage)
{
    const auto read = UnreadUserFiles::read (libraryFile, largestLibraryFileSize);

    if (read.outcome == UserFileRead::Outcome::missing)
    {
        // With no file on disk the default list is shown and flagged as unsaved, so the first
        // close creates the file.
        loadLibraryImage (defaultImage);
        unsavedInLibraryFile = true;
        return;
    }

    if (ArrangementLibraryFile::isWhole (read.data))
    {
        // An emptied library (a count of 0) opens empty.
        if (! loadLibraryImage (read.data))
        {
            // A whole file that still fails to decode (such as a count of 0) opens as an empty,
            // unchanged list instead of the default one.
            entries.clear();
            changed = false;
            refreshList();
        }
    }
    else
    {
        // The unreadable file is only noted, never replaced here; together with the false flag
        // below, an unchanged list does not overwrite it on close.
        UnreadUserFiles::note (libraryFile, { UserFileRead::Outcome::unreadable, {} });
        loadLibraryImage (defaultImage);
        openedFileUnread = true;
    }

    // Reached from both non-missing branches: whatever was shown came from, or stands in for, the
    // existing file.
    unsavedInLibraryFile = false;
}

void OrbFile::openUnwrittenList (const juce::MemoryBlock& image)
{
    // An emptied list (a count of 0) does not load: it opens empty.
    if (! loadLibraryImage (image))
    {
        entries.clear();
        refreshList();
    }

    // Marking after the load keeps both flags set, so the list is still written to the library
    // file.
    markChanged();
}

juce::Result OrbFile::saveLibraryFile (const juce::File& file)
{
    const auto written = UnreadUserFiles::write (file, ArrangementLibraryFile::encode (entries));

    if (written.failed())
    {
        if (onWriteFailed != nullptr)
            onWriteFailed (file, written);

        return written;
    }

    // Both flags change only after a successful write; saving to another file leaves the library
    // file still owing the list.
    changed = false;

    if (file == libraryFile)
        unsavedInLibraryFile = false;

    return written;
}

// The dialog runs a message loop, in which this list may have been deleted:
// it is touched again only when it still exists.
bool OrbFile::loadLibraryAs()
{
    // The SafePointer becomes null if this component is deleted while the dialog's message loop
    // runs.
    const SafePointer<OrbFile> self (this);
    const auto chosen = chooseLibraryFile (FileMan::openMode, FileMan::loadArrangementsKind, {});
    // The null check comes first, so loadLibraryFile is never called on a deleted object.
    return self != nullptr && chosen != juce::File() && loadLibraryFile (chosen);
}

bool OrbFile::saveLibraryAs()
{
    const SafePointer<OrbFile> self (this);
    const auto chosen = chooseLibraryFile (FileMan::saveMode, FileMan::saveArrangementsKind, "Untitled");
    return self != nullptr && chosen != juce::File() && saveLibraryFile (chosen);
}

//==============================================================================
void OrbFile::setListWidth (int newListWidth)
{
    listWidth = newListWidth;
    repaint();
}

int OrbFile::getThumbTravel() const noexcept
{
    // Pixels the thumb can move: for a height of 340, 10 rows × 34 − 43 = 297.
    return getVisibleRows() * rowHeight - thumbHeight;
}

int OrbFile::getThumbY() const noexcept
{
    const auto hiddenRows = entries.size() - getVisibleRows();

    if (hiddenRows <= 0)
        return 0;

    // Scales the first row into thumb travel, using int64 against overflow: 30 entries with 10
    // visible leave 20 hidden, and first row 10 gives 10 × 297 / 20 = 148.
    return (int) ((juce::int64) firstVisibleRow * juce::jmax (0, getThumbTravel()) / hiddenRows);
}

void OrbFile::scrollTo (int row)
{
    // The highest first row is the entry count minus the visible rows, and never below 0.
    const auto clamped = juce::jlimit (0, juce::jmax (0, entries.size() - getVisibleRows()), row);

    if (clamped == firstVisibleRow)
        return;

    firstVisibleRow = clamped;
    repaint();
}

void OrbFile::mouseDown (const juce::MouseEvent& event)
{
    draggingThumb = false;
    const auto x = event.getPosition().x;

    // Rows take x from 1 to listWidth−31 and the bar starts past listWidth−30, so x = 0 and x =
    // listWidth−30 do nothing.
    if (x >= 1 && x <= listWidth - 31)
        selectRowAt (event.getPosition().y, event.mods.isPopupMenu());
    else if (x > listWidth - 30 && canScroll())
        pressScrollBar (event.getPosition().y);
}

void OrbFile::selectRowAt (int y, bool popupClick)
{
    if (entries.isEmpty())
        return;

    // y / 34 picks the visible row: y = 75 is the third row shown; clicks below the last entry
    // select the last one.
    const auto row = juce::jlimit (0, entries.size() - 1, firstVisibleRow + y / rowHeight);
    selectedRow = row;
    selectedEntry = row;
    repaint();
    sendChangeMessage();

    // A pop-up click sends a second change message, which is how listeners tell it from a plain
    // click.
    if (popupClick)
        sendChangeMessage();
}

void OrbFile::pressScrollBar (int y)
{
    const auto thumbY = getThumbY();

    // A press on the thumb starts dragging; anywhere else on the bar scrolls one row toward the
    // press and keeps repeating.
    if (y >= thumbY && y < thumbY + thumbHeight)
    {
        draggingThumb = true;
        return;
    }

    scrollDirection = y < thumbY ? 1 : 0;
    scrollBy (scrollDirection == 1 ? -1 : 1);
    // Repeats every 200 ms until mouseUp stops the timer.
    startTimer (repeatMilliseconds);
}

void OrbFile::timerCallback()
{
    scrollBy (scrollDirection == 1 ? -1 : 1);
}

void OrbFile::mouseDrag (const juce::MouseEvent& event)
{
    const auto y = event.getPosition().y;

    if (draggingThumb)
    {
        const auto travel = getThumbTravel();

        if (travel > 0 && canScroll())
        {
            // The offset may reach travel+1, which can overshoot the last row; scrollTo clamps it.
            // For example, offset 148 with 20 hidden rows and a travel of 297 gives first row 148
            // × 20 / 297 = 9.
            const auto offset = juce::jlimit (0, travel + 1, y - thumbHeight + 20);
            scrollTo ((int) ((juce::int64) offset * (entries.size() - getVisibleRows()) / travel));
        }

        return;
    }

    // Dragging past the top or bottom edge scrolls one row per drag event.
    if (y > getHeight())
        scrollBy (1);
    else if (y < 0)
        scrollBy (-1);
}

void OrbFile::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
    draggingThumb = false;
}

void OrbFile::mouseDoubleClick (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void OrbFile::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (! canScroll() || wheel.deltaY == 0.0f)
        return;

    // Wheel up (positive deltaY) moves to earlier rows, one row per event whatever the delta.
    scrollBy (wheel.deltaY > 0.0f ? -1 : 1);
}

//==============================================================================
void OrbFile::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    // Stops at the last entry when the list is shorter than the view.
    const auto lastRow = juce::jmin (entries.size(), firstVisibleRow + getVisibleRows());

    for (int row = firstVisibleRow; row < lastRow; ++row)
    {
        // Each row restores the graphics state, so the origin shifts and clip reductions do not
        // pile up between rows.
        const juce::Graphics::ScopedSaveState saved (g);
        g.setOrigin (0, (row - firstVisibleRow) * rowHeight);
        renderRow (g, row);
    }

    if (! canScroll())
        return;

    juce::Path track;
    // The track sits 3 pixels right of the list, 24 pixels wide and as tall as the component.
    track.addRoundedRectangle ((float) (listWidth + 3), 0.0f, 24.0f, (float) getHeight(), 3.0f);
    g.setColour (trackColour);
    g.fillPath (track);
    g.setColour (trackOutlineColour);
    g.strokePath (track, juce::PathStrokeType (2.1f));

    g.drawImageAt (thumb, listWidth + 2, getThumbY());
}

void OrbFile::renderRow (juce::Graphics& g, int row) const
{
    const auto width = listWidth - 4;
    const auto selected = row == selectedRow;
    // Clipping to the row's width keeps long names off the scroll bar.
    g.reduceClipRegion (0, 0, width, rowHeight);

    // The 4-pixel insets above and below leave a gap between neighbouring rows.
    const juce::Rectangle<float> box (0.0f, 4.0f, (float) width, (float) (rowHeight - 8));
    g.setColour (selected ? selectedRowColour : rowColour);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    g.setFont (juce::Font ("Arial", (float) numberFontHeight, style));
    g.setColour (selected ? selectedNumberColour : numberColour);
    // Row numbers are shown 1-based.
    g.drawSingleLineText (juce::String (row + 1), 7, numberFontHeight + 4);

    g.setFont (juce::Font ("Arial", (float) nameFontHeight, style));
    g.setColour (selected ? selectedNameColour : nameColour);
    // Names start at x = 44, clear of the number column.
    g.drawSingleLineText (getEntryHeaderText (entries.getReference (row)), 44, numberFontHeight + 8);
}
