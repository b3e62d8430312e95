/*
 * Builds the two object-transfer request payloads and reads the fields of the instrument's
 * replies, and maps object type codes to plural names. A request is four zero placeholder bytes,
 * the message type, the sub-command, a zero, type and id as two 7-bit groups each, any further
 * numbers as three groups each, and F7. The readers take a message block that lacks its leading
 * F0, so wire position p is block index p - 1. This is why each reader subtracts 1 or adds back
 * one byte.
 */
#include "link/ObjectTransfer.h"

#include "link/ObjectMessages.h"
#include "model/RawBytes.h"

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

        // Groups go out low first, and bits above 7 * groups are dropped. For example, 300 in two
        // groups is 44, 2, the reverse order of the id bytes in buildObjectMessage.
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

            // An object request carries no numbers. A data request carries offset then length,
            // three groups each, so up to 2097151.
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
            value |= (RawBytes::u8 (message, wirePosition - 1 + i) & 0x7f) << (7 * i);

        return value;
    }

    juce::String readHeaderName (const juce::MemoryBlock& message)
    {
        char name[nameLength];

        for (int i = 0; i < nameLength; ++i)
        {
            const auto byte = RawBytes::u8 (message, firstNameByte - 1 + i);
            // Bytes below 20 or above 127 become blanks.
            name[i] = (byte >= 20 && byte <= 127) ? (char) byte : ' ';
        }

        return juce::String (name, (size_t) nameLength);
    }

    juce::MemoryBlock readChunkData (const juce::MemoryBlock& message)
    {
        // The +1 counts the missing F0. For example, a 30-byte block is 31 wire bytes and gives 31
        // - 18 - 3 = 10 packed bytes.
        const auto wireLength = (int) message.getSize() + 1;
        const auto packedLength = wireLength - firstChunkByte - bytesAfterChunk;

        if (packedLength <= 0)
            return {};

        // Block index 17 is wire byte 18.
        juce::MemoryBlock packed (static_cast<const char*> (message.getData()) + firstChunkByte - 1,
                                  (size_t) packedLength);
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
