/*
 * Gives a zone's parameters by reading and writing its byte copy at section positions found once
 * by loadObject. loadObject walks the zone with SetupZoneLayout and stores where the entries,
 * records, arpeggiator, riff and tail sections start. Per-section tables map a parameter number to
 * a FieldPlace, and readField and writeField apply it from that section's base. Entries and
 * records vary in length, so findEntry and findRecord step over the earlier ones on every call. A
 * number that no table names reads 0, and only signed byte and word fields can be written.
 */
#include "model/subObjZone.h"

#include "model/RawBytes.h"
#include "model/SetupZoneLayout.h"

// How one parameter is stored: its position from the section's base and
// the way it is read. Unsigned 32-bit fields come back as their low 32 bits.
struct subObjZone::FieldPlace
{
    enum Kind { none, signedByte, unsignedByte, signedWord, unsignedWord, unsignedLong };

    int position = 0;
    Kind kind = none;
};

namespace
{
    using Field = subObjZone::FieldPlace; // friendlier in the tables below

    // Layout positions are 64-bit because they come from counts in the data; this clamps them into
    // int range, so 5,000,000,000 becomes 2,147,483,647.
    int saturate (juce::int64 value)
    {
        return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                                   (juce::int64) std::numeric_limits<int>::max(), value);
    }

    constexpr int headerTailMark = 10000; // header positions from here on count from the tail block

    Field headerField (int n)
    {
        switch (n)
        {
            case 2: return { 2, Field::signedByte };
            case 3: return { 3, Field::unsignedByte };
            case 4: return { 5, Field::signedByte };
            case 5: return { 6, Field::signedByte };
            case 11: return { 11, Field::signedWord };
            case 12: return { 13, Field::unsignedByte };
            case 13: return { 14, Field::signedByte };
            case 14: return { 15, Field::signedByte };
            case 17: return { 18, Field::unsignedByte };
            case 18: return { 19, Field::unsignedByte };
            case 19: return { 20, Field::signedByte };
            case 21: return { 21, Field::signedWord };
            case 22: return { 23, Field::signedByte };
            case 26: return { headerTailMark + 11, Field::signedByte };
            case 28: return { headerTailMark + 15, Field::signedByte };
            case 31: return { 27, Field::signedWord };
            case 33: return { 29, Field::signedWord };
            case 34: return { 31, Field::unsignedByte };
            case 35: return { 32, Field::unsignedByte };
            case 36: return { 33, Field::unsignedByte };
            case 37: return { 34, Field::unsignedByte };
            case 38: return { 35, Field::unsignedByte };
            case 93: return { headerTailMark + 0, Field::signedWord };
            case 95: return { headerTailMark + 2, Field::signedByte };
            case 97: return { 8, Field::unsignedByte };
            case 98: return { 9, Field::unsignedByte };
            case 99: return { 17, Field::signedByte };
            case 100: return { 4, Field::unsignedByte };
            default: return {};
        }
    }

    // Positions count from the entry's own first byte, as found by findEntry.
    Field entryField (int f)
    {
        switch (f)
        {
            case 0: return { 4, Field::signedWord };
            case 2: return { 14, Field::signedWord };
            case 3: return { 16, Field::signedWord };
            case 4: return { 21, Field::signedByte };
            case 5: return { 23, Field::signedByte };
            case 6: return { 18, Field::signedByte };
            case 7: return { 3, Field::signedByte };
            default: return {};
        }
    }

    // Positions count from the record's own first byte, as found by findRecord.
    Field recordField (int f)
    {
        // Fields 8 to 17 are the bytes 54, 55 and 46 to 53; field 18 is byte 45
        // and field 19 repeats field 8's byte.
        static const int bytesFrom8[] = { 54, 55, 46, 47, 48, 49, 50, 51, 52, 53, 45, 54 };

        switch (f)
        {
            case 0: return { 5, Field::signedWord };
            case 2: return { 25, Field::signedWord };
            case 3: return { 27, Field::signedWord };
            case 4: return { 33, Field::signedByte };
            case 5: return { 35, Field::signedByte };
            case 6: return { 3, Field::signedByte };
            case 7: return { 4, Field::signedByte };
            default:
                if (f >= 8 && f <= 19)
                    return { bytesFrom8[f - 8], Field::signedByte };
                return {};
        }
    }

    // Positions count from arpSectionOffset; parameter 18 has no entry here because
    // getSectionAParameter derives it from 17.
    Field arpField (int n)
    {
        switch (n)
        {
            case 1: return { 13, Field::unsignedByte };
            case 2: return { 15, Field::unsignedByte };
            case 3: return { 37, Field::unsignedByte };
            case 4: return { 39, Field::unsignedByte };
            case 5: return { 5, Field::unsignedByte };
            case 6: return { 4, Field::unsignedByte };
            case 7: return { 7, Field::unsignedByte };
            case 8: return { 23, Field::unsignedByte };
            case 9: return { 41, Field::signedByte };
            case 11: return { 8, Field::unsignedByte };
            case 12: return { 21, Field::signedByte };
            case 13: return { 22, Field::unsignedByte };
            case 14: return { 26, Field::unsignedByte };
            case 15: return { 45, Field::unsignedByte };
            case 16: return { 6, Field::unsignedByte };
            case 17: return { 16, Field::unsignedWord };
            case 19: return { 18, Field::unsignedByte };
            case 20: return { 19, Field::unsignedByte };
            case 21: return { 11, Field::unsignedByte };
            default: return {};
        }
    }

    Field riffField (int n)
    {
        // Parameters 6 to 17 are consecutive signed bytes, each one byte past its own number: 6 is
        // byte 7 and 17 is byte 18, counted from riffSectionOffset.
        if (n >= 6 && n <= 17)
            return { n + 1, Field::signedByte };

        switch (n)
        {
            case 1: return { 2, Field::signedByte };
            case 4: return { 3, Field::unsignedLong };
            case 18: return { 17, Field::signedByte };
            case 19: return { 18, Field::signedByte };
            case 20: return { 19, Field::signedWord };
            case 22: return { 23, Field::signedByte };
            case 25: return { 27, Field::unsignedLong };
            case 29: return { 31, Field::unsignedLong };
            case 32: return { 33, Field::signedByte };
            case 34: return { 34, Field::signedWord };
            case 35: return { 36, Field::signedWord };
            default: return {};
        }
    }

    // These parameters are computed from other parameters or stand for a fixed value, not read
    // from a table.
    constexpr int tempoParameter = 17;
    constexpr int tempoFractionParameter = 18;
    constexpr int riffTempoParameter = 20;
    constexpr int riffBeatsParameter = 36;
    constexpr int defaultRiffBeats = 120;
}

//==============================================================================
void subObjZone::loadObject (const juce::MemoryBlock& bytes)
{
    // The flag and the copy are set for any input, even one too small to index.
    newFormat = true;
    RawBytes::assign (data, bytes);

    // Below 1000 bytes no section is located, and the offsets and counts keep the values they held
    // before.
    if (data.isEmpty() || (int) data.getSize() < minimumIndexedSize)
        return;

    const auto layout = SetupZoneLayout::walk (data, 0);
    // 35, so that entriesBase + 8, where findEntry starts, is the first entry at byte 43.
    entriesBase = SetupZoneLayout::firstEntryPosition - 8;
    entryCount = saturate (layout.entryCount);
    // The record count is taken only when RawBytes::holds accepts entriesEnd + 5; otherwise it is
    // 0 and findRecord finds no record.
    recordCount = RawBytes::holds (data, layout.entriesEnd + 5) ? saturate (layout.recordCount) : 0;
    recordsOffset = saturate (layout.recordsStart);
    arpSectionOffset = saturate (layout.subRecordsEnd + 5);
    riffSectionOffset = saturate (layout.riffStart);
    // Header fields marked with headerTailMark read from here, 45 bytes into the riff section.
    tailOffset = saturate (layout.riffStart + 45);
    // Runs after the offsets are stored and changes only this copy, so every later read of those
    // tail bytes sees them rotated.
    SetupZoneLayout::rotateTailGroups (data, layout.riffStart);
}

//==============================================================================
// A base of -1 is a missing entry or record: it reads 0 and takes no write.
int subObjZone::readField (juce::int64 base, const FieldPlace& field) const
{
    if (base < 0)
        return 0;

    const auto position = base + field.position;

    switch (field.kind)
    {
        case FieldPlace::signedByte: return RawBytes::s8 (data, position);
        case FieldPlace::unsignedByte: return RawBytes::u8 (data, position);
        case FieldPlace::signedWord: return RawBytes::s16 (data, position);
        case FieldPlace::unsignedWord: return RawBytes::u16 (data, position);
        case FieldPlace::unsignedLong: return (int) RawBytes::u32 (data, position);
        case FieldPlace::none:
        default: return 0;
    }
}

void subObjZone::writeField (juce::int64 base, const FieldPlace& field, int value)
{
    if (base < 0)
        return;

    const auto position = base + field.position;

    // Only the signed kinds are written; a field of an unsigned kind, or of none, takes no write.
    // Every entry and record field is signed.
    if (field.kind == FieldPlace::signedWord)
        RawBytes::write16 (data, position, value);
    else if (field.kind == FieldPlace::signedByte)
        RawBytes::write8 (data, position, value);
}

int subObjZone::getParameter (int groupCode, int n) const
{
    switch (groupCode)
    {
        // Several group codes read the same section.
        case 7: case 37: case 70: case 441: return getEntryParameter (n);
        case 39: case 41: case 111: return getZoneRecordParameter (n);
        case 43: return getHeaderParameter (n);
        case 35: return getSectionBParameter (n);
        case 470: return getSectionAParameter (n);
        default: return 0;
    }
}

int subObjZone::getHeaderParameter (int n) const
{
    auto field = headerField (n);

    // For example, parameter 26 reads the signed byte at tailOffset + 11.
    if (field.position >= headerTailMark)
    {
        field.position -= headerTailMark;
        return readField (tailOffset, field);
    }

    const auto value = readField (0, field);
    // Parameter 100 is byte 4 read unsigned, and its values 128-255 read as 0.
    return (n == 100 && value >= 128) ? 0 : value;
}

//==============================================================================
juce::int64 subObjZone::findEntry (int e) const
{
    if (e < 0 || e >= entryCount)
        return -1;

    // Each call steps from the first entry over the e entries before it. An entry is short when
    // its byte 3 is FF, so with entry 0 long and entry 1 short, entry 2 starts at 43 + 53 + 3 =
    // 99.
    return SetupZoneLayout::stepOver (data, (juce::int64) entriesBase + 8, e, 3,
                                      SetupZoneLayout::shortEntryLength, SetupZoneLayout::longEntryLength);
}

juce::int64 subObjZone::findRecord (int r) const
{
    if (r < 0 || r >= recordCount)
        return -1;

    // Records are 157 bytes, or 4 when their byte 4 is FF, and are stepped from recordsOffset.
    return SetupZoneLayout::stepOver (data, recordsOffset, r, 4,
                                      SetupZoneLayout::shortRecordLength, SetupZoneLayout::longRecordLength);
}

// A negative n gives a negative element or field, which names nothing; the
// setters take n as unsigned, so a negative n writes nothing.
int subObjZone::getEntryParameter (int n) const
{
    // The tens pick the entry and the units the field: n 53 is entry 5, field 3, the signed word
    // 16 bytes into the entry.
    return readField (findEntry (n / 10), entryField (n % 10));
}

void subObjZone::setEntryParameter (int n, int value)
{
    if (n >= 0)
        writeField (findEntry (n / 10), entryField (n % 10), value);
}

int subObjZone::getZoneRecordParameter (int n) const
{
    // The hundreds pick the record and the last two digits the field: n 212 is record 2, field 12,
    // the signed byte 48 bytes into the record.
    return readField (findRecord (n / 100), recordField (n % 100));
}

void subObjZone::setZoneRecordParameter (int n, int value)
{
    if (n >= 0)
        writeField (findRecord (n / 100), recordField (n % 100), value);
}

//==============================================================================
int subObjZone::getSectionAParameter (int n) const
{
    if (n == tempoFractionParameter)
        return getSectionAParameter (tempoParameter) % 100;

    return readField (arpSectionOffset, arpField (n));
}

int subObjZone::getSectionBParameter (int n) const
{
    if (n == riffBeatsParameter)
    {
        const auto tempo = getSectionBParameter (riffTempoParameter);
        // A tempo above 19 gives its hundreds, so 9000 gives 90; a tempo of 19 or less gives 120.
        return tempo > 19 ? tempo / 100 : defaultRiffBeats;
    }

    return readField (riffSectionOffset, riffField (n));
}
