/*
 * Parses vendor system-exclusive replies and stores their unpacked data in the model objects.
 * handleSysex screens messages by header bytes, passes identity replies to handleIdentityReply and
 * transfer traffic to store.transfer, and sends other replies either to a stored-object handler
 * keyed by an id or to an edit-buffer handler chosen by message type. The store functions unpack
 * from message byte 12 on and write into their holder, and most notify listeners through
 * sendChangeMessage.
 */
#include "model/MidiCntrState.h"

#include "link/FIFO_Class.h"
#include "link/ReceivedMessage.h"
#include "model/GlobalObjectParts.h"

namespace
{
    constexpr int programMessage = 0x02;
    constexpr int globalMessage = 0x04;
    constexpr int setupMessage = 0x0b;
    constexpr int type13Message = 0x0d;
    constexpr int transferMessage = 0x5a;
    constexpr int transferStatusMessage = 0x5b;
    constexpr int storedObject = 0x20;
    constexpr int channelProgramsSelector = 0x03;
    constexpr int storedSetupSelector = 0x33;
    constexpr int storedProgramSelector = 0x04;
    constexpr int reply = 0x01;
    constexpr int headerOnlyReplyLength = 13;
    constexpr int firstDataByte = 12;
    constexpr int shortestStoredProgram = 21;

    using ReceivedMessage::byteAt;
    using ReceivedMessage::unpackFrom;

    // Two 7-bit bytes make one id: 1 and 5 give 133. Block positions are one less than message
    // positions, so these are message bytes 7 and 8.
    int storedId (const juce::MemoryBlock& block)
    {
        return 128 * byteAt (block, 6) + byteAt (block, 7);
    }
}

//==============================================================================
void MidiCntrState::handleSysex (juce::Array<juce::uint8> bytes)
{
    const auto n = bytes.size();

    // Reading bytes[3] needs at least four bytes.
    if (n < 4)
        return;

    if (bytes[3] == 0x06)
    {
        if (bytes[1] == 0x7e)
            handleIdentityReply (bytes);

        return;
    }

    if (bytes[2] != 0x46 || bytes[3] != 0x07)
        return;

    // The block leaves out the leading F0, so every block position is one less than the matching
    // message position.
    const juce::MemoryBlock block (bytes.getRawDataPointer() + 1, (size_t) (n - 1));
    const auto type = (int) bytes[5];

    // While transferRouting is set, every vendor message of any type goes to the transfer object,
    // and it is dropped when there is none.
    if (transferRouting || type == transferMessage)
    {
        if (store.transfer != nullptr)
            store.transfer->receive (block);

        return;
    }

    // Outside routing, transfer status messages are ignored.
    if (type == transferStatusMessage)
        return;

    // In a reply shorter than ten bytes this reads as 0.
    const auto selector = (int) bytes[9];

    // More than 13 bytes means there is data after the header, and byte 11 marks the message as a
    // reply.
    if (n > headerOnlyReplyLength && bytes[11] == reply)
    {
        const auto location = (int) bytes[8];
        const auto extra = (int) bytes[10];

        if (location == storedObject)
        {
            if (type == setupMessage && selector == storedSetupSelector)
            {
                storeReceivedSetup (store, block, storedId (block));
                storeSetupInfo (store.setupInfoBank, block);
            }
            else if (type == programMessage && selector == storedProgramSelector)
            {
                storeReceivedProgram (store, block, storedId (block));
            }
        }
        else
        {
            switch (type)
            {
                case programMessage: storeProgramEditReply (store, block, location, selector, extra); break;
                case globalMessage:  storeMasterReply (store, block, selector); break;
                case setupMessage:   storeSetupEditReply (store, block, selector, extra); break;
                case type13Message:  storeType13Reply (store, block, selector); break;
                default: break;
            }
        }
    }

    // The channel-program table is applied however its reply was taken in.
    if (type == globalMessage && selector == channelProgramsSelector && n >= 11)
        syncChannelPrograms();
}

//==============================================================================
void MidiCntrState::storeReceivedProgram (NV3Class& objects, const juce::MemoryBlock& block, int id)
{
    auto* holder = objects.programBank;

    // A missing bank, or a bank record shorter than 21 bytes for this id, leaves the reply unused.
    if (holder == nullptr || holder->bank.getRecordLength (id) < shortestStoredProgram)
        return;

    holder->receivedData = unpackFrom (block, firstDataByte);
    holder->receivedEventCode = ObjProgramEditClass::infoChanged;
    holder->receivedId = id;
    holder->sendChangeMessage();
}

void MidiCntrState::storeReceivedSetup (NV3Class& objects, const juce::MemoryBlock& block, int id)
{
    auto* holder = objects.setupBank;

    if (holder == nullptr)
        return;

    holder->receivedData = unpackFrom (block, firstDataByte);
    holder->receivedId = id;
    holder->sendChangeMessage();
}

// The description text: data bytes 10 on, up to the first byte that is no
// printable character; none when data bytes 8 and 9 are both 0.
void MidiCntrState::storeSetupInfo (ObjMultiInfoClass& holder, const juce::MemoryBlock& block)
{
    // For example, data bytes 10 to 12 holding three letters followed by a 0 stop the scan at 13,
    // so three bytes are copied.
    const auto id = storedId (block);
    const auto data = unpackFrom (block, firstDataByte);
    juce::MemoryBlock text;

    if (RawBytes::u8 (data, 8) != 0 || RawBytes::u8 (data, 9) != 0)
    {
        int end = 10;

        while (RawBytes::holds (data, end) && RawBytes::u8 (data, end) >= 20 && RawBytes::u8 (data, end) < 128)
            ++end;

        if (end > 10)
            text.append (static_cast<const char*> (data.getData()) + 10, (size_t) (end - 10));
    }

    // A record whose start is 0 is not replaced, and the text built above is dropped.
    if (holder.bank.getRecordStart (id) == 0)
        return;

    holder.bank.replaceRecord (id, text, nullptr, 0);
}

//==============================================================================
void MidiCntrState::storeProgramEditReply (NV3Class& objects, const juce::MemoryBlock& block,
                                           int location, int selector, int extra)
{
    // Only the sixteen channels have an edit buffer.
    auto* edit = juce::isPositiveAndBelow (location, NV3Class::channelCount) ? objects.programEdits[location] : nullptr;

    // This is null both for a location outside the sixteen channels and for a channel with no edit
    // buffer.
    if (edit == nullptr)
        return;

    // The wire length decides the two exact-size cases: a layer reply is stored only at 377 bytes
    // and selector 2 is only announced at 119 bytes. Other lengths are ignored without a notice.
    const auto n = ReceivedMessage::wireLength (block);

    const auto announce = [edit] (juce::uint16 code)
    {
        edit->changedParts.append (code);
        edit->sendChangeMessage();
    };

    switch (selector)
    {
        case 0x01:
            if (n == 377)
                edit->setLayerData (unpackFrom (block, firstDataByte), extra);
            break;

        case 0x02:
            // Selector 2 stores no data and only announces its arrival.
            if (n == 119)
                announce (ObjProgramEditClass::selector2ReplyArrived);
            break;

        case 0x04:
            edit->infoData = unpackFrom (block, firstDataByte);
            announce (ObjProgramEditClass::infoChanged);
            break;

        case 0x06:
            edit->arpData = unpackFrom (block, firstDataByte);
            announce (ObjProgramEditClass::arpChanged);
            break;

        case 0x0b:
        {
            const auto data = unpackFrom (block, firstDataByte);
            edit->padData.clearQuick();
            // The unpacked bytes replace padData completely, so nothing from an earlier reply
            // remains.
            edit->padData.addArray (static_cast<const juce::uint8*> (data.getData()), (int) data.getSize());
            announce (ObjProgramEditClass::padsChanged);
            break;
        }

        default:
            break;
    }
}

void MidiCntrState::storeMasterReply (NV3Class& objects, const juce::MemoryBlock& block, int selector)
{
    auto* master = objects.master;
    auto* part = GlobalObjectParts::ofSelector (master, selector);

    // A selector without a part ends here, before master is used.
    if (part == nullptr)
        return;

    *part = unpackFrom (block, firstDataByte);
    // changedPart is one above the part's index: index 0 is stored as 1.
    master->changedPart = GlobalObjectParts::indexOfSelector (selector) + 1;
    master->sendChangeMessage();
}

// Type 13 replies are routed here but change nothing.
void MidiCntrState::storeType13Reply (NV3Class&, const juce::MemoryBlock&, int) {}
