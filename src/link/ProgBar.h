#pragma once

#include "link/ReceivedRecords.h"
#include "widgets/OrbBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class FIFO_Class;

// The panel every object transfer runs through: title, id range, status line,
// progress bar, START and CANCEL. It listens to the model's transfer receiver
// and moves the transfer on with each message the receiver keeps. Its owner
// learns that a transfer ended by listening to the CANCEL button, which the
// panel also "presses" itself when a transfer ends or fails.
class ProgBar : public juce::Component,
                public juce::ChangeListener,
                public orbbutListener,
                public juce::Timer
{
public:
    static constexpr int receiveMode = 2012;
    static constexpr int transmitMode = 2013;
    static constexpr int allObjectsType = 999;
    static constexpr int buttonId = 999;
    static constexpr int timeoutCheckIntervalMs = 250;

    ProgBar (MidiCntrState* model, int width, int height);
    ~ProgBar() override;

    // Titles the panel and fills the id range for an object type (999: all
    // objects, programs first); singleObject 1 hides the fields and buttons.
    void configure (int objectType, int mode, int singleObject);
    // Starts a range transfer over the ids in the fields.
    void startTransfer();
    // Status line and bar for the receiver's current id; step is not used.
    void showProgress (int step);
    // Ends the transfer, goes on with the next type of an all-objects walk, or
    // tells CANCEL's listeners.
    void finishTransfer();

    // Dims what lies below; a dark rounded band at the panel's corner.
    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int id) override;
    // Ends a transfer whose instrument stopped answering.
    void timerCallback() override;

    // The receive state machine.
    void handleTransferMessage (const juce::MemoryBlock& message);
    void handleObjectTransferReply (const juce::MemoryBlock& message);
    void requestObjectData (int dataOffset, int length);
    void requestObject (int type, int id);
    void sendNextCheckRequest();

    MidiCntrState* model = nullptr;
    std::unique_ptr<juce::TextButton> focusHolder;
    int mode = 0;
    int objectType = 0;
    bool allObjects = false;
    int firstId = 0;
    int lastId = 0;
    std::unique_ptr<OrbBut> cancelButton;
    std::unique_ptr<OrbBut> startButton;
    int barWidth = 384;
    int barX = 400;
    int barY = 300;
    std::unique_ptr<juce::TextButton> bar;
    std::unique_ptr<juce::Label> statusLabel;
    std::unique_ptr<juce::TextButton> track;
    std::unique_ptr<juce::TextEditor> fromField;
    std::unique_ptr<juce::TextEditor> toField;
    std::unique_ptr<juce::Label> fromLabel;
    std::unique_ptr<juce::Label> toLabel;
    std::unique_ptr<juce::Label> titleLabel;

    // Set when the transfer ended because the instrument stopped answering.
    bool endedWithoutAnswer = false;

    juce::String objectName;
    juce::MemoryBlock namePrefix;
    juce::Array<juce::uint16> checkQueue;

private:
    // The records of a range, put into their bank when the range ends, fails
    // or is cancelled, and before this panel goes.
    ReceivedRecords receivedRecords;

    FIFO_Class* receiver() const;
    void buildChildren();
    void setBarWidth (int width);
    void sendRequest (const juce::MemoryBlock& payload);
    void storeObject (const juce::MemoryBlock& object);
    bool isReceivingRange() const;
    void moveToNextId();
    void collectChunk (const juce::MemoryBlock& message);
    void readObjectHeader (const juce::MemoryBlock& message);
    void refuseObject();
    void handleReplyDuringTransfer (const juce::MemoryBlock& message);
    void tellCancelListeners();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
