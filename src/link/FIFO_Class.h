#pragma once

#include "link/SpoolClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The receiver of object transfers: it keeps the vendor messages that arrive
// while a transfer dialog is open (and every object-transfer message), the
// state of the transfer in progress and the outgoing spool. Listeners hear of
// it by change messages: broadcastCode 2012 when messages wait, 13 when the
// transfer stopped. Everything runs on the message thread.
class FIFO_Class : public juce::Component,
                   public juce::ChangeBroadcaster
{
public:
    enum BroadcastCode
    {
        messageStored = 2012,
        transferStopped = 13
    };

    enum TransferState
    {
        rangeTransfer = 786,
        singleObjectTransfer = 787
    };

    // Messages kept for the listener at most; past that the oldest go.
    static constexpr int maximumWaiting = 256;
    // The instrument answers each request within this time, or the transfer fails.
    static constexpr int replyTimeoutMs = 3000;

    FIFO_Class() = default;
    ~FIFO_Class() override;

    // Keeps a copy of a message (without its F0) for the listener.
    void receive (const juce::MemoryBlock& newMessage);

    // Ends the transfer: idle, nothing being collected.
    void stopTransfer();

    // Makes the receiver run a transfer of ids first to last of one object
    // type; messages still waiting from before are dropped.
    void startTransfer (int newState, int type, int first, int last);

    // Every message waiting, oldest first; the receiver keeps none of them.
    juce::Array<juce::MemoryBlock> takeWaitingMessages();

    // A request to the instrument went out: its answer is due from now on.
    void noteRequestSent();
    // Milliseconds since the last request or message.
    juce::uint32 getMillisecondsSinceTraffic() const;

    // The reply steps for vendor replies during a transfer. They take nothing
    // in: a transfer stores only the objects it asked for.
    void checkTransferReply (const juce::MemoryBlock&, int, int) {}

    SpoolClass spool;
    juce::MemoryBlock message;
    int lastId = 0;
    int firstId = 0;
    int state = 0;
    bool active = false;
    bool sending = false;
    int currentId = 0;
    int objectType = 0;
    int fieldSize = 0;
    int offset = 0;
    int totalSize = 0;
    juce::MemoryBlock assembly;
    int broadcastCode = 0;

    // How many times a transfer stopped. A stop and a later message can fold
    // into one change message whose code is 2012; owners waiting for the end of
    // a transfer compare this count instead of trusting the code alone.
    int stopCount = 0;
    // How many objects a transfer stored in their banks: an owner that
    // compares it with its value at a request learns whether the object came.
    int storedCount = 0;
    // Messages dropped because too many waited.
    int droppedCount = 0;
    // The millisecond counter at the last request or message.
    juce::uint32 lastTrafficTime = 0;

private:
    juce::Array<juce::MemoryBlock> waiting;

    JUCE_DECLARE_NON_COPYABLE (FIFO_Class)
};
