/*
 * Handles the words that the program list, program page, setup list and mixer report. Each word is
 * split once into type, aux, number, channel and value with EventCodeFields, and the type picks an
 * action: load a program or setup, close or open a page, show a favourites panel, or open the
 * value-entry panel. Program and setup changes go to the model's parameter table and, when sent,
 * to the instrument, and then show on whichever lists are open.
 */
#include "app/MainComp.h"

#include "app/EventCodeFields.h"
#include "app/ZephynAudioProcessor.h"
#include "model/ObjSetupBankClass.h"
#include "performance/ChMixerComp.h"
#include "pickers/FavoriteCont.h"
#include "pickers/PrgSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"

namespace
{
    // Values of the type field that the list callbacks act on; every other type falls through to
    // default and is ignored.
    enum ListWord
    {
        chosenWord = 7,
        closeWord = 13,
        highlightedWord = 14,
        editWord = 15,
        infoWord = 16,
        assignWord = 19,
        setupFavoriteWord = 24,
        parametersWord = 25
    };

    // objectRequest is compared with the type field, while the three slot values are compared with
    // the number field.
    enum MixerRequest
    {
        objectRequest = 12,
        insertSlot = 0,
        aux1Slot = 3,
        aux2Slot = 6
    };

    constexpr int programNumber = ParameterTable::programParameter;
    // Delay before the program page refreshes after a program change.
    constexpr int refreshDelayMilliseconds = 50;
    constexpr int favoriteRecallMilliseconds = 100;

    int programRow (int channel)
    {
        return ParameterTable::channelParameterRow (channel, programNumber);
    }
} // namespace

// The words of the program list window and the program page.
void MainComp::programListCallback (EventCode event)
{
    const auto word = EventCodeFields::of (event);

    switch (word.type)
    {
        // A program-number word loads the program, sending it only when chosen; a highlighted word
        // for any other parameter only shows that parameter, and only on a visible mixer.
        case chosenWord:
        case highlightedWord:
            if (word.number == programNumber)
                selectProgram (word.channel, word.value, word.type == chosenWord);
            else if (word.type == highlightedWord && mixerShown)
                mixer->showParameter (word.channel * ParameterTable::channelParametersPerChannel + word.aux,
                                      word.value);
            break;

        case closeWord:
            closeCurrentPage();
            openProgramList (false, word.channel, word.value);
            break;

        case editWord:
            closeCurrentPage();
            openProgramEditor (true, word.channel);
            break;

        case infoWord:
            openVirtualParameterTable (true, word.channel);
            break;

        case assignWord:
            // Nothing happens while the list or its favourites panel does not exist.
            if (programList != nullptr && programList->getFavorites() != nullptr)
                showValueEntryPanel (&programList->getFavorites()->getAssignmentControl());
            break;

        case setupFavoriteWord:
            // The view mode is set first; recallSetupFavorite then does nothing if the setup list
            // was never built.
            setViewMode (2);
            recallSetupFavorite (word.value);
            break;

        case parametersWord:
        {
            // keyboardChannel counts from 1, hence the minus one; the stored program, or the
            // fallback 1, is raised to at least 1, so a stored 0 opens program 1.
            const int channel = model.keyboardChannel - 1;
            openProgramPage (true, channel, juce::jmax (1, parameterValueOr (programRow (channel), 1)));
            break;
        }

        default:
            break;
    }
}

// The setup list's favourites panel is shown and the setup chosen in its
// grid, which reports it back to be selected and sent.
void MainComp::recallSetupFavorite (int setup)
{
    // Without a setup list there is no grid to select in.
    if (setupList == nullptr)
        return;

    if (setupList->getFavorites() == nullptr)
        setupList->openFavorites();

    setupList->getFavorites()->showAt (setupList->getWidth(), setupList->getHeight());
    // Content kind 4 with filter 0 is set on both the list and its grid, so they agree before the
    // setup is selected by value.
    setupList->contentKind = 4;
    setupList->contentFilter = 0;
    auto& grid = setupList->getGrid();
    grid.setContent (4, 0);
    grid.selectByValue (setup, true);
}

// The words of the setup list.
void MainComp::setupListCallback (EventCode event)
{
    const auto word = EventCodeFields::of (event);

    switch (word.type)
    {
        case chosenWord:
        case highlightedWord:
            // The setup number comes in value; chosen sends it, highlighted only posts it.
            selectSetup (word.value, word.type == chosenWord);
            break;

        case closeWord:
            closeCurrentPage();
            openSetupEditor (false, word.value);
            break;

        case editWord:
            // Only the setup list's own edit word toggles the setup editor; show is read before
            // closeCurrentPage, which may change setupEditorShown.
            if (word.number == StpSelClass::listNumber)
            {
                const bool show = !setupEditorShown;
                closeCurrentPage();
                openSetupEditor (show, 0);
            }
            break;

        case assignWord:
            if (setupList != nullptr && setupList->getFavorites() != nullptr)
                showValueEntryPanel (&setupList->getFavorites()->getAssignmentControl());
            break;

        case setupFavoriteWord:
            // In this word aux carries the favourite slot and value the program.
            recallProgramFavorite (word.aux, word.value);
            break;

        default:
            break;
    }
}

// The program is stored for the selected channel unsent; the program
// favourites panel presses its slot a moment later, which sends it.
void MainComp::recallProgramFavorite (int slot, int program)
{
    // With no keyboard channel (below 1) the program is not stored, but the view still changes.
    if (model.keyboardChannel >= 1)
        model.parameterTable.setValue (programRow (model.keyboardChannel - 1), program);

    setViewMode (1);

    if (programList == nullptr)
        return;

    programList->openFavorites();

    if (auto* favorites = programList->getFavorites())
    {
        // The panel gets the slot and a 100 ms timer.
        favorites->pendingSlot = slot;
        favorites->startTimer (favoriteRecallMilliseconds);
    }
}

void MainComp::selectProgram (int channel, int program, bool send)
{
    const int row = programRow (channel);
    // The program goes to the model along with the row's channel entry from the parameter table.
    model.setChannelProgram (program, model.parameterTable.channel[row]);

    // Only a send reaches the instrument; the parameter event is posted in either case.
    if (send)
        model.sendParameter (row, program);

    model.postParameterEvent (row, program);

    if (programListShown && programList != nullptr)
        programList->updateChannelProgram (channel, program);

    if (programPageShown && programPage != nullptr)
    {
        programPage->pendingChannel = channel;
        programPage->pendingProgram = program;
        // Stopping before restarting means a new program within 50 ms replaces the pending one and
        // delays the refresh, so quick scrolling refreshes the page once.
        programPage->stopTimer();
        programPage->refreshPending = true;
        programPage->startTimer (refreshDelayMilliseconds);
    }
}

// Sending also stores the setup in its row, which arrangements read back.
void MainComp::selectSetup (int setup, bool send)
{
    if (send)
        model.setParameterValue (currentSetupRow, setup, true);
    else
        model.postParameterEvent (currentSetupRow, setup);

    // A setup of 0 or below copies nothing into the multi, but the list still shows it.
    if (setup >= 1)
        model.store.setupBank->copySetupTo (setup, *model.store.multi);

    showCurrentSetupOnList (setup);
}

// A click on a channel's program slot opens the program list for it; the FX
// slots only move the keyboard channel (they report every wheel step).
void MainComp::handleMixerRequests()
{
    // Copying and then clearing means requests the mixer adds during handling wait for the next
    // call instead of being walked now or lost.
    const auto events = mixer->requests;
    mixer->requests.clearQuick();

    for (auto e : events)
    {
        const auto word = EventCodeFields::of (e);
        // Every request moves the keyboard channel, including those that are not object requests.
        model.keyboardChannel = word.channel + 1;

        if (word.type != objectRequest)
            continue;

        switch (word.number)
        {
            case insertSlot:
            case aux1Slot:
            case aux2Slot:
                break;

            case programNumber:
            {
                const int program = juce::jmax (1, parameterValueOr (programRow (word.channel), 1));

                // In device mode 1 a fixed SysEx payload with the channel in its sixth byte is
                // sent first.
                if (model.store.deviceMode == 1)
                {
                    const juce::uint8 payload[] = {0, 0, 0, 0, 0x40, (juce::uint8) word.channel, 0xf7};
                    model.sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
                }

                closeCurrentPage();

                // The list lies under the channel strip in multi mode too,
                // as program mode shows it.
                if (model.store.deviceMode != 1)
                    showMixerStrip();

                openProgramList (true, word.channel, program);
                break;
            }

            default:
                // Any other number is passed to openPanel as the object type, with command 0 and
                // value 1.
                openPanel (0, true, word.number, word.channel, 1);
                break;
        }
    }
}
