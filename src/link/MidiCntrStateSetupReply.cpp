/*
 * Applies setup-edit replies to the multi object. storeSetupEditReply checks the wire length for
 * selectors 0 and 1, unpacks the 7-bit data and writes it at fixed positions of the common block.
 * It hands zone data to setZoneData, parses per-zone control records into switchValues and
 * zoneBytes, or replaces info. Every selector it handles except zone data then appends a change
 * code and sends a change message.
 */
#include "model/MidiCntrState.h"

#include "link/ObjectMessages.h"
#include "model/RawBytes.h"

namespace
{
    constexpr int firstDataByte = 12;
    constexpr juce::uint16 nameChanged = 16;
    constexpr juce::uint16 commonChanged = 17;
    constexpr juce::uint16 firstSwitchValuesCode = 100;
    constexpr juce::uint16 infoChanged = 200;

    constexpr int nameLength = 20;
    constexpr int headerDataLength = 45;
    constexpr int headerDataPosition = 23;
    constexpr int commonDataLength = 394;
    constexpr int commonDataPosition = 68;

    constexpr int controlRecordChainStart = 19;
    constexpr int controlRecordCount = 46;
    constexpr int switchEntries = 45;
    constexpr int switchEntrySize = 8;

    // wirePosition counts message bytes including the F0 the block leaves out, hence the minus
    // one. A non-negative count limits the packed bytes before they are unpacked.
    juce::MemoryBlock unpackFrom (const juce::MemoryBlock& block, int wirePosition, int count = -1)
    {
        juce::MemoryBlock packed, data;
        copyBlockFrom (packed, wirePosition - 1, block);

        if (count >= 0 && (int) packed.getSize() > count)
            packed.setSize ((size_t) count);

        unpack7BitData (data, packed);
        return data;
    }

    // Writes are clipped to the target: with a 100-byte target, position 90 and length 20 write 10
    // bytes; a negative position or no room writes nothing.
    void writeInside (juce::MemoryBlock& target, int position, const void* source, int length)
    {
        const auto count = juce::jmin (length, (int) target.getSize() - position);

        if (position >= 0 && count > 0)
            target.copyFrom (source, position, (size_t) count);
    }

    // The control records of one zone: a chain of records, each starting with
    // its own length. The last byte of the data is not part of it.
    void readZoneControls (ObjMultiClass& multi, const juce::MemoryBlock& data, int zone)
    {
        // The last data byte is excluded, and reads past the usable part give 0.
        const auto usable = juce::jmax (0, (int) data.getSize() - 1);
        const auto byteAt = [&data, usable] (juce::int64 position)
        {
            return position < usable ? RawBytes::u8 (data, position) : 0;
        };

        // Under 400 bytes, the block is replaced by 500 zeroed bytes, so smaller earlier contents
        // are lost.
        if (multi.switchValues.getSize() < (size_t) 400)
            multi.switchValues = juce::MemoryBlock (500, true);

        juce::int64 recordStart = controlRecordChainStart;

        for (int k = 0; k < controlRecordCount; ++k)
        {
            // Each record's first byte is its length. A length of 0 keeps recordStart in place, so
            // later records all read the same position.
            const auto length = byteAt (recordStart);

            if (k < switchEntries)
            {
                juce::uint8 entry[switchEntrySize] {};

                // A record shorter than 13 bytes leaves its entry all zeros.
                if (length >= 13)
                    for (int i = 0; i < switchEntrySize; ++i)
                        entry[i] = (juce::uint8) byteAt (recordStart + 5 + i);

                // The 45 entries of 8 bytes take 360 bytes, which fits in the at least 400 ensured
                // above.
                multi.switchValues.copyFrom (entry, k * switchEntrySize, switchEntrySize);
            }

            recordStart += length;
        }

        if (multi.zoneBytes.getSize() < (size_t) ObjMultiClass::maximumZones)
            multi.zoneBytes.setSize ((size_t) ObjMultiClass::maximumZones, true);

        // The zone's byte is read 8 bytes into the position after the 46th record.
        RawBytes::write8 (multi.zoneBytes, zone, byteAt (recordStart + 8));
    }
}

void MidiCntrState::storeSetupEditReply (NV3Class& objects, const juce::MemoryBlock& block, int selector, int extra)
{
    auto* multi = objects.multi;

    if (multi == nullptr || multi->common == nullptr)
        return;

    auto& common = multi->common->data;
    // Adding 1 restores the wire length including the F0 the block leaves out.
    const auto n = (int) block.getSize() + 1;

    const auto announce = [multi] (int code)
    {
        multi->changedParts.append ((juce::uint16) code);
        multi->sendChangeMessage();
    };

    switch (selector)
    {
        case 0x00:
        {
            // Any other length leaves the object unchanged and announces nothing.
            if (n != 85)
                return;

            char name[nameLength];
            for (int i = 0; i < nameLength; ++i)
            {
                // The name travels as raw bytes, not packed; zero bytes become spaces.
                const auto byte = RawBytes::u8 (block, firstDataByte - 1 + i);
                name[i] = byte == 0 ? ' ' : (char) byte;
            }

            const auto data = unpackFrom (block, firstDataByte + nameLength);
            writeInside (common, 0, name, nameLength);

            // The header data is written only when exactly 45 bytes unpack, but the name is
            // written and announced either way.
            if (data.getSize() == (size_t) headerDataLength)
                writeInside (common, headerDataPosition, data.getData(), headerDataLength);

            announce (nameChanged);
            return;
        }

        case 0x01:
        {
            if (n != 464)
                return;

            // Only the first 452 packed bytes are unpacked.
            const auto data = unpackFrom (block, firstDataByte, 452);

            if (data.getSize() == (size_t) commonDataLength)
                writeInside (common, commonDataPosition, data.getData(), commonDataLength);

            announce (commonChanged);
            return;
        }

        case 0x02:
            // Zone data announces no change code here.
            multi->setZoneData (unpackFrom (block, firstDataByte), extra);
            return;

        case 0x05:
            // zoneBytes has one byte per zone: a zone past the sixteenth has nowhere to go.
            if (! juce::isPositiveAndBelow (extra, ObjMultiClass::maximumZones))
                return;

            readZoneControls (*multi, unpackFrom (block, firstDataByte), extra);
            // Each zone has its own code: zone 3 gives 103.
            announce (firstSwitchValuesCode + extra);
            return;

        case 0x33:
            multi->info = unpackFrom (block, firstDataByte);
            announce (infoChanged);
            return;

        default:
            return;
    }
}
