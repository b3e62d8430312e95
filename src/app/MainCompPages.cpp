/*
 * Routes panel commands to their openers, closes the open page before most of them, and brings
 * parked pages back by screen id. Each page is a child made on first use, held by a pointer with a
 * matching shown flag on this component. Closing a page usually parks it off-screen with its
 * bounds saved, and restoreScreen reuses those bounds. Opening a page records it in model.screenId
 * and moves the old id to previousScreenId, which closing pickers hand back to restoreScreen.
 */
#include "app/MainComp.h"

#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "pickers/FxcSelClass.h"
#include "pickers/ObjectPickers.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"
#include "setup_editor/SetupEdit.h"

namespace
{
    // Four commands share their value with the ScreenId of the page they open: 111, 113, 114 and
    // 115.
    enum Command
    {
        aboutCommand = 102,
        midiSetupCommand = 104,
        keyboardCommand = 105,
        closeOnlyCommand = 110,
        programEditorCommand = 115,
        controllersCommand = 111,
        mixerCommand = 113,
        setupEditorCommand = 114
    };

    // Ids kept in model.screenId; each names the page restoreScreen shows again.
    enum ScreenId
    {
        controllersScreen = 111,
        mixerScreen = 113,
        setupEditorScreen = 114,
        programEditorScreen = 115,
        algorithmsScreen = 116,
        keyMapsScreen = 118,
        intonationScreen = 119,
        shiftPatternsScreen = 120,
        velocityPatternsScreen = 121,
        programListScreen = 122,
        setupListScreen = 123,
        organEditorScreen = 1151,
        songsScreen = 124
    };

    // Keeps a single step of history: the replaced id moves to previousScreenId and anything older
    // is lost.
    void recordScreen (MidiCntrState& model, int screenId)
    {
        model.previousScreenId = model.screenId;
        model.screenId = screenId;
    }

    // A call that does not change the flag does nothing, so clearing it first makes the second
    // call move the page in front of its other always-on-top siblings.
    void bringToFront (juce::Component& page)
    {
        page.setAlwaysOnTop (false);
        page.setAlwaysOnTop (true);
    }
} // namespace

// The general opener. The keyboard, the port page and the About panel open
// over whatever is shown; every other command closes the current page first.
void MainComp::openPanel (int command, bool show, int objectType, int channel, int value)
{
    // These three open over the current page, so they return before closeCurrentPage runs.
    switch (command)
    {
        case keyboardCommand:
            openKeyboard (show);
            return;
        case midiSetupCommand:
            openMidiSetup (show);
            return;
        case aboutCommand:
            openAboutPanel (show, value);
            return;
        default:
            break;
    }

    closeCurrentPage();

    // The performance pages and the setup editor are chosen by command; any other command falls
    // through to objectType.
    switch (command)
    {
        // Both only close the current page; this switch opens no program editor for either.
        case closeOnlyCommand:
        case programEditorCommand:
            return;
        case controllersCommand:
            openControllers (show);
            return;
        case mixerCommand:
            openMixer (show);
            return;
        case setupEditorCommand:
            openSetupEditor (show, value);
            return;
        default:
            break;
    }

    // The list is picked by objectType, where 0, 3 and 6 are FX chain slot kinds passed on to the
    // chain list. For example command 1171 with objectType 3 closes the current page and then
    // calls openFxChainList with slot kind 3 and the given show flag. An objectType with no case
    // only closes.
    switch (objectType)
    {
        case 0:
        case 3:
        case 6:
            openFxChainList (show, objectType, channel, value);
            break;
        case 11:
            openProgramList (show, channel, value);
            break;
        case 103:
            openIntonationList (show, channel, value);
            break;
        case 112:
            openSongList (show, channel, value);
            break;
        case 114:
            openSetupList (show, channel, value);
            break;
        case 133:
            openKeyMapList (show, channel, value);
            break;
        case 163:
            openShiftPatternList (show, channel, value);
            break;
        case 164:
            openVelocityPatternList (show, channel, value);
            break;
        case 787:
            openAlgList (show, channel, value);
            break;
        default:
            break;
    }
}

// Closes whatever is open, in a fixed order: a picker closed here may show
// the page that was open before it again, and that page stays when its own
// step has already passed. Every call leaves the keyboard panel hidden.
void MainComp::closeCurrentPage()
{
    // A list counts as open only when its flag is set, the list exists and it reports itself
    // shown; a flag left set over a missing or parked list skips its closer.
    auto listOpen = [] (auto* list, bool listShown) { return listShown && list != nullptr && list->shown; };

    if (controlsShown)
        openControllers (false);

    if (mixerShown)
        openMixer (false);

    if (setupEditorShown && setupEditor != nullptr)
        openSetupEditor (false, 0);

    // Either editor's flag sends both through openProgramEditor, which closes each one that is
    // shown.
    if ((programEditorShown && programEditor != nullptr) || (organEditorShown && organEditor != nullptr))
        openProgramEditor (false, 0);

    // The parameter table page is deleted rather than parked, so the next open builds a new one.
    if (parameterTablePageShown && parameterTablePage != nullptr)
    {
        parameterTablePageShown = false;
        delete parameterTablePage;
        parameterTablePage = nullptr;
    }

    if (listOpen (fxEditor, fxEditorShown))
        openFxEditor (false, 0, 0, 0);

    if (listOpen (algorithmList, algorithmListShown))
        openAlgList (false, 0, 0);

    if (listOpen (fxChainList, fxChainListShown))
        openFxChainList (false, 0, 0, 0);

    if (listOpen (keyMapList, keyMapListShown))
        openKeyMapList (false, 0, 0);

    if (listOpen (intonationList, intonationListShown))
        openIntonationList (false, 0, 0);

    if (listOpen (shiftPatternList, shiftPatternListShown))
        openShiftPatternList (false, 0, 0);

    if (listOpen (velocityPatternList, velocityPatternListShown))
        openVelocityPatternList (false, 0, 0);

    // The program list's flag is cleared even when the list is missing or not shown; the other
    // lists leave their flags to their own closers.
    if (programListShown)
    {
        if (programList != nullptr && programList->shown)
            openProgramList (false, 0, 0);

        programListShown = false;
    }

    if (listOpen (setupList, setupListShown))
        openSetupList (false, 0, 0);

    if (listOpen (songList, songListShown))
        openSongList (false, 0, 0);

    // Flag first, then position and layout, then visibility: the same order openKeyboard uses when
    // it closes the panel.
    model.keyboardPanelFlag = 0;
    placeKeyboard (getHeight() - keyboardHeight);
    layOut();
    keyboard->setVisible (false);
}

// Shows a template list at its saved bounds; a missing list leaves its flag untouched. Visibility
// follows the list's own shown field, and no screen id is recorded.
template <typename List> void MainComp::restoreTemplateList (List* list, bool& listShown)
{
    if (list == nullptr)
        return;

    listShown = true;
    const auto saved = list->savedBounds;
    list->setBounds (saved);
    list->showAt (saved.getX(), saved.getY(), saved.getWidth(), saved.getHeight());
    list->setVisible (list->shown);
}

// Shows again the page a screen id names, where it was parked from; a page
// that was never made is not restored.
void MainComp::restoreScreen (int screenId)
{
    switch (screenId)
    {
        case controllersScreen:
            if (controls == nullptr)
                return;

            controlsShown = true;
            controls->setBounds (controls->savedBounds);
            recordScreen (model, controllersScreen);
            controls->setVisible (true);
            return;

        case mixerScreen:
            // The mixer comes back at the savedBounds openMixer stores when it parks it.
            mixerShown = true;
            mixer->setBounds (mixer->savedBounds);
            mixer->shown = true;
            mixer->setVisible (true);
            recordScreen (model, mixerScreen);
            return;

        case setupEditorScreen:
        {
            if (setupEditor == nullptr)
                return;

            setupEditorShown = true;
            const auto saved = setupEditor->savedBounds;
            setupEditor->setBounds (saved);
            setupEditor->showSetup (0, saved.getX(), saved.getY(), saved.getWidth(), saved.getHeight());
            return;
        }

        case programEditorScreen:
            if (programEditor == nullptr)
                return;

            programEditorShown = true;
            // The editors are not restored to saved bounds: each takes the full area below the bar
            // again, for the channel it last showed.
            programEditor->showForChannel (programEditor->channel, {0, barHeight, getWidth(), getHeight() - barHeight});
            return;

        case organEditorScreen:
            if (organEditor == nullptr)
                return;

            organEditorShown = true;
            organEditor->showForChannel (organEditor->channel, {0, barHeight, getWidth(), getHeight() - barHeight});
            return;

        case algorithmsScreen:
            restoreTemplateList (algorithmList, algorithmListShown);
            return;
        case keyMapsScreen:
            restoreTemplateList (keyMapList, keyMapListShown);
            return;
        case intonationScreen:
            restoreTemplateList (intonationList, intonationListShown);
            return;
        case shiftPatternsScreen:
            restoreTemplateList (shiftPatternList, shiftPatternListShown);
            return;
        case velocityPatternsScreen:
            restoreTemplateList (velocityPatternList, velocityPatternListShown);
            return;
        case songsScreen:
            restoreTemplateList (songList, songListShown);
            return;

        case programListScreen:
            if (programList == nullptr)
                return;

            programListShown = true;
            // The program list keeps its saved place as four separate fields rather than a
            // rectangle.
            programList->setBounds (programList->savedX, programList->savedY, programList->savedWidth,
                                    programList->savedHeight);
            programList->shown = true;
            bringToFront (*programList);
            programList->setVisible (true);
            recordScreen (model, programListScreen);
            return;

        case setupListScreen:
            // restoreSetupList records the setup list screen itself.
            restoreSetupList();
            return;

        // Ids with no case, 0 among them, leave every page as it is.
        default:
            return;
    }
}
