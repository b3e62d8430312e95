/*
 * Reads two things from program bank records: the offset of the virtual parameter table, and the
 * text of the first information record. Both find the info section from the record's signed layer
 * count and walk 8-byte-header control records. The offset walk starts at section byte 4 and reads
 * each length at record byte 7. The text reader starts at the section itself, reads lengths at
 * byte 11 and uses a 16-bit signed count.
 */
#include "model/ObjBankData.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramLayout.h"
#include "model/RawBytes.h"

namespace
{
    constexpr int shortestProgramSpan = 50;
    constexpr int mostInfoRecords = 100;
    constexpr int infoRecordMarker = 128;
    constexpr int controlRecordHeader = 8;

    juce::juce_wchar infoCharacter (int byte)
    {
        // Control characters, bytes from 128 up and '@' all show as a blank.
        if (byte < 32 || byte >= 128 || byte == '@')
            return ' ';

        return (juce::juce_wchar) byte;
    }
}

int ObjProgramBankClass::getPostLayerSectionOffset (int id) const
{
    const auto recordByte = [this, id] (juce::int64 position)
    {
        // Positions beyond int range read 0, because readRecordByte takes an int.
        return position <= std::numeric_limits<int>::max() ? bank.readRecordByte (id, (int) position, shortestProgramSpan) : 0;
    };

    // Byte 60 is taken as signed, so 255 means -1 layers.
    const auto layerCount = (int) (juce::int8) recordByte (ProgramLayout::layerCountPosition);
    const auto infoStart = ProgramLayout::getInfoSectionStart (layerCount);
    // Only the low count byte is used here, so at most 255 records are stepped over.
    const auto recordCount = recordByte (infoStart + 3);

    auto position = infoStart + 4;

    for (int r = 0; r < recordCount; ++r)
        position += controlRecordHeader + recordByte (position + 7);

    return (int) position;
}

juce::String ObjBankData::getProgramInfoText (int id) const
{
    if (getRecordSpan (id) < shortestProgramSpan)
        return "-";

    const auto start = (juce::int64) getRecordStart (id);
    const auto layerCount = RawBytes::s8 (data, start + ProgramLayout::layerCountPosition);
    const auto infoStart = start + ProgramLayout::getInfoSectionStart (layerCount);
    // The count comes from two signed bytes: 0x01, 0x02 gives 258, but 0x00, 0x90 gives -112,
    // which skips the loop and returns "-".
    const auto recordCount = RawBytes::s8 (data, infoStart + 2) * 256 + RawBytes::s8 (data, infoStart + 3);

    // More than 100 records is treated as unreadable and shown as "***".
    if (recordCount > mostInfoRecords)
        return "***";

    auto p = infoStart;

    for (int r = 0; r < recordCount; ++r)
    {
        // A record whose byte 7 is 128 holds the info text: its length is at byte 11 and its
        // characters start at byte 12.
        if (RawBytes::u8 (data, p + 7) == infoRecordMarker)
        {
            juce::String text;

            for (int i = 0, length = RawBytes::u8 (data, p + 11); i < length; ++i)
                text += infoCharacter (RawBytes::u8 (data, p + 12 + i));

            return text;
        }

        // Any other record advances by 8 plus its byte 11.
        p += controlRecordHeader + RawBytes::u8 (data, p + 11);
    }

    return "-";
}
