/*
 * The library manager's panel: a list of library entries and a preview of the selected
 * arrangement's channel programs. It also hosts one overlay for text entry and questions, plus
 * notices for failed saves and unread files. Entry actions arrive through textInputAction and
 * change the list, then notify the panel's listeners. Lists that cannot be written when a panel
 * closes are kept in one process-wide map and registered with PendingUserWrites. The next panel on
 * the same file reopens that list, and the owed write stores it later.
 */
#include "library/LibClass.h"

#include "library/ArrangementLibraryFile.h"
#include "library/AtomicFileWriter.h"
#include "library/LibraryEntry.h"
#include "library/PendingUserWrites.h"
#include "library/UnreadUserFiles.h"
#include "model/ObjProgramBankClass.h"
#include "model/RawBytes.h"

#include <map>
#include <utility>

namespace
{
    const char* const arrangementMarker = "V53xxPluginSettings";
    // The length of arrangementMarker, which isArrangementChunk compares.
    constexpr int markerLength = 19;
    constexpr int chunkHeaderLength = 29;
    // 29 + 300 = 329 bytes, a chunk header followed by one arrangement record.
    constexpr int chunkLength = chunkHeaderLength + 300;
    // Channel c's program is a 16-bit value at 29 + 24 + 2c in the chunk; channel 3 is at byte 59.
    constexpr int firstChannelProgram = 24;
    constexpr int highestProgram = 8192;
    constexpr int mainCategoryByte = 30;
    constexpr int subCategoryByte = 31;
    constexpr int shortestProgram = 50;

    // The lists that a closing panel could not write to their library file,
    // kept until written so that the next panel opens them and not the older
    // file. Message thread only.
    std::map<juce::File, juce::MemoryBlock>& unwrittenLists()
    {
        static std::map<juce::File, juce::MemoryBlock> lists;
        return lists;
    }

    // A chunk counts as an arrangement only if it is at least 329 bytes long and starts with the
    // marker. Anything else previews as program 0 on every row.
    bool isArrangementChunk (const juce::MemoryBlock& payload)
    {
        return payload.getSize() >= (size_t) chunkLength
            && std::memcmp (payload.getData(), arrangementMarker, (size_t) markerLength) == 0;
    }
}

LibClass::LibClass (juce::AudioProcessor& processorToUse, const ObjProgramBankClass* bank,
                    const juce::File& libraryFile, const juce::MemoryBlock& defaultLibrary)
    : processor (processorToUse),
      programBank (bank),
      library (libraryFile, listWidth)
{
    // Both hooks are set before openLibrary, so whatever opening reports already reaches this
    // panel.
    library.addChangeListener (this);
    library.onWriteFailed = [this] (const juce::File& file, const juce::Result& result)
    {
        showFailedSave (file, result);
    };
    library.openLibrary (defaultLibrary);
    // Runs after openLibrary so that a list left unwritten by an earlier panel replaces what was
    // just read from the file.
    reopenUnwrittenList();
    addAndMakeVisible (library);
    // Added hidden; showEntryPreview shows it once an entry is selected.
    addChildComponent (preview);
    setSize (500, 600);
}

LibClass::~LibClass()
{
    // Both hooks are unhooked first, so the save below neither notifies listeners nor opens a
    // dialog on a panel being destroyed.
    library.removeChangeListener (this);
    library.onWriteFailed = nullptr;

    // Skipped when the owner already called saveOnClose, so the list is not written twice.
    if (! savedOnClose)
        saveOnClose();

    // Closed before the failed save was answered: the save is still owed.
    if (failedSave.getBox() != nullptr)
        oweList (failedSaveFile);
}

void LibClass::showFailedSave (const juce::File& file, const juce::Result& result)
{
    failedSaveFile = file;
    // The retry goes through the same save path, so a repeated failure is reported through
    // onWriteFailed again.
    failedSave.onOk = [this, file] { library.saveLibraryFile (file); };
    failedSave.show (getOverlayHost(), AtomicFileWriter::describeFailedSave (file, result),
                     { "TRY AGAIN", "CANCEL", 120 });
}

juce::Result LibClass::saveOnClose()
{
    // Set before the attempt, so the destructor does not repeat even a failed save.
    savedOnClose = true;

    if (! library.shouldWriteOnClose())
        return juce::Result::ok();

    // The panel is closing: the caller reports a failure where it stays
    // visible, and the list is owed until it is written.
    const auto& file = library.getLibraryFile();
    // The failure hook is removed only for this write and then restored. The failure is returned
    // to the caller instead of shown on the panel.
    const auto report = std::exchange (library.onWriteFailed, nullptr);
    const auto written = library.saveLibraryFile (file);
    library.onWriteFailed = report;

    if (written.failed())
    {
        oweList (file);
        return written;
    }

    // A successful write drops any owed write and any stored copy for this file.
    PendingUserWrites::forget (file);
    unwrittenLists().erase (file);
    return written;
}

// A list that an earlier panel could not write is what the user made last:
// it is shown instead of the older file.
void LibClass::reopenUnwrittenList()
{
    const auto& file = library.getLibraryFile();
    const auto unwritten = unwrittenLists().find (file);

    // A stored list whose write is no longer owed is ignored, and the file is shown as read.
    if (unwritten != unwrittenLists().end() && PendingUserWrites::isOwed (file))
        library.openUnwrittenList (unwritten->second);
}

void LibClass::oweList (const juce::File& file)
{
    // One copy of the list: the next panel opens it, and quit writes it.
    unwrittenLists()[file] = ArrangementLibraryFile::encode (library.getEntries());
    // The task captures the file, not the panel, so it can run after the panel is gone. It looks
    // the list up when it runs, so the latest copy is written, and it succeeds at once if another
    // panel already wrote it.
    PendingUserWrites::owe (file, [file]
    {
        const auto unwritten = unwrittenLists().find (file);

        if (unwritten == unwrittenLists().end())
            return juce::Result::ok();

        const auto result = UnreadUserFiles::write (file, unwritten->second);

        // The copy is kept after a failed write, so a later attempt or panel still has it.
        if (result.wasOk())
            unwrittenLists().erase (unwritten);

        return result;
    });
}

void LibClass::reportUnreadFiles()
{
    const auto folder = library.getLibraryFile().getParentDirectory();
    // takeUnreported is called with this library's folder; an empty description shows nothing.
    const auto text = UnreadUserFiles::describe (UnreadUserFiles::takeUnreported (folder));

    if (text.isNotEmpty())
        notice.show (getOverlayHost(), text);
}

void LibClass::notifyListeners()
{
    libraryListeners.call ([] (LIB_Listener& listener) { listener.libraryChanged (0); });
}

//==============================================================================
TextInputCont& LibClass::openTextInput (const juce::String& prompt, const juce::String& text,
                                        const juce::String& cancelText, const juce::String& okText,
                                        const juce::String& noText, int inputId, bool withEntry)
{
    auto& host = getOverlayHost();

    // Created on first use and kept on the overlay host, always on top, so one overlay serves
    // every prompt.
    if (textInput == nullptr)
    {
        textInput = std::make_unique<TextInputCont>();
        host.addChildComponent (*textInput);
        textInput->setAlwaysOnTop (true);
        textInput->addListener (this);
    }

    textInput->getEntry().setVisible (withEntry);

    // A question hides the entry and clears it, so no old text is left in it.
    if (! withEntry)
        textInput->getEntry().setText ({}, false);

    // The overlay covers the whole host each time it opens, since the host may have been resized.
    textInput->setBounds (host.getLocalBounds());
    textInput->setVisible (true);
    textInput->toFront (false);
    textInput->show (prompt, withEntry ? text : juce::String(), cancelText, okText, noText, inputId);
    return *textInput;
}

void LibClass::showTextEntry (const juce::String& prompt, const juce::String& text, const juce::String& cancelText,
                              const juce::String& okText, int inputId)
{
    auto& input = openTextInput (prompt, text, cancelText, okText, {}, inputId, true);

    // Focus is only taken when the overlay is actually showing.
    if (input.isShowing())
        input.getEntry().grabKeyboardFocus();
}

void LibClass::showQuestion (const juce::String& prompt, const juce::String& cancelText, const juce::String& okText,
                             const juce::String& noText, int inputId)
{
    openTextInput (prompt, {}, cancelText, okText, noText, inputId, false);
}

void LibClass::hideTextInput()
{
    if (textInput == nullptr)
        return;

    textInput->setVisible (false);
    // Besides being hidden, the overlay is moved off the host's area.
    textInput->setBounds (-100, -100, 50, 50);
}

//==============================================================================
void LibClass::textInputAction (int inputId, int buttonId)
{
    const auto yes = buttonId == TextInputCont::okId;
    const auto no = buttonId == TextInputCont::noId;

    // Only OK acts, except that NO on clear or load goes ahead without saving first. Any other
    // button, or NO on add, rename or delete, just closes the overlay.
    if (! yes && ! (no && (inputId == clearInput || inputId == loadInput)))
    {
        hideTextInput();
        return;
    }

    switch (inputId)
    {
        case addInput:      addCurrentArrangement(); break;
        case renameInput:   renameSelectedEntry(); break;
        case deleteInput:   deleteSelectedEntry(); break;

        case clearInput:
            hideTextInput();

            // Clear with OK runs a save-as dialog first; a cancelled or failed save stops before
            // the list is cleared.
            if (yes && ! saveBeforeReplacing())
                return;

            clearLibrary();
            break;

        case loadInput:
            hideTextInput();

            if (yes && ! saveBeforeReplacing())
                return;

            loadThroughDialog();
            break;

        default:
            hideTextInput();
            break;
    }
}

// The file dialogs run a message loop, in which the panel may be deleted
// (its window closed): nothing of it is touched then. A cancelled or failed
// save leaves the list as it was.
bool LibClass::saveBeforeReplacing()
{
    const SafePointer<LibClass> self (this);
    const auto saved = library.saveLibraryAs();

    // The panel was deleted during the dialog, so nothing of it may be used.
    if (self == nullptr)
        return false;

    notifyListeners();
    return saved;
}

void LibClass::loadThroughDialog()
{
    const SafePointer<LibClass> self (this);
    library.loadLibraryAs();

    if (self != nullptr)
        notifyListeners();
}

void LibClass::addCurrentArrangement()
{
    auto name = textInput != nullptr ? textInput->getEntry().getText() : juce::String();

    // An empty entry, or no overlay at all, gives the name "Untitled".
    if (name.isEmpty())
        name = "Untitled";

    juce::MemoryBlock chunk;
    // The entry holds the processor's state for its current program.
    processor.getCurrentProgramStateInformation (chunk);
    library.addEntry (name, chunk);
    notifyListeners();
    hideTextInput();
}

void LibClass::renameSelectedEntry()
{
    hideTextInput();
    // Hiding does not clear the entry, so the typed name can still be read afterwards.
    const auto name = textInput != nullptr ? textInput->getEntry().getText() : juce::String();

    if (name.isNotEmpty() && library.selectedEntryExists())
        library.renameEntry (library.getSelectedEntry(), name);

    notifyListeners();
}

void LibClass::deleteSelectedEntry()
{
    hideTextInput();

    // Listeners are told only when an entry was actually removed.
    if (library.getNumEntries() > 0 && library.getSelectedEntry() >= 0)
    {
        library.removeSelectedEntry();
        notifyListeners();
    }
}

void LibClass::clearLibrary()
{
    library.clearEntries();
    notifyListeners();
}

//==============================================================================
void LibClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only the library's own broadcasts refresh the listeners and the preview.
    if (source != &library)
        return;

    notifyListeners();
    showEntryPreview();
}

void LibClass::showEntryPreview()
{
    // With no selection the preview keeps what it showed last.
    if (! library.selectedEntryExists())
        return;

    // Placed 10 pixels to the right of the list, level with its top.
    preview.setBounds (library.getRight() + 10, library.getY(), previewWidth, previewHeight);

    const auto& entry = library.getEntry (library.getSelectedEntry());
    const auto payload = getEntryPayload (entry);
    const auto arrangement = isArrangementChunk (payload);

    for (int channel = 0; channel < LibPreview::numRows; ++channel)
    {
        const auto position = chunkHeaderLength + firstChannelProgram + 2 * channel;
        fillPreviewRow (channel, arrangement ? RawBytes::u16 (payload, position) : 0);
    }

    preview.title = getEntryHeaderText (entry);
    preview.blank = false;

    if (preview.isVisible())
        preview.repaint();
    else
        preview.setVisible (true);
}

void LibClass::fillPreviewRow (int row, int program)
{
    // Programs outside 1 to 8192, including the 0 used for non-arrangements, get category 0. The
    // program number and the name are still filled in.
    const auto inRange = programBank != nullptr && program >= 1 && program <= highestProgram;
    auto category = [&] (int position)
    {
        return (juce::uint8) (inRange ? programBank->bank.readRecordByte (program, position, shortestProgram) : 0);
    };

    // Zero-padded to four digits, so 7 shows as "0007".
    preview.programNumbers.set (row, juce::String (program).paddedLeft ('0', 4));
    preview.programNames.set (row, programBank != nullptr ? programBank->getProgramName (program) : juce::String());
    preview.mainCategories.set (row, category (mainCategoryByte));
    preview.subCategories.set (row, category (subCategoryByte));
}

//==============================================================================
void LibClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535));
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, 4, getWidth(), 2);
}

void LibClass::resized()
{
    // The list height is the space left after 20 pixels, rounded down to whole rows and never
    // negative.
    const auto rows = (getHeight() - 20) / OrbFile::rowHeight;
    library.setListWidth (listWidth);
    library.setBounds (20, 10, 334, juce::jmax (0, rows) * OrbFile::rowHeight);
    // Listeners are told after every resize as well.
    notifyListeners();
}
