#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <functional>
#include <map>
#include <vector>

// A V5310 for tests: it takes the editor's outgoing messages (receive) and
// answers through toEditor as the instrument would, either at once on the
// caller's thread or later from its own thread. It holds banks of objects,
// canned replies for edit-buffer, setup, stored-setup and global requests,
// and records every request. Fault knobs make it misbehave as cables and
// firmware can.
class V5310Simulator
{
public:
    using Bytes = std::vector<juce::uint8>;

    struct StoredObject
    {
        juce::String name;
        juce::MemoryBlock data;
    };

    struct Faults
    {
        bool silent = false;             // answers nothing at all
        bool zeroSizeHeaders = false;    // every object header announces size 0
        int chunkShortBy = 0;            // chunks carry this many bytes fewer than their length says
        int chunkLongBy = 0;             // chunks carry this many bytes more
        int truncateRepliesTo = 0;       // above 0: every reply is cut to this many bytes (no F7)
        bool wrongMaker = false;         // bytes 2-3 of vendor replies are 47 08
        bool realTimeInside = false;     // a timing clock byte sits inside every system-exclusive reply
        int splitAt = 0;                 // above 0: system-exclusive replies arrive in two pieces, split here
        bool endless = false;            // system-exclusive replies never end (no F7)
    };

    V5310Simulator();
    ~V5310Simulator();

    // Where the simulator's messages go (the editor's input port).
    std::function<void (const juce::MidiMessage&)> toEditor;

    // Identity reply fields.
    int familyLow = 70, familyHigh = 0, memberLow = 7, memberHigh = 0;

    // type code -> id -> object. A missing id is refused as not found.
    std::map<int, std::map<int, StoredObject>> banks;
    // Ids refused whether present or not.
    std::vector<int> refusedIds;

    // The data (unpacked) that answers a request of a message type, location,
    // selector and extra; stored objects (location 0x20) also by id.
    void setReply (int type, int location, int selector, int extra, const juce::MemoryBlock& data, int id = 0);

    Faults faults;

    // The setup in the edit buffer: its common part (name at bytes 0-19, the
    // header's 45 bytes at 23-67 with the zone count at 67) and up to 16
    // zones. Once set, header (selector 0) and zone (selector 2) requests are
    // answered from it, and the zone commands (nine controllers ending with
    // 119) duplicate or delete its zones as the instrument does.
    void setCurrentSetup (const juce::MemoryBlock& common, const std::vector<juce::MemoryBlock>& zones);
    juce::MemoryBlock getCurrentCommon() const;
    std::vector<juce::MemoryBlock> getCurrentZones() const;   // the zones the count holds
    int getCurrentZoneCount() const;
    // Zone commands received and carried out (ignored ones count too).
    int getZoneCommandCount() const;
    // Takes zone commands in but leaves the setup as it is.
    std::atomic<bool> ignoreZoneCommands { false };

    // Plays a note on and off on channel 1 before every reply, as a player
    // on the instrument's keys would while a transfer runs.
    bool notesBetweenReplies = false;

    // A message from the editor. Answers at once, or queues it for the
    // simulator's thread while that runs.
    void receive (const Bytes& message);

    // From now on, answers come from the simulator's own thread.
    void startThread();
    void stopThread();
    // Waits until the thread has answered everything received so far.
    bool waitUntilIdle (int timeoutMs);

    // Every request received, oldest first (thread safe).
    std::vector<Bytes> getRequests() const;
    void clearRequests();
    int countRequests (std::function<bool (const Bytes&)> matching) const;

    // Sends an object-transfer acknowledgement (sub-command 2).
    void sendAcknowledge();
    // Sends bytes exactly as given, split and disturbed by the fault knobs
    // when they form a system-exclusive message.
    void sendToEditor (const Bytes& message);

    // Builders of the instrument's messages, whole from F0 to F7.
    static Bytes makeIdentityReply (int familyLow, int familyHigh, int memberLow, int memberHigh);
    static Bytes makeObjectReply (int type, int id, int location, int selector, int extra, const juce::MemoryBlock& data);
    static Bytes makeObjectHeader (int type, int id, int size, const juce::String& name);
    static Bytes makeDataChunk (int type, int id, int offset, int length, const juce::MemoryBlock& carried);
    static Bytes makeTransferMessage (int subCommand, int type, int id);
    static Bytes makeSetupHeaderReply (const juce::MemoryBlock& name20, const juce::MemoryBlock& data45);

private:
    class Worker;

    void answer (const Bytes& request);
    void answerIdentityRequest();
    void answerTransferRequest (const Bytes& request);
    void answerObjectRequest (const Bytes& request);
    const StoredObject* findObject (int type, int id) const;
    void takeController (int controller, int value);
    void carryOutZoneCommand (int command, int zone);
    bool answerFromCurrentSetup (int type, int location, int selector, int extra);

    std::map<juce::int64, juce::MemoryBlock> replies;
    mutable juce::CriticalSection lock;
    std::vector<Bytes> requests;
    std::unique_ptr<Worker> worker;

    bool hasCurrentSetup = false;
    juce::MemoryBlock currentCommon;
    std::vector<juce::MemoryBlock> currentZones;
    std::map<int, int> controllerValues;
    int zoneCommands = 0;
};
