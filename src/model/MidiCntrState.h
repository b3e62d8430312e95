#pragma once

#include "library/PlugBank.h"
#include "link/MidiDeviceList.h"
#include "model/IncomingMidiInbox.h"
#include "model/NV3Class.h"
#include "model/Spool_Mem.h"
#include "params/ParameterTable.h"
#include "widgets/FeelAndLook.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"
#include "widgets/OrbResor.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>

namespace BankPreload { struct RecordRead; }

// The instrument model: everything the editor knows about the instrument and its
// own connection to it. One instance lives inside the processor; pages read and
// write its members directly. Building it runs the whole start-up: settings,
// parameter table, banks, setup 1, program 1 on every channel and the saved ports.
//
// Threads: the MIDI input callback only gathers bytes and hands each complete
// message to an inbox that the message thread empties; the two event queues
// are appended and drained under the listener list's lock.
class MidiCntrState : public juce::MidiInputCallback,
                      public juce::Timer,
                      public MIDI_OUTListener
{
public:
    // The port list reaches the MIDI devices through portLayer, which must outlive the model.
    explicit MidiCntrState (MidiPortLayer& portLayer = MidiPortLayer::getSystemLayer());
    ~MidiCntrState() override;

    // Starts reading and indexing on worker threads what construction needs
    // for the first screen: the FX-chain bank and the records of program 1
    // and setup 1. The model built next takes them ready (the same bank and
    // records) and defers its other start-up banks, the program bank among
    // them: startReadingDeferredBanks or their first reader reads them.
    static void startReadingStartupBanks (int threadCount);

    // Starts reading the banks this model deferred on worker threads; a
    // reader that needs one before it is ready waits for it.
    void startReadingDeferredBanks (int threadCount);

    static constexpr int channelCount = 16;
    static constexpr int noteCount = 128;
    static constexpr int settingsFileItemCount = 55;
    static constexpr int extraSettingsItemCount = 32;

    //==============================================================================
    // Parts built in
    OrbResor orbResor;
    NV3Class store;                 // every bank, the 16 program edit buffers, the current setup
    ParameterTable parameterTable;  // empty until built by init
    IntParameterColumn& controlParameterRows = parameterTable.controlParameterRows;

    //==== Banks, settings and arrangement files: begin ============================
    // Members and operations of the library side (settings, ports and favourites
    // files, the arrangement slots). Declared here, defined with the library.
    PlugBank plugBank;  // the 64 arrangement slots

    // Mode 0 reads the settings file into settingsItems (55 items), mode 1 writes them.
    // The result is that of a write, when one was made. A file that already
    // holds those bytes is not written again; one that could not be read is
    // kept while the items are as start-up left them.
    juce::Result syncSettingsFile (int mode);
    // Keeps the items and port names as start-up leaves them, to tell later
    // whether they changed.
    void noteSettingsAtStart();
    // Mode 0 reads the MIDI-ports file into portNames, mode 1 writes it. A
    // ports file that could not be read is kept while the names are as
    // start-up left them.
    juce::Result syncPortsFile (int mode);
    // Writes the ports file from portNames, unless it holds those bytes already.
    juce::Result savePortsFile();
    // Position 1.. opens that input (output) of the system's list; 0 chooses none.
    void selectInputPort (int position);
    void selectOutputPort (int position);
    // Fills favorites from the favourites file (96 zero bytes without one);
    // while a write of the file is owed, favorites stays as it is.
    void loadFavorites();
    // Writes the favourites file from favorites, only while it holds 96 bytes.
    // A write that fails is owed (PendingUserWrites) and its reason returned.
    juce::Result saveFavorites();

    static juce::File getSettingsFile();
    static juce::File getPortsFile();
    static juce::File getFavoritesFile();
    //==== Banks, settings and arrangement files: end ==============================

    FeelAndLook feelAndLook;
    std::unique_ptr<MidiDeviceList> midiDevices;
    std::unique_ptr<Spool_Mem> spoolMem1, spoolMem2;

    //==============================================================================
    // Files
    juce::StringArray settingsItems;  // 55 from the file, then 32 more "0": 87
    juce::StringArray settingsAtStart;
    juce::StringArray portNames;      // input, output, spare; "NONE" for none
    juce::StringArray portNamesAtStart;
    juce::MemoryBlock favorites;      // empty until first used

    //==============================================================================
    // Link state
    std::atomic<bool> busy { false };  // while set, incoming messages are dropped
    bool transferRouting = false;      // while set, vendor replies go to the transfer receiver
    juce::String identityText;
    std::atomic<bool> identityAnswered { false };
    std::atomic<bool> scanOpen { false };
    juce::Array<juce::uint8> sysexGather;
    juce::uint8 midiSetupSwitch = 0;

    //==============================================================================
    // Per channel and per note
    juce::Array<juce::uint8> bankSelect;
    juce::Array<juce::uint8> receivedProgram;
    juce::Array<juce::uint16> programSelection;
    juce::Array<int> channelPrograms;
    juce::Array<juce::uint8> noteTable;
    juce::MemoryBlock programControllerCounts { channelCount, true };
    juce::MemoryBlock insertControllerCounts { channelCount, true };
    juce::MemoryBlock aux1ControllerCounts { channelCount, true };
    juce::MemoryBlock aux2ControllerCounts { channelCount, true };
    juce::MemoryBlock programControllers { channelCount * 128, true };
    juce::MemoryBlock insertControllers { channelCount * 128, true };
    juce::MemoryBlock aux1Controllers { channelCount * 128, true };
    juce::MemoryBlock aux2Controllers { channelCount * 128, true };

    //==============================================================================
    // What the user interface keeps in the model
    int screenId = 0, previousScreenId = 0;
    juce::uint8 arpSource = 0;    // 1 a channel's program, 13 a setup zone
    juce::uint8 arpChannel = 0;   // the channel or the zone
    int keyboardChannel = 1;      // 1-16
    int keyboardOctave = 3;
    juce::uint8 keyboardHeld = 0, keyboardHover = 0;
    juce::uint8 keyboardPanelFlag = 0;
    int currentSlot = 0;

    //==============================================================================
    // Host-facing processing state; the application never runs the plug-in callbacks.
    double sampleRate = 44100.0;
    int blockSize = 0;
    int sampleRateCode = 0;
    juce::Array<juce::uint8> hostChannelBytes;

    //==============================================================================
    // Catalogue
    void buildParameterTable();
    juce::String getParameterName (int row) const;
    // Shows every value of a row as the screens name it, in the row's order,
    // and returns the value chosen, or -1000 when the menu closed without one.
    int showParameterValueMenu (int row);

    //==============================================================================
    // Event words. Each post appends one word under the model's lock and then
    // calls every state listener, newest first, without the lock.
    void postParameterEvent (int row, int value);
    void postStateEvent (int status, int channel, int data1, int data2);
    void postControllerEvent (int channel, int controller, int value);

    // The one drain: hands over both queues and empties them in one step.
    void takeEvents (juce::Array<int>& stateEventsOut, juce::Array<EventCode>& eventCodesOut);

    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);

    // The model's lock: the listener list's own.
    const juce::CriticalSection& getLock() const noexcept   { return stateListeners.getLock(); }

    //==============================================================================
    // Channel program assignment
    void setChannelProgram (int program, int channel);
    void applyChannelProgramValues (int channel, int insertChain, int aux1Chain, int aux2Chain);
    // The same with the channel's current FX chains, after an edit of the
    // program's entries.
    void reapplyChannelProgramValues (int channel);
    // The entry of the channel program's table that gives the program the
    // controller (the first one naming it from a known location), or -1.
    int entryAssigningController (int channel, int controller) const;

    //==============================================================================
    // Setting values and the device mode
    // Applies a row's value to the model by its send kind, stores it, sends it
    // (only with send) and announces it. A row outside the table does nothing.
    void setParameterValue (int row, int value, bool send);
    // 1 program mode, 2 multi mode: a quiet period of 2000 / 1000 ms, then row 2305.
    void setDeviceMode (int mode);
    // Sends the stored mode, setup and channel programs to the instrument again.
    void reapplyDeviceState();
    // Brings the program rows into line with the global object's channel programs.
    void syncChannelPrograms();

    static constexpr int quietPeriodProgramModeMs = 2000;
    static constexpr int quietPeriodMultiModeMs = 1000;

    //==============================================================================
    // MIDI input. On the input thread the model only gathers messages; each
    // complete one is handled later on the message thread, in arrival order.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* messageData,
                                    int numBytesSoFar, double timestamp) override;

    // The message-thread entry for one complete incoming message.
    virtual void processIncomingMessage (const juce::MidiMessage& message);

    // Hands every message waiting in the inbox to processIncomingMessage now.
    void processWaitingMessages();

    // Messages dropped because the inbox was full.
    int getDroppedMessageCount() const noexcept   { return inbox.getDroppedCount(); }

    //==============================================================================
    // Opens the input and the output that portNames name, when a device carries
    // exactly that name (the last steps of start-up).
    void openSavedPorts();

    // Ports: isInput 0 makes output index the one in use, any other value input index.
    void selectPort (int isInput, int index) override;
    void portsChanged() override {}

    // Ends the quiet period.
    void timerCallback() override;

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
    // and sends the data as given. False, with nothing stored or sent, for
    // empty data or a zone the setup's zone count does not hold.
    bool sendSetupZone (const juce::MemoryBlock& zoneData, int zone);

    //==============================================================================
    // A change of a parameter-table row, sent as the row's send kind says.
    void sendParameter (int row, int value);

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

    //==============================================================================
    // Event queues and listeners, built last and destroyed first.
    juce::Array<int> stateEvents;
    juce::Array<EventCode> eventCodes;
    OrbListenerList<stateListener> stateListeners;

private:
    void init();
    void readKeyboardChannelSetting();
    void loadStartupBanks();
    void loadStartupSetup();
    void loadStartupPrograms();

    // Records program as the channel's program; false when there is nothing
    // to change (no such program or edit buffer, or the program is already
    // the channel's).
    bool claimChannelProgram (int program, int channel);
    void setChannelProgramFromRecord (int program, int channel, const BankPreload::RecordRead& record);
    void applyChannelProgram (int program, int channel);
    void openSavedPort (bool isInput);
    void resetPanelSettingsUnlessMarked();

    void assignChannelControllers (int channel, const ProgramVptData& vpt);
    // A controller row's new value becomes the entry value of the entry that
    // assigns the controller, so that the table of entries shows it too.
    void keepAssigningEntryInStep (int row, int value);

    void notifyStateListeners();
    void appendStateEvent (juce::uint32 word);
    void startQuietPeriod (int milliseconds);

    void sendChannelMessage (int kind, int channel, int data1, int data2);

    // The model data that the edit rules read and merge into: the program of an
    // edit buffer (null for a channel outside 0-15) and the global object's
    // selector-0 part.
    juce::MemoryBlock* programDataOfChannel (int channel);
    const juce::MemoryBlock* globalObjectPart() const;

    MidiPortLayer& ports;
    IncomingMidiInbox inbox;

    JUCE_DECLARE_NON_COPYABLE (MidiCntrState)
};
