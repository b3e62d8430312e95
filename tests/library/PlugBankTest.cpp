/*
 * Exercises PlugBank, which packs a 24-character name and values from a parameter column into
 * 300-byte records and back. storeRecord writes the name and the fields high byte first, taking
 * the bytes it does not set from the chosen slot of records or from the last record stored or
 * applied; applyRecord writes a record's fields into a column and makes it the current record.
 * Slots that records cannot supply read as the record from makeEmptyRecord.
 */
#include "library/PlugBank.h"

#include <gtest/gtest.h>

namespace
{
    // Read as unsigned so bytes above 0x7f compare as 128 to 255.
    int byteAt (const juce::MemoryBlock& block, int position)
    {
        return (juce::uint8) block[position];
    }

    // The first 24 bytes, which hold the name.
    juce::String nameBytes (const juce::MemoryBlock& record)
    {
        return juce::String (static_cast<const char*> (record.getData()), 24);
    }

    // A parameter column of 2314 zeros, long enough for every row used here.
    juce::Array<int> liveValues()
    {
        juce::Array<int> values;
        values.insertMultiple (0, 0, 2314);
        return values;
    }

    // Every byte set to fill, so a carried byte shows which record it came from.
    juce::MemoryBlock filledRecord (int fill)
    {
        juce::MemoryBlock record (300);
        record.fillWith ((juce::uint8) fill);
        return record;
    }
}

TEST (PlugBankTest, EmptyRecordLayout)
{
    const auto record = PlugBank::makeEmptyRecord();
    ASSERT_EQ (record.getSize(), 300u);
    EXPECT_EQ (nameBytes (record), "------------------------");

    // Non-zero bytes past the name; any offset not listed must be 0.
    std::map<int, int> expected { { 63, 0x7f }, { 66, 0x40 }, { 69, 0x40 }, { 78, 0x6f }, { 79, 0x22 }, { 80, 0x65 },
                                  { 82, 0x1f }, { 84, 0x14 }, { 191, 0x7f }, { 194, 0x40 }, { 207, 0x02 },
                                  { 210, 0x2d }, { 212, 0x31 } };

    // A 1 at each odd offset from 25 to 55, one for each of 16 channels.
    for (int channel = 0; channel < 16; ++channel)
        expected[25 + 2 * channel] = 1;

    for (int i = 24; i < 300; ++i)
        EXPECT_EQ (byteAt (record, i), expected.count (i) ? expected[i] : 0) << i;
}

TEST (PlugBankTest, NamesAreStoredCharacterByCharacter)
{
    struct Case { juce::String name; juce::String stored; };
    // Names are padded with spaces or cut to 24 characters; é and the tab each come out as a
    // space, while character 20 is kept.
    const Case cases[] = {
        { "Piano", "Piano                   " },
        { "A name that is thirty chars!!", "A name that is thirty ch" },
        { juce::String::fromUTF8 ("Caf\xc3\xa9"), "Caf                     " },
        { juce::String::charToString (20) + "x", juce::String::charToString (20) + "x                      " },
        { "Tab\there", "Tab here                " },
        { {}, "                        " },
    };

    PlugBank bank;
    bank.records = PlugBank::makeEmptyRecord();

    for (auto& c : cases)
    {
        juce::MemoryBlock out;
        bank.storeRecord (out, liveValues(), c.name, 0);
        EXPECT_EQ (nameBytes (out), c.stored) << c.name;
    }

    // Codes from 20 to 159 are kept; 19, 160 and any string of more than one character give 32.
    EXPECT_EQ (getCharacterCode (juce::String::charToString (159)), 159);
    EXPECT_EQ (getCharacterCode (juce::String::charToString (160)), 32);
    EXPECT_EQ (getCharacterCode (juce::String::charToString (19)), 32);
    EXPECT_EQ (getCharacterCode ("ab"), 32);
}

TEST (PlugBankTest, FieldsRoundTripBigEndian)
{
    PlugBank bank;
    auto values = liveValues();
    values.set (11, 0x1234);
    values.set (11 + 16 * 15, 2047);
    values.set (2304, 127);
    values.set (2305, 2);
    values.set (2306, 300);
    values.set (2307, 1);
    values.set (2308, 0x1ff);  // a byte field keeps the low eight bits
    values.set (2309, 2048);
    values.set (2310, 1);
    values.set (2311, 255);

    juce::MemoryBlock record;
    bank.storeRecord (record, values, "Mix", 0);
    // 0x1234 is stored high byte first, 0x12 at 24 and 0x34 at 25, and 300 likewise as 0x01 0x2c.
    EXPECT_EQ (byteAt (record, 24), 0x12);
    EXPECT_EQ (byteAt (record, 25), 0x34);
    EXPECT_EQ (byteAt (record, 59), 0x01);
    EXPECT_EQ (byteAt (record, 60), 0x2c);
    EXPECT_EQ (byteAt (record, 61), 0x01);
    EXPECT_EQ (byteAt (record, 62), 0xff);

    auto applied = liveValues();
    bank.applyRecord (record, applied);
    for (auto row : { 11, 11 + 16 * 15, 2304, 2305, 2306, 2307, 2309, 2310, 2311 })
        EXPECT_EQ (applied[row], values[row]) << row;
    // Only the low eight bits of 0x1ff come back.
    EXPECT_EQ (applied[2308], 0xff);

    // Rows past the end of a short column are appended, not lost.
    juce::Array<int> shortColumn;
    bank.applyRecord (record, shortColumn);
    EXPECT_EQ (shortColumn.size(), 24);
    // The appended rows follow record order, so the first holds 0x1234.
    EXPECT_EQ (shortColumn[0], 0x1234);
}

TEST (PlugBankTest, CarriedBytesComeFromSlotThenFromLastRecord)
{
    PlugBank bank;
    // Slot 0 is filled with 0x11 and slot 1 with 0x22.
    bank.records = filledRecord (0x11);
    bank.records.append (filledRecord (0x22).getData(), 300);

    juce::MemoryBlock first;
    // Storing for slot 1 carries 0x22 into the bytes the values do not set, up to the last byte.
    bank.storeRecord (first, liveValues(), "x", 1);
    EXPECT_EQ (byteAt (first, 67), 0x22);
    EXPECT_EQ (byteAt (first, 299), 0x22);

    // Later records keep what the last one carried, whatever the slot.
    juce::MemoryBlock second;
    bank.storeRecord (second, liveValues(), "y", 0);
    EXPECT_EQ (byteAt (second, 67), 0x22);
}

TEST (PlugBankTest, AppliedRecordFeedsTheNextStoreAndShortRecordsAreIgnored)
{
    PlugBank bank;
    bank.records = filledRecord (0x11);
    auto values = liveValues();

    // Applying a record makes it current, so the next store carries 0x33 rather than slot 0's
    // 0x11.
    bank.applyRecord (filledRecord (0x33), values);
    juce::MemoryBlock built;
    bank.storeRecord (built, values, "x", 0);
    EXPECT_EQ (byteAt (built, 67), 0x33);
    EXPECT_EQ (bank.currentRecord, built);

    // 66 bytes is too short, so applyRecord ignores it and row 11 keeps 0x3333 from the 0x33
    // record.
    const juce::MemoryBlock tooShort (66, true);
    bank.applyRecord (tooShort, values);
    EXPECT_EQ (bank.currentRecord, built);
    EXPECT_EQ (values[11], 0x3333);
}

TEST (PlugBankTest, SlotsOutsideTheBlockReadAsEmptyRecord)
{
    PlugBank bank;
    // records is empty, so slot 0 reads as the empty record's dashes.
    EXPECT_EQ (bank.getRecordName (0), "------------------------");

    // 299 bytes cannot hold a full record, so slot 0 reads as empty too, as does slot -1.
    bank.records.setSize (299, true);
    EXPECT_EQ (bank.getSlotRecord (0), PlugBank::makeEmptyRecord());
    EXPECT_EQ (bank.getRecordName (-1), "------------------------");

    bank.records = PlugBank::makeEmptyRecord();
    auto* bytes = static_cast<char*> (bank.records.getData());
    memcpy (bytes, "Piano", 5);
    memset (bytes + 5, ' ', 19);
    EXPECT_EQ (bank.getRecordName (0), "Piano                   ");

    // The zero byte is dropped and 0xe9 reads as that character code, so the name shortens by one.
    bytes[1] = 0;
    bytes[2] = (char) 0xe9;
    EXPECT_EQ (bank.getRecordName (0), juce::String ("P") + juce::String::charToString (0xe9) + "no                   ");
}
