/*
 * Turns the model's queued events into updates of the visible panels on the message thread.
 * stateChanged may be called from the MIDI input thread and only posts an async update.
 * handleAsyncUpdate then takes both event lists from the model and sends each packed word to
 * handleStateEvent or handleParameterEvent. A panel is touched only while its shown flag is set
 * and its pointer is non-null. A device-mode change is not applied at once: it is passed on
 * through the component's timer.
 */
#include "app/MainComp.h"

#include "app/AppFoot.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/OctaveKeyClass.h"
#include "performance/WheelCnt.h"
#include "link/MIDI_Setup.h"
#include "performance/kontrols.h"
#include "model/MidiCntrState.h"
#include "pickers/PrgSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "program_editor/B3drawers.h"
#include "program_editor/ProgramTW7Edit.h"

namespace
{
    constexpr int identityAnsweredStatus = 3;
    constexpr int identityRequestedStatus = 4;
    constexpr int arrangementAppliedStatus = 11;
    constexpr int parameterEventType = 1;
    constexpr int deviceModeTimerMilliseconds = 25;
    constexpr int programSelectKind = 2;
}

// May run on the MIDI input thread: only schedules the update.
void MainComp::stateChanged()
{
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    juce::Array<int> stateEvents;
    juce::Array<EventCode> eventCodes;
    model.takeEvents (stateEvents, eventCodes);

    // All state events of a batch are handled before any parameter event, whatever order they
    // arrived in.
    for (int word : stateEvents)
        handleStateEvent (word);

    // Parameter codes carry their type in the top 16 bits, the row in bits 32 to 47 and the value
    // as a signed low 16 bits, so 0xffff there gives -1.
    for (auto code : eventCodes)
        if ((int) (code >> 48) == parameterEventType)
            handleParameterEvent ((int) ((code >> 32) & 0xffff), (int) (juce::int16) (code & 0xffff));
}

void MainComp::handleStateEvent (int word)
{
    // Packed as status in the top byte, channel in the low four bits of the next, then data1 and
    // data2. For example, 0xb0000140 gives status 0xb0, channel 0, data1 1 and data2 0x40: mod
    // wheel 64 on the first channel.
    const auto bits = (juce::uint32) word;
    const int status = (int) (bits >> 24);
    const int channel = (int) ((bits >> 16) & 0xf);
    const int data1 = (int) ((bits >> 8) & 0xff);
    const int data2 = (int) (bits & 0xff);

    // Values of 0x90 and up are MIDI channel messages. Lower values are the model's own status
    // codes, handled in the switch below.
    if (status >= 0x90)
    {
        // The channel in the word counts from 0, but keyboardChannel counts from 1.
        const bool forKeyboardChannel = channel + 1 == model.keyboardChannel;

        if (status == 0x90)
        {
            if (mixerShown && mixer != nullptr)
                mixer->raiseMeter (channel, data2 & 0x7f);
        }
        else if (status == 0xb0 && data1 == 1)
        {
            const int value = data2 & 0x7f;

            if (forKeyboardChannel)
                setWheel (false, value);

            if (controlsShown && controls != nullptr)
                controls->showModWheel (channel, value);
        }
        else if (status == 0xe0)
        {
            const int value = (int) ((bits >> 7) & 0x7f);

            if (forKeyboardChannel)
                setWheel (true, value);

            if (controlsShown && controls != nullptr)
                controls->showPitchBend (channel, value);
        }

        return;
    }

    switch (status)
    {
        case identityAnsweredStatus:
            // Only the instrument's own reply marks the connection as on-line.
            showConnection (model.identityAnswered ? model.identityText + ": ON-LINE" : model.identityText);

            // The port lists are refilled only while a port scan is open and the MIDI setup panel
            // is shown.
            if (model.scanOpen && midiSetupShown && midiSetup != nullptr)
                refreshMidiSetupPorts();

            break;

        case identityRequestedStatus:
            showConnection ("OFF-LINE");
            break;

        case arrangementAppliedStatus:
            refreshDeviceModeView();
            break;

        default:
            break;
    }
}

void MainComp::showConnection (const juce::String& text)
{
    footer->setStatusText (text);

    if (midiSetupShown && midiSetup != nullptr)
        midiSetup->statusLabel.setText (text);
}

void MainComp::refreshMidiSetupPorts()
{
    auto& devices = *model.midiDevices;
    devices.refreshInputNames();
    // Each name list is copied straight after its own refresh.
    const auto inputs = devices.inputNames;
    devices.refreshOutputNames();
    const auto outputs = devices.outputNames;

    midiSetup->fillPortLists (inputs, outputs);
    midiSetup->selectedInput = devices.currentInput + 1;
    midiSetup->selectedSecondInput = devices.spareInput + 1;
    midiSetup->selectedOutput = devices.currentOutput + 1;
    midiSetup->inputLamp = devices.inputEnabled;
    midiSetup->outputLamp = devices.outputEnabled;
    midiSetup->repaint();
}

// Brought into the wheel's range; nothing is sent to the instrument.
void MainComp::setWheel (bool pitch, int value)
{
    (pitch ? keyboard->getPitchWheel() : keyboard->getModWheel()).setValue (value);
}

void MainComp::handleParameterEvent (int row, int value)
{
    const auto& table = model.parameterTable;

    // Rows with no group entry fall through to the device-mode check below.
    if (table.group.contains (row))
    {
        const int group = table.group[row];

        if (programPageShown && programPage != nullptr
            && (group == ParameterTable::controllerGroup || group == ParameterTable::channelGroup))
            programPage->updateParameter (row, value);

        if (group == ParameterTable::controllerGroup)
        {
            if (organEditorShown && organEditor != nullptr)
                organEditor->drawbars->updateDrawbarText (row, value);

            if (controlsShown && controls != nullptr)
                controls->showValue (row, value);

            return;
        }

        if (group == ParameterTable::channelGroup)
        {
            if (mixerShown && mixer != nullptr)
                mixer->showParameter (row, value);

            // Only a program change of the window's own channel.
            if (programListShown && programList != nullptr && table.channel[row] == programList->channel
                && table.sendKind[row] == programSelectKind)
                programList->updateChannelProgram (programList->channel, value);

            return;
        }
    }

    // The timer is restarted on every device-mode change, so a burst of changes ends in one timer
    // callback 25 ms after the last of them.
    if (row == deviceModeRow)
    {
        pendingEvent = deviceModeRow;
        startTimer (deviceModeTimerMilliseconds);
    }
}

void MainComp::refreshDeviceModeView()
{
    const auto& values = model.parameterTable.value;

    if (values.contains (deviceModeRow))
    {
        const int mode = values[deviceModeRow];

        // Only modes 1 and 2 light a tab. Any other value leaves the tabs as they are, but the
        // controls and mixer rows are still refreshed.
        if (mode == 1 || mode == 2)
            lightModeTabs (mode);
    }

    if (controlsShown && controls != nullptr)
        controls->refreshAllValues();

    refreshMixerProgramRows();
}
