#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The arrangement library: the ordered list of library entries with its
// changed flag and the file it belongs to, the reader and writer of library
// files, and the scrolling list that shows one row per entry. A click on a
// row selects it and sends a change message (a pop-up click a second one);
// a double click sends one too.
class OrbFile : public juce::Component,
                public juce::Timer,
                public juce::ChangeListener,
                public juce::ChangeBroadcaster
{
public:
    OrbFile (const juce::File& libraryFile, int listWidth);
    ~OrbFile() override;

    //==============================================================================
    // The list
    int getNumEntries() const noexcept                    { return entries.size(); }
    const juce::MemoryBlock& getEntry (int index) const   { return entries.getReference (index); }
    const juce::Array<juce::MemoryBlock>& getEntries() const noexcept { return entries; }

    // The entry index of the row last clicked, -1 before any click. Deleting,
    // emptying and loading leave it as it was, so it may lie past the end.
    int getSelectedEntry() const noexcept                 { return selectedEntry; }
    bool selectedEntryExists() const noexcept             { return selectedEntry >= 0 && selectedEntry < entries.size(); }
    int getSelectedRow() const noexcept                   { return selectedRow; }

    bool hasChanged() const noexcept                      { return changed; }
    const juce::File& getLibraryFile() const noexcept     { return libraryFile; }

    void addEntry (const juce::String& name, const juce::MemoryBlock& payload);
    void removeSelectedEntry();

    // Gives an entry of at least 300 bytes a new name; false when the index
    // is outside the list or the entry is too short.
    bool renameEntry (int index, const juce::String& name);

    // Empties the list (marked changed) and rebuilds the rows.
    void clearEntries();

    // Rebuilds the rows and the scrolling state; the selected entry is kept.
    void refreshList();

    //==============================================================================
    // Files. parseLibrary and loadLibraryFile return false, changing nothing,
    // for an image under 12 bytes or with a count below 1 (and the loader for
    // a missing file or a folder). saveLibraryFile writes atomically and
    // clears the changed flag only when the file was written.
    bool parseLibrary (const juce::MemoryBlock& image);
    bool loadLibraryImage (const juce::MemoryBlock& image);
    bool loadLibraryFile (const juce::File& file);

    // Far more arrangements than anyone keeps; a larger file is not read.
    static constexpr juce::int64 largestLibraryFileSize = (juce::int64) 64 << 20;

    // Reads the library file; when it does not exist, the given image (the
    // default library) instead. A file that cannot be read whole (empty,
    // damaged, not a regular file, larger than any library) shows the
    // default library too, is noted as unread and is kept (see
    // shouldWriteOnClose).
    void openLibrary (const juce::MemoryBlock& defaultImage);

    // Shows a list that an earlier close could not write to the library
    // file: it is still to be written there.
    void openUnwrittenList (const juce::MemoryBlock& image);
    juce::Result saveLibraryFile (const juce::File& file);

    // Told of every library write that failed (the file and why), so that the
    // user learns the list was not saved.
    std::function<void (const juce::File&, const juce::Result&)> onWriteFailed;

    // True when the library file does not hold the list shown: the list
    // changed, another file was loaded, or the file did not exist. A file
    // that holds the list, or that could not be read while the list is
    // unchanged, is left as it is when the panel closes.
    bool shouldWriteOnClose() const noexcept   { return unsavedInLibraryFile; }

    // True when the library file was found at opening but could not be read.
    bool wasLibraryFileUnread() const noexcept { return openedFileUnread; }

    // Through the file dialog; false when the dialog was cancelled (or the
    // file could not be read or written). The library file stays the same.
    bool loadLibraryAs();
    bool saveLibraryAs();

    //==============================================================================
    // The view
    static constexpr int rowHeight = 34;
    static constexpr int thumbHeight = 43;

    int getListWidth() const noexcept       { return listWidth; }
    void setListWidth (int newListWidth);
    int getFirstVisibleRow() const noexcept { return firstVisibleRow; }
    int getVisibleRows() const noexcept     { return getHeight() / rowHeight; }
    bool canScroll() const noexcept         { return entries.size() > getVisibleRows(); }

    // The top of the scroll thumb for the current scroll position.
    int getThumbY() const noexcept;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void timerCallback() override;

private:
    void markChanged();
    void selectRowAt (int y, bool popupClick);
    void pressScrollBar (int y);
    void scrollTo (int row);
    void scrollBy (int rows)  { scrollTo (firstVisibleRow + rows); }
    int getThumbTravel() const noexcept;
    void renderRow (juce::Graphics& g, int row) const;

    juce::File libraryFile;
    juce::Array<juce::MemoryBlock> entries;
    bool changed = false;
    bool openedFileUnread = false;
    bool unsavedInLibraryFile = false;

    int selectedRow = -1;
    int selectedEntry = -1;
    int firstVisibleRow = 0;
    int listWidth;
    bool draggingThumb = false;
    int scrollDirection = 0;   // 1 up, 0 down, while an arrow area is held

    juce::Image thumb;

    static constexpr int repeatMilliseconds = 200;
    static constexpr int numberFontHeight = 14;
    static constexpr int nameFontHeight = 15;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbFile)
};
