/*
 * Builds and tears down the main editor and saves the user's files on the way out. Construction
 * creates the children before the model listener is added under the model's lock. Destruction
 * reverses this through leaveModel, deletePages and then saveUserFilesAndCloseMidi, so no update
 * arrives while pages are being deleted. saveAndQuit gathers write failures from pending writes,
 * the library window, the settings file and changed banks, then either quits or shows the
 * failed-saves box, whose answers loop back into saveAndQuit or quit. resized and layOut place the
 * bar, footer, keyboard and whichever pages have their shown flags set, and record the window size
 * in the model's settings items.
 */
#include "app/MainComp.h"

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/OctaveKeyClass.h"
#include "performance/WheelCnt.h"
#include "link/MIDI_Setup.h"
#include "link/RecTrn.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/WriteSnd.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"
#include "performance/kontrols.h"
#include "app/ZephynAudioProcessor.h"
#include "library/AtomicFileWriter.h"
#include "library/FileDialogBox.h"
#include "library/Lib_Manager_Win.h"
#include "library/PendingUserWrites.h"
#include "pickers/PrgSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "pickers/ObjectPickers.h"
#include "pickers/FxcSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/i_Control.h"
#include "library/UnreadUserFiles.h"
#include "library/UserBankWriter.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/WinMovCan.h"

#include <iostream>

namespace
{
    // The models that already had a main component. Kept outside the model,
    // which does not carry the flag itself.
    juce::Array<const MidiCntrState*>& modelsWithEditor()
    {
        // A function-local static, made on first use and shared by every MainComp; it holds
        // addresses only, and nothing here deletes the models.
        static juce::Array<const MidiCntrState*> models;
        return models;
    }

    // The footer is 20 pixels tall and sits 4 above the bottom edge: in a 600-pixel window its top
    // is at 576.
    constexpr int footerHeight = 20;
    constexpr int footerBottomGap = 4;
    // Positions in the model's settings list where resized stores the window width and height.
    constexpr int widthSettingsItem = 6;
    constexpr int heightSettingsItem = 7;

    // A file is named once: a later failure of the same file replaces the earlier one.
    void addFailure (juce::Array<FailedWrite>& failures, const FailedWrite& failure)
    {
        failures.removeIf ([&] (const FailedWrite& listed) { return listed.file == failure.file; });
        // Appending after the removal puts the latest failure of a file last in the list.
        failures.add (failure);
    }

    void setSettingsItem (juce::StringArray& items, int index, int value)
    {
        // A list shorter than the index gets the value appended, not placed at the index: with 3
        // items, index 6 lands at position 3.
        if (items.size() > index)
            items.set (index, juce::String (value));
        else
            items.add (juce::String (value));
    }
}

bool MainComp::editorWasBuiltFor (const MidiCntrState& model)
{
    // Compares addresses, so a different model object with equal contents counts as not yet built.
    return modelsWithEditor().contains (&model);
}

void MainComp::markEditorBuiltFor (const MidiCntrState& model)
{
    // Each model is listed at most once, so one forgetEditorBuiltFor removes it fully.
    modelsWithEditor().addIfNotAlreadyThere (&model);
}

void MainComp::forgetEditorBuiltFor (const MidiCntrState& model)
{
    modelsWithEditor().removeFirstMatchingValue (&model);
}

MainComp::MainComp (ZephynAudioProcessor* owningProcessor)
    : juce::AudioProcessorEditor (*owningProcessor),
      zephynProcessor (owningProcessor),
      model (owningProcessor->model)
{
    logoImage = getEmbeddedImage ("logo_wordmark.png");
    footStripImage = getEmbeddedImage ("footer_strip.png");

    // resized returns at once while this is false.
    layoutReady = false;
    createChildren();

    // The listener is added under the same lock leaveModel takes to remove it, and only after
    // createChildren has run, so no state change is delivered before the children exist.
    const juce::ScopedLock sl (model.getLock());
    model.addStateListener (this);
}

MainComp::~MainComp()
{
    // The order matters: the model is left first, then the pages go, and only then are files saved
    // and MIDI closed.
    leaveModel();
    deletePages();
    saveUserFilesAndCloseMidi();
}

void MainComp::leaveModel()
{
    UnreadUserFiles::setNotedCallback (nullptr);
    // Resetting the watch runs its destructor, which unhooks it from its parent and that parent's
    // current children before any page is deleted.
    pageWatch.reset();

    // Nothing may reach the pages once deleting them begins: stop what the
    // instrument sends, leave the listeners and drop an update already queued.
    if (auto* devices = model.midiDevices.get())
        devices->closeDevice (true, devices->currentInput);

    {
        const juce::ScopedLock sl (model.getLock());
        model.removeStateListener (this);
    }

    cancelPendingUpdate();
    // The timer is stopped too, so timerCallback cannot fire between here and the end of
    // destruction.
    stopTimer();
}

void MainComp::deletePages()
{
    // Takes the pointer by reference so each member is nulled as soon as its page is deleted;
    // deleting a null page does nothing.
    auto deletePage = [] (auto*& page)
    {
        delete page;
        page = nullptr;
    };

    deletePage (mixer);
    deletePage (controls);
    deletePage (setupList);
    deletePage (songList);
    deletePage (algorithmList);
    deletePage (fxChainList);
    deletePage (keyMapList);
    deletePage (intonationList);
    deletePage (shiftPatternList);
    deletePage (velocityPatternList);
    deletePage (keyboard);
    deletePage (midiSetup);
    deletePage (aboutPanel);
    deletePage (transferDialog);
    deletePage (writeDialog);
    deletePage (parameterTablePage);
    // The library window is held by a unique_ptr, so reset deletes it here, in the same sequence
    // as the raw pages.
    libraryManagerWindow.reset();
    deletePage (programList);
    deletePage (setupEditor);
    deletePage (programEditor);
    deletePage (organEditor);
    deletePage (valueEntryPanel);
    deletePage (programPage);
    deletePage (zoneCopyDialog);
    deletePage (layerCopyDialog);
    deletePage (fxEditor);
    deletePage (appBar);
    deletePage (footer);
}

juce::Array<FailedWrite> MainComp::saveUserFiles()
{
    juce::Array<FailedWrite> failures;
    // Each source below adds its failures in turn; only the library file goes through addFailure,
    // so it is listed once even if retryAll already named it.
    failures.addArray (PendingUserWrites::retryAll());

    // The library panel is saved only when the window, its content and its panel all exist; a
    // closed library window adds nothing.
    if (libraryManagerWindow != nullptr && libraryManagerWindow->content != nullptr)
        if (auto* panel = libraryManagerWindow->content->getLibraryPanel())
            if (const auto library = panel->saveOnClose(); library.failed())
                addFailure (failures, { Lib_Manager_Comp::getLibraryFile(), library.getErrorMessage() });

    if (const auto settings = model.syncSettingsFile (1); settings.failed())
        failures.add ({ MidiCntrState::getSettingsFile(), settings.getErrorMessage() });

    failures.addArray (UserBankWriter::writeChanged (model.store));

    // Standard error is where a run without a screen tells of them.
    for (auto& failure : failures)
        std::cerr << AtomicFileWriter::describeFailure (failure.file, juce::Result::fail (failure.reason)) << std::endl;

    return failures;
}

void MainComp::saveAndQuit (std::function<void()> quit)
{
    // A file dialog of the library window is running its own message loop:
    // it ends as CANCEL, so that what it would change is not left half done.
    FileDialogBox::closeAllAsCancel();
    const auto failures = saveUserFiles();
    // Without a primary display no one can answer the box, so the failures only reach standard
    // error through saveUserFiles and the quit goes ahead.
    const auto hasDisplay = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;

    if (failures.isEmpty() || ! hasDisplay)
    {
        // Marking the files saved keeps the destructor from writing them a second time.
        userFilesSaved = true;
        quit();
        return;
    }

    // TRY AGAIN re-enters saveAndQuit with the same quit, so it may show the box again with a
    // fresh list of failures.
    failedSaves.onTryAgain = [this, quit] { saveAndQuit (quit); };
    // QUIT ANYWAY also sets userFilesSaved, so the destructor does not retry the files the user
    // chose to leave.
    failedSaves.onQuitAnyway = [this, quit]
    {
        userFilesSaved = true;
        quit();
    };
    failedSaves.show (*this, failures);
}

// Quit normally saves through saveAndQuit; a component deleted without it
// (a host, a test) saves here and tells only standard error.
void MainComp::saveUserFilesAndCloseMidi()
{
    // Skipped after saveAndQuit saved or the user chose QUIT ANYWAY; here the returned failures
    // are dropped and only the standard-error lines remain.
    if (! userFilesSaved)
        saveUserFiles();

    if (auto* devices = model.midiDevices.get())
    {
        // Both directions are closed here, while leaveModel closed only the input.
        devices->closeDevice (true, devices->currentInput);
        devices->closeDevice (false, devices->currentOutput);
    }
}

bool MainComp::quitWithoutFailedSaves()
{
    if (failedSaves.getBox() == nullptr)
        return false;

    // Taken as a copy, so the names stay valid whatever answering does to the box.
    const auto unsaved = failedSaves.getFailures();

    // When answerQuitAnyway returns false the box still exists, so true is returned but nothing is
    // printed.
    if (failedSaves.answerQuitAnyway())
        for (auto& failure : unsaved)
            std::cerr << "Quit without saving " << failure.file.getFullPathName() << std::endl;

    return true;
}

void MainComp::reportFailedSave (const juce::File& file, const juce::Result& result)
{
    // A successful result shows nothing, so callers may pass every result through.
    if (result.failed())
        notice.show (*this, AtomicFileWriter::describeFailedSave (file, result));
}

void MainComp::favoritesNotSaved (const juce::Result& reason)
{
    reportFailedSave (MidiCntrState::getFavoritesFile(), reason);
}

void MainComp::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();

    g.fillAll (juce::Colour (0xff191919));

    {
        // The skin's painter fills its whole clip with the tint: keep it to the bar's band.
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (0, 0, w, barHeight);
        model.feelAndLook.paintTexture (g, 0, 0, w, barHeight, juce::Colour (0xff000000));
    }

    // A 10-by-20 patch of the strip image from row 48 is stretched across the full width, 25
    // pixels above the bottom, only while the keyboard flag is clear.
    if (model.keyboardPanelFlag == 0)
        g.drawImage (footStripImage, 0, h - 25, w, 20, 0, 48, 10, 20);

    // The logo is scaled to 250 by 36 with its right edge 20 pixels from the window's: in a
    // 1000-wide window it spans 730 to 980.
    g.drawImage (logoImage, w - 250 - 20, 18, 250, 36, 0, 0, logoImage.getWidth(), logoImage.getHeight());
}

void MainComp::resized()
{
    // Until layoutReady is set, resizing neither lays out nor records the size.
    if (! layoutReady)
        return;

    // A nonzero keyboard flag is cleared and the panel is put at the bottom; one layout runs while
    // it is still visible, so it takes the new width before it is hidden.
    if (model.keyboardPanelFlag != 0)
    {
        model.keyboardPanelFlag = 0;
        placeKeyboard (getHeight() - keyboardHeight);
        layOut();
        keyboard->setVisible (false);
    }

    layOut();

    // Width and height are stored as text in items 6 and 7 of the model's settings list after each
    // layout.
    setSettingsItem (model.settingsItems, widthSettingsItem, getWidth());
    setSettingsItem (model.settingsItems, heightSettingsItem, getHeight());
}

void MainComp::layOut()
{
    const int w = getWidth();
    const int h = getHeight();

    appBar->setBounds (0, 0, w, barHeight);
    appBar->windowTools->setBounds (2, 1, 54, 22);

    if (mixerShown && mixer != nullptr)
    {
        // Pages below the bar get the height less 84: in a 700-tall window the mixer starts at 64
        // and is 616 tall.
        mixer->setBoundsAndLayout (0, barHeight, w, h - 84);
        mixer->shown = true;
        mixer->setVisible (true);
        model.previousScreenId = model.screenId;
        model.screenId = 113;
    }

    if (controlsShown && controls != nullptr)
    {
        controls->layOut (0, barHeight, w, h - 84);
        model.previousScreenId = model.screenId;
        model.screenId = 111;
        controls->setVisible (true);
    }

    layOutPickers (w, h);

    if (organEditorShown && organEditor != nullptr)
        organEditor->setBounds (0, barHeight, w, h - barHeight);

    if (programEditorShown && programEditor != nullptr)
        programEditor->setBounds (0, barHeight, w, h - barHeight);

    if (writeDialogShown && writeDialog != nullptr)
        writeDialog->setSize (w, h);

    if (midiSetupShown && midiSetup != nullptr)
        midiSetup->setSize (w, h - 84);

    footer->setBounds (0, h - footerHeight - footerBottomGap, w, footerHeight);

    // A visible keyboard keeps its vertical position and only follows the new width.
    if (keyboard->isVisible())
        keyboard->setBounds (0, keyboard->getY(), w, keyboardHeight);

    // An open value-entry panel is hidden on every layout rather than moved.
    if (valueEntryPanel != nullptr)
        valueEntryPanel->hidePanel();

    // The About panel covers the whole window, bar included.
    if (aboutShown && aboutPanel != nullptr)
        aboutPanel->setBounds (0, 0, w, h);
}

void MainComp::placeKeyboard (int y)
{
    keyboard->setBounds (0, y, getWidth(), keyboardHeight);
}

// Puts the panel back at the bottom; hidden unless it stays open.
void MainComp::dockKeyboard (bool keepShown)
{
    // The flag is 1 when the panel stays shown and 0 otherwise; resized reads it on the next
    // resize.
    model.keyboardPanelFlag = keepShown ? 1 : 0;
    placeKeyboard (getHeight() - keyboardHeight);

    if (! keepShown)
        keyboard->setVisible (false);
}
