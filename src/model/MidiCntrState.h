#pragma once

#include "link/MidiDeviceList.h"
#include "model/NV3Class.h"
#include "params/ParameterTable.h"

#include <juce_audio_devices/juce_audio_devices.h>

// The instrument model: everything the editor knows about the instrument and its
// own connection to it. One instance lives inside the processor; pages read and
// write its members directly.
class MidiCntrState : public juce::MidiInputCallback
{
public:
    // The port list reaches the MIDI devices through portLayer, which must outlive the model.
    explicit MidiCntrState (MidiPortLayer& portLayer = MidiPortLayer::getSystemLayer());
    ~MidiCntrState() override;

    //==============================================================================
    NV3Class store;                // every bank, the 16 program edit buffers, the current setup
    ParameterTable parameterTable;  // empty until built

    //==============================================================================
    // Link state
    std::unique_ptr<MidiDeviceList> midiDevices;
    bool busy = false;             // while set, incoming messages are dropped
    bool transferRouting = false;  // while set, vendor replies go to the transfer receiver

    //==============================================================================
    // Ports: isInput 0 makes output index the one in use, any other value input index.
    void selectPort (int isInput, int index);

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    //==============================================================================
    // Vendor system exclusive: payload bytes 0-3 are placeholders for the frame,
    // byte 4 on is the message from its type byte to its closing F7.
    void sendSysEx (const juce::MemoryBlock& payload);

    //==============================================================================
    // Controller sequences and channel messages
    void sendEditParameter (int mergeMode, int a, int channel, int b, int c, int d, int e, int value);
    void sendParameterCc (int channel, int e, int value);
    void sendControllerCommand (int command, int zone);

    // Channels 1-16 (0 counts as 1; anything else sends nothing).
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendPitchBend (int channel, int value);
    void sendModWheel (int channel, int value);

    //==============================================================================
    // Names and zones
    void sendObjectName (int objectType, int objectId, int location, const juce::String& name);
    // Replaces zone `zone` of the current setup (keeping the zone's own byte 3)
    // and sends the data as given.
    void sendSetupZone (const juce::MemoryBlock& zoneData, int zone);

    //==============================================================================
    // A change of a parameter-table row, sent as the row's send kind says.
    void sendParameter (int row, int value);

private:
    void sendChannelMessage (int kind, int channel, int data1, int data2);

    // The model data that the edit rules read and merge into: the program of an
    // edit buffer (null for a channel outside 0-15) and the global object's
    // selector-0 part.
    juce::MemoryBlock* programDataOfChannel (int channel);
    const juce::MemoryBlock* globalObjectPart() const;

    JUCE_DECLARE_NON_COPYABLE (MidiCntrState)
};
