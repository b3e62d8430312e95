#include "link/ObjectTransfer.h"

#include "link/ReceivedMessage.h"

namespace ObjectTransfer
{
    namespace
    {
        constexpr int placeholders = 4;
        constexpr int requestSubCommand = 0x20;
        constexpr int dataRequestSubCommand = 0x00;
        constexpr int firstNameByte = 16;
        constexpr int firstChunkByte = 18;
        constexpr int bytesAfterChunk = 3;  // two unexamined bytes and F7

        void appendGroups (juce::MemoryOutputStream& out, int value, int groups)
        {
            for (int i = 0; i < groups; ++i)
                out.writeByte ((char) ((value >> (7 * i)) & 0x7f));
        }

        juce::MemoryBlock makeTransferPayload (int subCommand, int type, int id, std::initializer_list<int> numbers)
        {
            juce::MemoryOutputStream out;

            for (int i = 0; i < placeholders; ++i)
                out.writeByte (0);

            out.writeByte ((char) messageType);
            out.writeByte ((char) subCommand);
            out.writeByte (0);
            appendGroups (out, type, 2);
            appendGroups (out, id, 2);

            for (auto number : numbers)
                appendGroups (out, number, 3);

            out.writeByte ((char) 0xf7);
            return out.getMemoryBlock();
        }
    }

    juce::MemoryBlock makeObjectRequest (int type, int id)
    {
        return makeTransferPayload (requestSubCommand, type, id, {});
    }

    juce::MemoryBlock makeDataRequest (int type, int id, int offset, int length)
    {
        return makeTransferPayload (dataRequestSubCommand, type, id, { offset, length });
    }

    int readNumber (const juce::MemoryBlock& message, int wirePosition, int groups)
    {
        int value = 0;

        for (int i = 0; i < groups; ++i)
            value |= (ReceivedMessage::byteAt (message, wirePosition + i) & 0x7f) << (7 * i);

        return value;
    }

    juce::String readHeaderName (const juce::MemoryBlock& message)
    {
        char name[nameLength];

        for (int i = 0; i < nameLength; ++i)
        {
            const auto byte = ReceivedMessage::byteAt (message, firstNameByte + i);
            name[i] = (byte >= 20 && byte <= 127) ? (char) byte : ' ';
        }

        return juce::String (name, (size_t) nameLength);
    }

    juce::MemoryBlock readChunkData (const juce::MemoryBlock& message)
    {
        const auto wireLength = ReceivedMessage::wireLength (message);
        const auto packedLength = wireLength - firstChunkByte - bytesAfterChunk;

        if (packedLength <= 0)
            return {};

        const auto packed = sliceBlock (message, firstChunkByte - 1, firstChunkByte - 1 + packedLength);
        juce::MemoryBlock data;
        unpack7BitData (data, packed);
        return data;
    }

    ObjBankHolder* holderForType (NV3Class& objects, int type)
    {
        // The setup-information bank is filled by its own replies, never by a transfer.
        constexpr int setupInformation = 160;
        return type == setupInformation ? nullptr : objects.getBankHolder (type);
    }
}

juce::MemoryBlock sliceBlock (const juce::MemoryBlock& source, int start, int end)
{
    const auto from = juce::jlimit (0, (int) source.getSize(), start);
    const auto to = juce::jlimit (from, (int) source.getSize(), end);

    if (to == from)
        return {};

    return { static_cast<const char*> (source.getData()) + from, (size_t) (to - from) };
}

juce::String getObjectTypeName (int typeCode)
{
    switch (typeCode)
    {
        case 103: return "Intonation Table";
        case 112: return "Songs";
        case 133: return "Keymaps";
        case 138: return "Programs";
        case 149: return "Algs";
        case 151: return "FX Presets";
        case 155: return "Multi";
        case 156: return "FX Chains";
        case 158: return "Samples";
        case 163: return "Shift Patterns";
        case 164: return "Velocity Patterns";
        default:  return {};
    }
}
