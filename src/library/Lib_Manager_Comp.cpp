/*
 * Runs the library manager's content: a title strip that drags the window, a DONE tab, a row of
 * seven library buttons and, once the LIBRARY tab is pressed, the library panel. Clicks come in
 * through libButtonClicked and are sorted by the row that holds the button. Library actions either
 * act at once or ask through the panel, which carries out the answer. Each panel change calls
 * libraryChanged, which shows or hides the buttons, and a close request waits until no file dialog
 * is open.
 */
#include "library/Lib_Manager_Comp.h"

#include "library/LibraryEntry.h"
#include "library/ArrangementLibraryFile.h"
#include "library/FactoryPresets.h"
#include "library/FileDialogBox.h"
#include "library/FileMan.h"
#include "library/Lib_Manager_Win.h"
#include "app/ZephynAudioProcessor.h"
#include "performance/KeyPlayClass.h"
#include "widgets/DragCursor.h"

namespace
{
    struct LibraryButtonPlace
    {
        const char* caption;
        int id;
        int x;
    };

    // In the order the buttons are made.
    const LibraryButtonPlace libraryButtonPlaces[] = {
        { "ADD CURRENT", Lib_Manager_Comp::addCurrentId, 342 },
        { "APPLY", Lib_Manager_Comp::applyId, 448 },
        { "LOAD", Lib_Manager_Comp::loadId, 126 },
        { "SAVE", Lib_Manager_Comp::saveId, 232 },
        { "RENAME", Lib_Manager_Comp::renameId, 558 },
        { "DELETE", Lib_Manager_Comp::deleteId, 664 },
        { "CLEAR ALL", Lib_Manager_Comp::clearAllId, 20 }
    };

    constexpr int buttonRowY = 22;
    constexpr int buttonWidth = 100;
    constexpr int buttonHeight = 34;

    // How often a close request waiting for a file dialog looks again.
    constexpr int closeRetryMilliseconds = 20;
}

juce::File Lib_Manager_Comp::getLibraryFile()
{
    return FileMan::getUserFile (juce::String (ArrangementLibraryFile::defaultName) + ArrangementLibraryFile::extension);
}

Lib_Manager_Comp::Lib_Manager_Comp (ZephynAudioProcessor* processorToUse)
    : Lib_Manager_Comp (*processorToUse, processorToUse->model)
{
}

Lib_Manager_Comp::Lib_Manager_Comp (juce::AudioProcessor& processorToUse, MidiCntrState& modelToUse)
    : processor (processorToUse),
      model (modelToUse)
{
    // DONE is made first, so tabButtons.getFirst() is DONE both here and in resized; the LIBRARY
    // tab is never shown.
    addButton (tabButtons, "DONE", doneId);
    auto* libraryTab = addButton (tabButtons, "LIBRARY", libraryTabId);

    for (const auto& place : libraryButtonPlaces)
        addButton (libraryButtons, place.caption, place.id);

    tabButtons.getFirst()->setVisible (true);

    for (const auto& place : libraryButtonPlaces)
    {
        auto* button = getLibraryButton (place.id);
        button->setBounds (place.x, buttonRowY, buttonWidth, buttonHeight);
        button->repaint();
    }

    windowTools = std::make_unique<WinMovCan> (false, false, false);
    addAndMakeVisible (*windowTools);
    windowTools->addListener (this);

    // The window tools and the size must be in place before the LIBRARY tab is pressed below,
    // since building the view calls resized, which places the tools and DONE.
    setSize (500, 620);

    // Pressing the LIBRARY tab builds the library view.
    libraryTab->press();

    keyPlayer = std::make_unique<KeyPlayClass> (&model);
    addAndMakeVisible (*keyPlayer);
    keyPlayer->backgroundColour = juce::Colour (0x000a0a0a);
    keyPlayer->textColour = juce::Colours::white;
    keyPlayer->setBounds (100, 4, 200, 20);
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // Buttons are deleted last first and before the panel, whose destruction may write the library
    // back.
    while (! libraryButtons.isEmpty())
        libraryButtons.removeLast();

    while (! tabButtons.isEmpty())
        tabButtons.removeLast();

    libraryPanel.reset();
    windowTools.reset();
    keyPlayer.reset();
}

LibBut* Lib_Manager_Comp::addButton (juce::OwnedArray<LibBut>& row, const juce::String& caption, int id)
{
    auto* button = row.add (new LibBut (caption, id));
    addChildComponent (button);
    button->addListener (this);
    return button;
}

LibBut* Lib_Manager_Comp::getTabButton (int id) const noexcept
{
    for (auto* button : tabButtons)
        if (button->getButtonId() == id)
            return button;

    return nullptr;
}

LibBut* Lib_Manager_Comp::getLibraryButton (int id) const noexcept
{
    for (auto* button : libraryButtons)
        if (button->getButtonId() == id)
            return button;

    return nullptr;
}

//==============================================================================
void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (event.y < titleStripBottom ? getDragCursor() : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& event)
{
    mouseDownPosition = event.getPosition();
    // Whether a drag moves the window is decided once, at the press: a press below the strip never
    // drags.
    dragging = event.y < titleStripBottom;
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging || window == nullptr)
        return;

    dragPosition = event.getPosition();
    // The window moves by the mouse's offset from the press point, which puts the press point
    // under the mouse again. Example: press at (50, 10), drag to (60, 15): the window moves 10
    // right and 5 down.
    window->setTopLeftPosition (window->getPosition() + dragPosition - mouseDownPosition);
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535));

    const juce::Rectangle<int> strip (0, 4, getWidth(), 20);
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (strip);

    g.setColour (juce::Colour (0xffede9e9));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawText (getHeaderText() + headerSuffix, strip, juce::Justification::centred, true);
}

void Lib_Manager_Comp::resized()
{
    windowTools->setBounds (2, 3, 54, 22);

    if (libraryPanel != nullptr)
        libraryPanel->setBounds (0, 50, getWidth(), getHeight() - 92);

    auto* done = tabButtons.getFirst();
    done->setBounds (getWidth() - 130, getHeight() - 70, buttonWidth, buttonHeight);
    done->repaint();
    // Turning always-on-top off and on again raises DONE above its siblings, the panel among them,
    // even when the flag was already set.
    done->setAlwaysOnTop (false);
    done->setAlwaysOnTop (true);
}

//==============================================================================
void Lib_Manager_Comp::libButtonClicked (LibBut* button, int buttonId)
{
    if (tabButtons.contains (button) && buttonId == doneId)
        requestClose();
    else if (tabButtons.contains (button) && buttonId == libraryTabId)
        buildLibraryView();
    else if (libraryButtons.contains (button))
        runLibraryButton (button->getButtonId());
}

void Lib_Manager_Comp::windowToolClicked (int code)
{
    if (code == WinMovCan::closeCode)
        requestClose();
}

void Lib_Manager_Comp::requestClose()
{
    // This is set before any message is sent, so the listener reads 1113 when it hears one.
    resultCode = closeResult;

    if (! FileDialogBox::isAnyOpen())
    {
        sendChangeMessage();
        return;
    }

    // The owner deletes this window when it hears the request, but a file
    // dialog's handler is still running here: the dialog closes as CANCEL,
    // and the request is told once that handler has returned.
    FileDialogBox::closeAllAsCancel();
    // The retry runs this again every 20 ms until no dialog is open; the SafePointer drops the
    // retry when the component was deleted in between.
    juce::Timer::callAfterDelay (closeRetryMilliseconds, [self = juce::Component::SafePointer<Lib_Manager_Comp> (this)]
    {
        if (self != nullptr)
            self->requestClose();
    });
}

void Lib_Manager_Comp::buildLibraryView()
{
    // The panel is built only once; later presses of the tab only lay the view out again.
    if (libraryPanel == nullptr)
    {
        libraryPanel = std::make_unique<LibClass> (processor, model.store.programBank,
                                                   getLibraryFile(), FactoryPresets::getDefaultLibrary());
        libraryPanel->addLibraryListener (this);
        // The overlay host is set before reportUnreadFiles so that the notice covers the whole
        // window; listening here makes every notifyListeners reach libraryChanged.
        libraryPanel->setOverlayHost (*this);
        addAndMakeVisible (*libraryPanel);
        headerSuffix = "LIBRARY";
        repaint();
        resized();
        libraryPanel->reportUnreadFiles();
        return;
    }

    resized();
}

bool Lib_Manager_Comp::selectedEntryExists() const
{
    return libraryPanel != nullptr && libraryPanel->getLibrary().selectedEntryExists();
}

void Lib_Manager_Comp::runLibraryButton (int id)
{
    if (libraryPanel == nullptr)
        return;

    auto& panel = *libraryPanel;
    // This pointer is checked after the switch; selectedName reads the selected entry's name
    // afresh at each call.
    const juce::Component::SafePointer<LibClass> alivePanel (&panel);
    auto& library = panel.getLibrary();
    auto selectedName = [&] { return getEntryHeaderText (library.getEntry (library.getSelectedEntry())); };

    // Cases that return do not notify here; those that break notify once after the switch, whether
    // they acted or only asked.
    switch (id)
    {
        case addCurrentId:
            panel.showTextEntry ("Arrangement name:", "Untitled", "CANCEL", "OK", LibClass::addInput);
            return;

        case applyId:
            applySelectedEntry();
            return;

        case loadId:
            // Example: with 4 entries and unsaved changes, LOAD first asks to save; an empty or
            // unchanged list opens the load dialog at once.
            if (library.getNumEntries() > 0 && library.hasChanged())
                panel.showQuestion ("Save changes?", "CANCEL", "YES", "NO", LibClass::loadInput);
            else
                library.loadLibraryAs();
            break;

        case saveId:
            library.saveLibraryAs();
            break;

        case renameId:
            if (selectedEntryExists())
                panel.showTextEntry ("Rename " + selectedName() + ":", selectedName(), "CANCEL", "OK",
                                     LibClass::renameInput);
            return;

        case deleteId:
            if (! selectedEntryExists())
                return;

            panel.showQuestion ("Delete " + selectedName() + " ?", "CANCEL", "OK", {}, LibClass::deleteInput);
            break;

        case clearAllId:
            // An empty list is cleared without a question.
            if (library.getNumEntries() == 0)
                library.clearEntries();
            else
                panel.showQuestion ("Save changes?", "CANCEL", "YES", "NO", LibClass::clearInput);
            break;

        default:
            return;
    }

    // The file dialogs above run a message loop, in which the window may have gone.
    if (alivePanel != nullptr)
        panel.notifyListeners();
}

void Lib_Manager_Comp::applySelectedEntry()
{
    if (! selectedEntryExists())
        return;

    auto& library = libraryPanel->getLibrary();
    const auto payload = getEntryPayload (library.getEntry (library.getSelectedEntry()));
    // The entry's payload is handed to the processor as one arrangement's state, and then the
    // listeners are told.
    processor.setCurrentProgramStateInformation (payload.getData(), (int) payload.getSize());
    libraryPanel->notifyListeners();
}

//==============================================================================
void Lib_Manager_Comp::libraryChanged (int)
{
    refreshLibraryButtons();
}

void Lib_Manager_Comp::refreshLibraryButtons()
{
    if (libraryPanel == nullptr)
        return;

    auto& library = libraryPanel->getLibrary();
    const auto hasEntries = library.getNumEntries() > 0;
    const auto selected = hasEntries && library.getSelectedEntry() >= 0;

    const std::pair<int, bool> shown[] = {
        { addCurrentId, true },
        { loadId, true },
        { clearAllId, hasEntries },
        { saveId, hasEntries },
        { renameId, selected },
        { deleteId, selected },
        { applyId, selected }
    };

    // With entries, the preview is blanked and hidden after each change until showEntryPreview
    // fills it again.
    if (hasEntries)
    {
        auto& preview = libraryPanel->getPreview();
        preview.blank = true;
        preview.setVisible (false);
    }

    for (const auto& [id, visible] : shown)
        if (auto* button = getLibraryButton (id); button->isVisible() != visible)
            button->setVisible (visible);
}
