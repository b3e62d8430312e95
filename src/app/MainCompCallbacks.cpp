#include "app/MainComp.h"

#include "app/EventCodeFields.h"
#include "app/ZephynAudioProcessor.h"
#include "model/ObjSetupBankClass.h"
#include "performance/ChMixerComp.h"
#include "pickers/PrgSelClass.h"
#include "pickers/iPrgSelClass.h"

namespace
{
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

    enum MixerRequest
    {
        objectRequest = 12,
        insertSlot = 0,
        aux1Slot = 3,
        aux2Slot = 6
    };

    constexpr int programNumber = ParameterTable::programParameter;
    constexpr int refreshDelayMilliseconds = 50;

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

        case setupFavoriteWord:
            setViewMode (2);
            // The setup list's favourites then select word.value: StpSelClass::openFavorites,
            // FavoriteCont::showAt, content (4, 0) and selectByValue (value, true).
            break;

        case parametersWord:
        {
            const int channel = model.keyboardChannel - 1;
            openProgramPage (true, channel, juce::jmax (1, parameterValueOr (programRow (channel), 1)));
            break;
        }

        // editWord: closeCurrentPage, then openProgramEditor (true, channel).
        // infoWord: openVirtualParameterTable (true, channel).
        // assignWord: showValueEntryPanel for the favourites' assignment control.
        default:
            break;
    }
}

void MainComp::selectProgram (int channel, int program, bool send)
{
    const int row = programRow (channel);
    model.setChannelProgram (program, model.parameterTable.channel[row]);

    if (send)
        model.sendParameter (row, program);

    model.postParameterEvent (row, program);

    if (programListShown && programList != nullptr)
        programList->updateChannelProgram (channel, program);

    if (programPageShown && programPage != nullptr)
    {
        programPage->pendingChannel = channel;
        programPage->pendingProgram = program;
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

    if (setup >= 1)
        model.store.setupBank->copySetupTo (setup, *model.store.multi);

    // While the setup list is shown it takes store.currentSetup = setup, its
    // display, its info line and ZonesArray::loadSetup of the current setup.
}

// A click on a channel's program slot opens the program list for it; the FX
// slots only move the keyboard channel (they report every wheel step).
void MainComp::handleMixerRequests()
{
    const auto events = mixer->requests;
    mixer->requests.clearQuick();

    for (auto e : events)
    {
        const auto word = EventCodeFields::of (e);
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

                if (model.store.deviceMode == 1)
                {
                    const juce::uint8 payload[] = {0, 0, 0, 0, 0x40, (juce::uint8) word.channel, 0xf7};
                    model.sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
                }

                closeCurrentPage();
                openProgramList (true, word.channel, program);
                break;
            }

            default:
                openPanel (0, true, word.number, word.channel, 1);
                break;
        }
    }
}
