/*
 * Panel that receives a range of objects of one type from the instrument, or every type in turn,
 * showing progress as a growing bar. startTransfer clamps the id range taken from the two fields,
 * starts the receiver (the model's FIFO_Class) and asks for the first object. Replies reach
 * changeListenerCallback and are routed by handleTransferMessage. A header leads to
 * requestObjectData, chunks are gathered by collectChunk into the receiver's assembly, and
 * storeObject puts the object into receivedRecords or the bank. moveToNextId then asks for the
 * next id, until requestObject passes lastId, sends any queued setup checks and calls
 * finishTransfer. The receiver holds the shared transfer state (state, currentId, totalSize,
 * offset, assembly), and every way out ends in tellCancelListeners.
 */
#include "link/ProgBar.h"

#include "link/FIFO_Class.h"
#include "link/ObjectTransfer.h"
#include "link/ReceivedMessage.h"
#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "widgets/TextEntryKeys.h"

namespace
{
    constexpr int programs = 138;
    constexpr int setups = 155;
    constexpr int fxChains = 156;
    constexpr int algorithms = 149;
    constexpr int setupMessage = 0x0b;
    constexpr int storedObject = 0x20;
    constexpr int storedSetupSelector = 0x33;
    // These lengths count wire bytes, as wireLength reports them.
    constexpr int headerOnlyReplyLength = 13;
    constexpr int shortestHeader = 15;  // up to the size field
    constexpr int shortestChunk = 18;   // up to the length field

    // The order of an all-objects walk.
    constexpr int allObjectsOrder[] { 138, 149, 156, 155, 133, 158, 103, 163, 164, 112 };

    // Object types the receiver takes as they are; any other becomes programs.
    constexpr int receivableTypes[] { 103, 112, 133, 149, 151, 155, 156, 158, 163, 164 };

    using ReceivedMessage::wireLength;

    int wireByte (const juce::MemoryBlock& message, int position)
    {
        return ReceivedMessage::byteAt (message, position);
    }

    struct IdRange
    {
        int first, last;
    };

    // Types not listed, such as 151, get 0 to 4096. For example, 155 gives 4096 to 8191.
    IdRange idRangeOfType (int type)
    {
        switch (type)
        {
            case 112: case 158: case 163: case 164: return { 1, 8191 };
            case 103:                               return { 1, 127 };
            case 149:                               return { 1, 2560 };
            case 133: case 138: case 155: case 156: return { 4096, 8191 };
            default:                                return { 0, 4096 };
        }
    }

    // Gives 0 for a type not in the walk or for the last one. For example, 155 gives 133 and 112
    // gives 0.
    int nextTypeOfWalk (int type)
    {
        const auto* end = std::end (allObjectsOrder);
        const auto* found = std::find (std::begin (allObjectsOrder), end, type);
        return (found == end || found + 1 == end) ? 0 : *(found + 1);
    }

    // For example, 160 is received as 138 (programs).
    int receiverTypeFor (int type)
    {
        const auto* end = std::end (receivableTypes);
        return std::find (std::begin (receivableTypes), end, type) != end ? type : programs;
    }

    void styleLabel (juce::Label& label, float height, juce::Justification justification)
    {
        label.setFont (juce::Font ("Arial", height, juce::Font::plain));
        label.setJustificationType (justification);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
        label.setColour (juce::TextEditor::textColourId, juce::Colours::black);
        label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    }
}

//==============================================================================
ProgBar::ProgBar (MidiCntrState* modelToUse, int width, int height)
    : model (modelToUse)
{
    // The children must exist before the listeners are attached to the buttons.
    buildChildren();

    cancelButton->addListener (this);
    startButton->addListener (this);

    if (auto* fifo = receiver())
        fifo->addChangeListener (this);

    setBounds (0, 0, width, height);
    // The timer runs for the panel's whole life. timerCallback does nothing while the receiver is
    // inactive.
    startTimer (timeoutCheckIntervalMs);
}

ProgBar::~ProgBar()
{
    // The timer is stopped before the listener is removed, so neither can call back into a panel
    // that is being destroyed.
    stopTimer();

    if (auto* fifo = receiver())
        fifo->removeChangeListener (this);
}

FIFO_Class* ProgBar::receiver() const
{
    return model != nullptr ? model->store.transfer : nullptr;
}

void ProgBar::buildChildren()
{
    const auto makeField = [this] (int x)
    {
        auto field = std::make_unique<juce::TextEditor>();
        field->setMultiLine (false);
        field->setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
        field->setBounds (barX + x, barY - 40, 80, 24);
        TextEntryKeys::keepOrRestore (*field);
        addAndMakeVisible (*field);
        return field;
    };

    const auto makeLabel = [this] (const juce::String& text, float height, juce::Justification justification,
                                   juce::Rectangle<int> bounds)
    {
        auto label = std::make_unique<juce::Label> (juce::String(), text);
        styleLabel (*label, height, justification);
        label->setBounds (bounds);
        addAndMakeVisible (*label);
        return label;
    };

    const auto makeButton = [this] (juce::Colour colour, juce::Colour onColour, juce::Rectangle<int> bounds)
    {
        auto button = std::make_unique<juce::TextButton> ("new button");
        button->setButtonText ({});   // a bar, not a caption
        button->setColour (juce::TextButton::buttonColourId, colour);
        button->setColour (juce::TextButton::buttonOnColourId, onColour);
        button->setBounds (bounds);
        addAndMakeVisible (*button);
        return button;
    };

    fromField = makeField (8);
    toField = makeField (108);
    // The track spans the full bar width. The bar starts at width 0 and is widened by setBarWidth
    // over the track.
    track = makeButton (juce::Colour (0xff767681), juce::Colour (0xff9b9ba6), { barX, barY, barWidth, 24 });
    bar = makeButton (juce::Colour (0xff37a6c8), juce::Colour (0xff113f48), { barX, barY, 0, 24 });
    bar->setConnectedEdges (juce::Button::ConnectedOnRight);

    cancelButton = std::make_unique<OrbBut> ("CANCEL", buttonId, OrbBut::textButtonStyle, false, 20, 16.0f);
    cancelButton->setArea (barX + 180, barY + 40, 90, 30);
    addAndMakeVisible (*cancelButton);
    startButton = std::make_unique<OrbBut> ("START", buttonId, OrbBut::textButtonStyle, false, 20, 16.0f);
    startButton->setArea (barX + 290, barY + 40, 90, 30);
    addAndMakeVisible (*startButton);

    fromLabel = makeLabel ("From ID#", 16.0f, juce::Justification::centred, { barX + 8, barY - 60, 80, 16 });
    toLabel = makeLabel ("To ID#", 16.0f, juce::Justification::centred, { barX + 108, barY - 60, 80, 16 });
    statusLabel = makeLabel ("label text", 16.0f, juce::Justification::centredLeft, { barX, barY - 100, 440, 24 });
    titleLabel = makeLabel ("label text", 18.0f, juce::Justification::centredLeft, { barX, barY - 130, 440, 24 });

    focusHolder = std::make_unique<juce::TextButton> ("new button");
    focusHolder->setButtonText ({});
    // Its bounds lie to the left of the panel's area.
    focusHolder->setBounds (-417, 264, 150, 24);
    addAndMakeVisible (*focusHolder);
}

//==============================================================================
void ProgBar::configure (int type, int newMode, int singleObject)
{
    juce::Component* idControls[] { fromField.get(), toField.get(), toLabel.get(), fromLabel.get() };

    // This path returns before mode, objectType, allObjects and the title are set, so they keep
    // their earlier values.
    if (singleObject == 1)
    {
        for (auto* control : idControls)
            control->setVisible (false);

        firstId = lastId = 1;
        cancelButton->setVisible (false);
        startButton->setVisible (false);
        return;
    }

    // The walk starts with programs, the first type in allObjectsOrder.
    allObjects = type == allObjectsType;
    objectType = allObjects ? programs : type;

    if (allObjects)
        for (auto* control : idControls)
            control->setVisible (false);

    const auto range = idRangeOfType (objectType);
    firstId = range.first;
    lastId = range.last;

    mode = newMode;

    // Only receive mode resets the progress text and bar.
    if (mode == receiveMode)
    {
        showProgress (0);
        titleLabel->setText ("Receive " + getObjectTypeName (objectType), juce::dontSendNotification);
    }
    else if (mode == transmitMode)
    {
        titleLabel->setText ("Transmit " + getObjectTypeName (objectType), juce::dontSendNotification);
    }

    TextEntryKeys::showValue (*fromField, juce::String (firstId));
    TextEntryKeys::showValue (*toField, juce::String (lastId));
    statusLabel->setText ({}, juce::dontSendNotification);
    focusHolder->setVisible (true);
    focusHolder->toFront (true);
}

void ProgBar::startTransfer()
{
    // The bar shows a sliver as soon as a transfer starts.
    setBarWidth (1);

    auto first = fromField->getText().getIntValue();
    auto last = toField->getText().getIntValue();

    // For example, 9000 to 9500 for programs becomes 8190 to 8191. FX chains allow one more in
    // each field.
    if (objectType == programs || objectType == setups)
    {
        first = juce::jmin (first, 8190);
        last = juce::jmin (last, 8191);
    }
    else if (objectType == fxChains)
    {
        first = juce::jmin (first, 8191);
        last = juce::jmin (last, 8192);
    }

    // Ids travel in two 7-bit groups: nothing beyond that can be asked for.
    first = juce::jlimit (1, ObjectTransfer::largestId, first);
    // last is never below first. For example, 50 to 20 becomes 50 to 50, a single id.
    last = juce::jlimit (first, ObjectTransfer::largestId, last);

    TextEntryKeys::showValue (*fromField, juce::String (first));
    TextEntryKeys::showValue (*toField, juce::String (last));
    fromField->setEnabled (false);
    toField->setEnabled (false);

    firstId = first;
    lastId = last;

    // Only the receiver and the requests use the mapped type. objectType keeps the chosen type for
    // titles and the walk.
    const auto typeForReceiver = receiverTypeFor (objectType);
    const auto startArea = startButton->getArea();
    // CANCEL takes START's place.
    cancelButton->setArea (startArea.getX(), startArea.getY(), 90, 30);
    startButton->setVisible (false);

    // Without a receiver, the fields are disabled but nothing is requested.
    if (auto* fifo = receiver())
    {
        fifo->startTransfer (FIFO_Class::rangeTransfer, typeForReceiver, first, last);
        requestObject (typeForReceiver, first);
    }
}

void ProgBar::showProgress (int)
{
    // The argument is ignored. Progress comes from the receiver's currentId.
    const auto currentId = receiver() != nullptr ? receiver()->currentId : 0;

    if (objectName.isNotEmpty())
        statusLabel->setText ("Receiving ID#: " + juce::String (currentId) + " " + objectName, juce::dontSendNotification);
    else
        statusLabel->setText ("Checking...  ID#: " + juce::String (currentId), juce::dontSendNotification);

    // A range of one id is complete as soon as it is under way.
    if (lastId == firstId)
    {
        setBarWidth (barWidth);
        return;
    }

    // For example, with ids 1 to 101, id 51 gives half of barWidth. Before firstId the width is
    // negative and shows as 1.
    const auto width = (int) ((float) barWidth / (float) (lastId - firstId) * (float) (currentId - firstId));
    setBarWidth (width < 0 ? 1 : width);
}

void ProgBar::setBarWidth (int width)
{
    bar->setBounds (bar->getX(), bar->getY(), width, 24);
}

void ProgBar::finishTransfer()
{
    // Pending records reach the bank before the receiver stops.
    receivedRecords.putIntoBank();

    if (auto* fifo = receiver())
    {
        fifo->stopTransfer();
        fifo->currentId = 0;
    }

    if (allObjects)
    {
        // startTransfer reads the id range from the hidden fields again, so each later type of the
        // walk uses the range they last showed, not its own idRangeOfType.
        if (const auto next = nextTypeOfWalk (objectType))
        {
            objectType = next;
            titleLabel->setText ("Receive " + getObjectTypeName (objectType), juce::dontSendNotification);
            startTransfer();
            return;
        }
    }

    tellCancelListeners();
}

// Exactly as if CANCEL had been pressed. A listener may delete this panel.
void ProgBar::tellCancelListeners()
{
    cancelButton->buttonClicked (cancelButton->getInnerButton());
}

//==============================================================================
void ProgBar::paint (juce::Graphics& g)
{
    // A translucent wash over the whole panel, then a near-black rounded strip barWidth wide at
    // the top-left.
    g.fillAll (juce::Colour (0x88000000));
    g.setColour (juce::Colour (0xff050606));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) barWidth, 24.0f, 10.0f);
}

void ProgBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* fifo = receiver();

    // Only broadcasts from this panel's own receiver count.
    if (fifo == nullptr || source != fifo)
        return;

    // Messages that arrived before this callback are handled in their order.
    juce::Component::SafePointer<ProgBar> self (this);

    for (const auto& message : fifo->takeWaitingMessages())
    {
        // Handling a message can end the transfer, and a cancel listener may then delete this
        // panel, so the loop stops at once.
        if (self == nullptr)
            return;

        // Empty messages are skipped.
        if (message.getSize() > 0)
            handleTransferMessage (message);
    }
}

void ProgBar::buttonClicked (OrbBut* button, int)
{
    // CANCEL flushes whatever records were received so far into the bank.
    if (button == cancelButton.get())
        receivedRecords.putIntoBank();

    // START acts only in receive mode.
    if (button == startButton.get() && mode == receiveMode)
        startTransfer();
}

void ProgBar::timerCallback()
{
    auto* fifo = receiver();

    // The timeout applies only to an active transfer whose last traffic is at least replyTimeoutMs
    // old.
    if (fifo == nullptr || ! fifo->active || fifo->getMillisecondsSinceTraffic() < (juce::uint32) FIFO_Class::replyTimeoutMs)
        return;

    // The instrument stopped answering: the transfer ends here, with no further types.
    auto* owner = model;
    receivedRecords.putIntoBank();
    fifo->stopTransfer();
    endedWithoutAnswer = true;
    tellCancelListeners();
    owner->transferRouting = false;
}

//==============================================================================
void ProgBar::handleTransferMessage (const juce::MemoryBlock& message)
{
    // Object-transfer replies (0x5A, 0x5B) are told apart by wire byte 5.
    const auto type = wireByte (message, 5);

    if (type == ObjectTransfer::messageType || type == ObjectTransfer::statusMessageType)
    {
        handleObjectTransferReply (message);
        return;
    }

    // Other messages with wire byte 11 equal to 1 are replies that arrive during a transfer.
    // Anything else advances the spool only when wire byte 12 is 0 and the spool is running.
    if (wireByte (message, 11) == 1)
    {
        handleReplyDuringTransfer (message);
        return;
    }

    auto* fifo = receiver();

    if (fifo != nullptr && wireByte (message, 12) == 0 && fifo->spool.running)
        fifo->spool.advance();
}

void ProgBar::handleReplyDuringTransfer (const juce::MemoryBlock& message)
{
    // A reply of exactly 13 wire bytes carries nothing to take in.
    if (wireLength (message) == headerOnlyReplyLength)
        return;

    // The id has its high 7-bit group at wire byte 6 and its low group at byte 7. For example,
    // bytes 32 and 0 give 4096.
    const auto id = wireByte (message, 7) + 128 * wireByte (message, 6);
    const auto type = wireByte (message, 5);
    const auto location = wireByte (message, 8);
    const auto selector = wireByte (message, 9);

    // A stored-setup reply answers a check request: it is kept in the setup-information bank, and
    // the next queued check goes out.
    if (location == storedObject && type == setupMessage && selector == storedSetupSelector)
    {
        model->storeSetupInfo (model->store.setupInfoBank, message);
        statusLabel->setText ("Receiving ID#: " + juce::String (id), juce::dontSendNotification);
        sendNextCheckRequest();
        return;
    }

    // Other replies are not taken in while a transfer runs.
    if (auto* fifo = receiver())
        fifo->checkTransferReply (message, type, selector);
}

void ProgBar::handleObjectTransferReply (const juce::MemoryBlock& message)
{
    auto* fifo = receiver();

    if (fifo == nullptr)
        return;

    // The sub-command is wire byte 6.
    switch (wireByte (message, 6))
    {
        case ObjectTransfer::objectHeader:
            readObjectHeader (message);
            break;

        case ObjectTransfer::dataChunk:
            collectChunk (message);
            break;

        case ObjectTransfer::acknowledge:
            // An acknowledgement advances the spool only while sending, and a refusal counts only
            // while the receiver is active.
            if (fifo->sending)
                fifo->spool.advance();
            break;

        case ObjectTransfer::refusal:
            if (fifo->active)
                refuseObject();
            break;

        default:
            break;
    }
}

void ProgBar::readObjectHeader (const juce::MemoryBlock& message)
{
    if (wireLength (message) < shortestHeader)
        return;

    auto& fifo = *receiver();
    // Type (wire bytes 8-9), id (10-11) and announced size (12-14) are read as 7-bit groups, low
    // first.
    fifo.objectType = ObjectTransfer::readNumber (message, 8, 2);
    fifo.currentId = ObjectTransfer::readNumber (message, 10, 2);
    fifo.fieldSize = ObjectTransfer::readNumber (message, 12, 3);

    objectName = ObjectTransfer::readHeaderName (message);
    // The 20 name characters become the start of each stored record, except for algorithms.
    namePrefix.setSize ((size_t) ObjectTransfer::nameLength);

    for (int i = 0; i < ObjectTransfer::nameLength; ++i)
        static_cast<char*> (namePrefix.getData())[i] = (char) objectName[i];

    // Each header starts a new assembly, so chunks of an earlier object never mix in.
    fifo.assembly.reset();

    // A header outside a transfer only updates the fields and the name.
    if (fifo.state != FIFO_Class::rangeTransfer && fifo.state != FIFO_Class::singleObjectTransfer)
        return;

    fifo.totalSize = fifo.fieldSize;

    // An empty object has no data to ask for: the next id follows.
    if (fifo.totalSize == 0)
    {
        moveToNextId();
        return;
    }

    // The first chunk starts at offset 0. For example, a 5000-byte object asks for 2048 bytes
    // first.
    requestObjectData (0, juce::jmin (fifo.totalSize, ObjectTransfer::largestChunk));
}

void ProgBar::collectChunk (const juce::MemoryBlock& message)
{
    if (wireLength (message) < shortestChunk)
        return;

    auto& fifo = *receiver();
    fifo.objectType = ObjectTransfer::readNumber (message, 8, 2);
    fifo.currentId = ObjectTransfer::readNumber (message, 10, 2);
    // Offset is read from wire bytes 12-14 and this chunk's length from 15-17.
    fifo.offset = ObjectTransfer::readNumber (message, 12, 3);
    fifo.fieldSize = ObjectTransfer::readNumber (message, 15, 3);

    auto chunk = ObjectTransfer::readChunkData (message);
    const auto chunkSize = (int) chunk.getSize();
    auto storable = true;

    // An object larger than this chunk is assembled. For example, with totalSize 5000 the chunks
    // give 2048 and 4096 bytes collected, the next request asks for 904, and at 5000 the whole
    // assembly is stored.
    if (fifo.totalSize > chunkSize)
    {
        // The announced length caps how many unpacked bytes are taken.
        const auto added = fifo.fieldSize > 0 ? juce::jmin (fifo.fieldSize, chunkSize) : 0;
        fifo.assembly.append (chunk.getData(), (size_t) added);

        const auto collected = (int) fifo.assembly.getSize();

        // A chunk that adds nothing would only be asked for again and again.
        if (added == 0)
            storable = false;
        else if (collected < fifo.totalSize)
        {
            const auto length = collected + ObjectTransfer::largestChunk < fifo.totalSize
                                    ? ObjectTransfer::largestChunk
                                    : fifo.totalSize - collected;
            requestObjectData (collected, length);
            return;
        }

        // More than the header announced: the pieces do not make the object.
        storable = storable && collected == fifo.totalSize;
        chunk = fifo.assembly;
    }

    // Without a size from a header, nothing is stored and no next id is asked for.
    if (fifo.totalSize == 0)
        return;

    // The chunk is stored only when the announced length is at most one more than the unpacked
    // size. In range and single modes the transfer moves on whether or not it was stored.
    if (storable && fifo.fieldSize <= chunkSize + 1)
        storeObject (chunk);

    if (fifo.state == FIFO_Class::rangeTransfer)
        moveToNextId();
    else if (fifo.state == FIFO_Class::singleObjectTransfer)
        fifo.stopTransfer();
}

void ProgBar::storeObject (const juce::MemoryBlock& object)
{
    auto& fifo = *receiver();
    // Types with no holder, such as setup information (160), are not stored and not counted.
    auto* holder = ObjectTransfer::holderForType (model->store, fifo.objectType);

    if (holder == nullptr)
        return;

    // Algorithm records carry no name prefix. The reset prefix stays empty until the next header.
    if (fifo.objectType == algorithms)
        namePrefix.reset();

    juce::MemoryBlock record (namePrefix);
    record.append (object.getData(), object.getSize());

    // A range transfer collects records in receivedRecords. Otherwise, pending records are flushed
    // first so they land before this one.
    if (isReceivingRange())
    {
        receivedRecords.replace (holder->bank, fifo.currentId, std::move (record));
    }
    else
    {
        receivedRecords.putIntoBank();
        holder->bank.replaceRecord (fifo.currentId, record, nullptr, 0);
    }

    ++fifo.storedCount;

    // Stored setups are queued for check requests, which go out once the id range is done.
    if (fifo.objectType == setups)
        checkQueue.add ((juce::uint16) fifo.currentId);
}

bool ProgBar::isReceivingRange() const
{
    // Requires a receiver.
    return receiver()->state == FIFO_Class::rangeTransfer;
}

void ProgBar::refuseObject()
{
    auto& fifo = *receiver();
    // Clearing the name makes the status read "Checking..." until the next header.
    objectName.clear();

    // A refused object is gone at once, after the records received before it.
    if (auto* holder = ObjectTransfer::holderForType (model->store, fifo.objectType))
    {
        receivedRecords.putIntoBank();
        holder->bank.removeRecord (fifo.currentId);
    }

    showProgress (fifo.currentId - fifo.firstId);
    moveToNextId();
}

void ProgBar::moveToNextId()
{
    auto& fifo = *receiver();
    // requestObject decides whether this id is still in range or the transfer ends.
    ++fifo.currentId;
    requestObject (fifo.objectType, fifo.currentId);
}

//==============================================================================
void ProgBar::sendRequest (const juce::MemoryBlock& payload)
{
    receiver()->noteRequestSent();
    model->sendSysEx (payload);
}

void ProgBar::requestObjectData (int dataOffset, int length)
{
    auto& fifo = *receiver();
    fifo.offset = dataOffset;
    showProgress (fifo.currentId - fifo.firstId);
    sendRequest (ObjectTransfer::makeDataRequest (fifo.objectType, fifo.currentId, dataOffset, length));
}

void ProgBar::requestObject (int type, int id)
{
    auto* fifo = receiver();

    // Once the receiver is inactive, late replies start no further requests.
    if (fifo == nullptr || ! fifo->active)
        return;

    if (id <= fifo->lastId)
    {
        sendRequest (ObjectTransfer::makeObjectRequest (type, id));
        return;
    }

    // Past lastId: flush the records, then run any queued setup checks before the transfer ends.
    receivedRecords.putIntoBank();

    if (! checkQueue.isEmpty())
    {
        sendNextCheckRequest();
        return;
    }

    fifo->stopTransfer();
    finishTransfer();
}

void ProgBar::sendNextCheckRequest()
{
    // Each stored-setup reply calls this again, so the transfer ends once the queue is empty.
    if (checkQueue.isEmpty())
    {
        receiver()->stopTransfer();
        finishTransfer();
        return;
    }

    // The oldest queued setup id is checked first.
    sendRequest (makeStoredSetupRequest (checkQueue.removeAndReturn (0)));
}
