#pragma once

#include "link/MidiDeviceList.h"
#include "model/NV3Class.h"
#include "params/ParameterTable.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>
#include <functional>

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

    //==== Stand-ins until the model's own members land: begin ====================
    std::atomic<bool> busy { false };
    bool transferRouting = false;
    juce::String identityText;
    std::atomic<bool> identityAnswered { false };
    juce::Array<juce::uint8> sysexGather;
    juce::Array<juce::uint8> bankSelect;
    juce::Array<juce::uint8> receivedProgram;
    juce::Array<juce::uint16> programSelection;
    juce::Array<juce::uint8> noteTable;
    juce::Array<int> stateEvents;
    juce::Array<juce::int64> eventCodes;
    void postParameterEvent (int row, int value);
    void postStateEvent (int status, int channel, int data1, int data2);
    void setChannelProgram (int program, int channel);
    void syncChannelPrograms();
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* messageData,
                                    int numBytesSoFar, double timestamp) override;
    void processIncomingMessage (const juce::MidiMessage& message);
    void processWaitingMessages();
    juce::CriticalSection standInInboxLock;
    juce::Array<juce::MidiMessage> standInInbox;
    //==== Stand-ins until the model's own members land: end ======================

    //==== Input and transfer: begin ===============================================
    // MIDI input thread: sorts one incoming message. Channel messages and each
    // completed system-exclusive message go on to deliverCompleteMessage; the
    // other pieces only complete a system-exclusive message being gathered.
    void gatherIncomingMessage (const juce::MidiMessage& message);
    // MIDI input thread: hands the bytes gathered so far on as they are.
    void flushPartialSysex();
    // Where gathering hands complete messages (the inbox of the message thread).
    void deliverCompleteMessage (const juce::MidiMessage& message);

    // Message thread: one complete message, as it came off the wire.
    void dispatchIncomingMessage (const juce::MidiMessage& message);

    void handleIncomingController (int channel, int controller, int value);
    void handleIncomingProgramChange (const juce::MidiMessage& message);
    void handleIncomingNote (const juce::MidiMessage& message);
    void handleIncomingPitchBend (const juce::MidiMessage& message);

    // A complete system-exclusive message from its F0.
    void handleSysex (juce::Array<juce::uint8> bytes);

    // Reply handlers; block is the message without its F0.
    void storeReceivedProgram (NV3Class& objects, const juce::MemoryBlock& block, int id);
    void storeReceivedSetup (NV3Class& objects, const juce::MemoryBlock& block, int id);
    void storeSetupInfo (ObjMultiInfoClass& holder, const juce::MemoryBlock& block);
    void storeProgramEditReply (NV3Class& objects, const juce::MemoryBlock& block, int location, int selector, int extra);
    void storeMasterReply (NV3Class& objects, const juce::MemoryBlock& block, int selector);
    void storeSetupEditReply (NV3Class& objects, const juce::MemoryBlock& block, int selector, int extra);
    void storeType13Reply (NV3Class& objects, const juce::MemoryBlock& block, int selector);

    // Identity: the request, and the step every identity reply runs.
    void sendIdentityRequest();
    void handleIdentityReply (const juce::Array<juce::uint8>& bytes);

    // Starts a single-object transfer: kind 2 a program, 11 a setup; id 1 or more.
    void requestObject (int kind, int id);

    static constexpr int maximumSysexSize = 65536;
    //==== Input and transfer: end =================================================

private:
    // While set, the pieces of a system-exclusive message that grew too long are
    // dropped until the next F0.
    bool discardingSysex = false;

    void sendChannelMessage (int kind, int channel, int data1, int data2);

    // The model data that the edit rules read and merge into: the program of an
    // edit buffer (null for a channel outside 0-15) and the global object's
    // selector-0 part.
    juce::MemoryBlock* programDataOfChannel (int channel);
    const juce::MemoryBlock* globalObjectPart() const;

    JUCE_DECLARE_NON_COPYABLE (MidiCntrState)
};
