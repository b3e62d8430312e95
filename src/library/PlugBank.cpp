/*
 * Reads and writes arrangement records: fixed 300-byte blocks whose program and global fields are
 * listed in recordFields and mapped to parameter-table rows. storeRecord fills currentRecord from
 * the live values, while applyRecord takes a record as currentRecord and pushes its fields into
 * values or a table.
 */
#include "library/PlugBank.h"

#include "params/ParameterTable.h"

namespace
{
    // One value of a record: the parameter row, the byte offset and the width
    // (1 or 2 bytes, big-endian).
    struct RecordField
    {
        int row;
        int offset;
        int width;
    };

    // The name occupies bytes 0-23, so each channel's 2-byte program starts at 24 + 2 × channel;
    // 16 channels end at byte 55.
    constexpr int firstProgramByte = 24;

    const juce::Array<RecordField>& recordFields()
    {
        static const juce::Array<RecordField> fields = []
        {
            juce::Array<RecordField> list;

            for (int channel = 0; channel < ParameterTable::channelCount; ++channel)
                list.add ({ ParameterTable::channelParameterRow (channel, ParameterTable::programParameter),
                            firstProgramByte + 2 * channel, 2 });

            // The global fields cover bytes 56-66, ending just before fieldsEnd (67).
            const RecordField globals[] = {
                { 2304, 56, 2 }, { 2305, 58, 1 }, { 2306, 59, 2 }, { 2307, 61, 1 },
                { 2308, 62, 1 }, { 2309, 63, 2 }, { 2310, 65, 1 }, { 2311, 66, 1 },
            };

            for (auto& field : globals)
                list.add (field);

            return list;
        }();

        return fields;
    }

    int readField (const juce::uint8* bytes, const RecordField& field)
    {
        // Big-endian for width 2: bytes 1 and 44 read as 1 × 256 + 44 = 300.
        return field.width == 2 ? bytes[field.offset] * 256 + bytes[field.offset + 1] : bytes[field.offset];
    }

    void writeField (juce::uint8* bytes, const RecordField& field, int value)
    {
        if (field.width == 2)
            bytes[field.offset] = (juce::uint8) ((value / 256) & 0xff);

        // The low byte goes to the field's last byte, which is the only byte of a 1-byte field;
        // writing 300 to a 2-byte field stores 1 then 44.
        bytes[field.offset + field.width - 1] = (juce::uint8) (value & 0xff);
    }

    template <typename Setter>
    void applyFields (const juce::MemoryBlock& record, Setter&& setValue)
    {
        const auto* bytes = static_cast<const juce::uint8*> (record.getData());

        // Reads from the given record, which takeRecord has already checked is at least 67 bytes,
        // so every offset up to 66 exists.
        for (auto& field : recordFields())
            setValue (field.row, readField (bytes, field));
    }
}

//==============================================================================
int getCharacterCode (const juce::String& oneCharacter)
{
    constexpr int firstKept = 20;
    constexpr int lastKept = 159;
    const auto code = (int) oneCharacter[0];

    // An empty or multi-character text also yields a space, because the length must be exactly 1.
    return oneCharacter.length() == 1 && code >= firstKept && code <= lastKept ? code : ' ';
}

//==============================================================================
PlugBank::PlugBank() = default;
PlugBank::~PlugBank() = default;

juce::MemoryBlock PlugBank::makeEmptyRecord()
{
    juce::MemoryBlock record ((size_t) recordSize, true);
    auto* bytes = static_cast<juce::uint8*> (record.getData());

    for (int i = 0; i < nameLength; ++i)
        bytes[i] = '-';

    // Sets only the low byte of each big-endian program field, so every channel reads as program
    // 1.
    for (int channel = 0; channel < ParameterTable::channelCount; ++channel)
        bytes[firstProgramByte + 2 * channel + 1] = 1;

    const std::pair<int, int> initialBytes[] = {
        { 63, 0x7f }, { 66, 0x40 }, { 69, 0x40 }, { 78, 0x6f }, { 79, 0x22 }, { 80, 0x65 },
        { 82, 0x1f }, { 84, 0x14 }, { 191, 0x7f }, { 194, 0x40 }, { 207, 0x02 }, { 210, 0x2d }, { 212, 0x31 },
    };

    for (auto& [offset, value] : initialBytes)
        bytes[offset] = (juce::uint8) value;

    return record;
}

juce::MemoryBlock PlugBank::getSlotRecord (int slot) const
{
    // Computed in int64: slot 63 starts at 18900 and needs 19200 bytes in the block.
    const auto start = (juce::int64) slot * recordSize;

    if (slot < 0 || start + recordSize > (juce::int64) records.getSize())
        return makeEmptyRecord();

    return juce::MemoryBlock (static_cast<const char*> (records.getData()) + start, (size_t) recordSize);
}

juce::String PlugBank::getRecordName (int slot) const
{
    const auto record = getSlotRecord (slot);
    const auto* bytes = static_cast<const juce::uint8*> (record.getData());
    juce::String name;

    for (int i = 0; i < nameLength; ++i)
        if (bytes[i] != 0)
            name += juce::String::charToString ((juce::juce_wchar) bytes[i]);

    return name;
}

void PlugBank::storeRecord (juce::MemoryBlock& out, const juce::Array<int>& parameterValues,
                            const juce::String& name, int slot)
{
    // Bytes 67-299 come from the record last built or applied when there is one; otherwise they
    // come from the slot's record.
    if (currentRecord.getSize() != (size_t) recordSize)
        currentRecord = getSlotRecord (slot);

    auto* bytes = static_cast<juce::uint8*> (currentRecord.getData());

    for (int i = 0; i < nameLength; ++i)
        bytes[i] = (juce::uint8) (i < name.length() ? getCharacterCode (name.substring (i, i + 1)) : ' ');

    for (auto& field : recordFields())
        writeField (bytes, field, parameterValues[field.row]);

    out = currentRecord;
}

bool PlugBank::takeRecord (const juce::MemoryBlock& record)
{
    if (record.getSize() < (size_t) fieldsEnd)
        return false;

    currentRecord = record;
    // A record between 67 and 299 bytes is padded with zeros to 300; a longer one is cut to 300.
    currentRecord.setSize ((size_t) recordSize, true);
    return true;
}

void PlugBank::applyRecord (const juce::MemoryBlock& record, juce::Array<int>& parameterValues)
{
    if (takeRecord (record))
        applyFields (record, [&parameterValues] (int row, int value) { parameterValues.set (row, value); });
}

void PlugBank::applyRecord (const juce::MemoryBlock& record, ParameterTable& table)
{
    if (takeRecord (record))
        applyFields (record, [&table] (int row, int value) { table.setValue (row, value); });
}
