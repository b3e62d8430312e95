// The bank record store: indexing a bank text, the record measures with each
// reader's threshold, and cutting out and replacing records in place.
#include "fixtures/BankTextBuilder.h"
#include "model/ObjBankData.h"
#include "model/ObjMultiInfoClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramCategoryNames.h"

#include <gtest/gtest.h>

using fixtures::BankTextBuilder;
using fixtures::BuiltBank;
using fixtures::makeNamedBody;

namespace
{
    // A refused type code fails the assertion and leaves the store unindexed.
    void load (ObjBankData& store, int typeCode, const BuiltBank& bank)
    {
        ASSERT_TRUE (store.resetForTypeCode (typeCode));
        store.indexBankText (bank.text);
    }

    juce::MemoryBlock bodyOf (const BuiltBank& bank, int id)
    {
        // An id the builder never placed gives an empty block; any other id gives its body bytes,
        // from the body start for the body length.
        const auto* placed = bank.find (id);
        return placed == nullptr ? juce::MemoryBlock()
                                 : juce::MemoryBlock (static_cast<const char*> (bank.text.getData()) + placed->bodyStart,
                                                      (size_t) placed->bodyLength);
    }

    // Records 1-6 with bodies of different lengths, 7 empty, 8 missing, 9 and 10.
    BuiltBank buildGappedBank (int typeCode)
    {
        // Bodies grow by 37 bytes per id, from 137 bytes for id 1 to 322 for id 6, so each record
        // has its own length.
        BankTextBuilder builder (typeCode);

        for (int id = 1; id <= 6; ++id)
            builder.addRecord (id, makeNamedBody ("Record " + juce::String (id), 100 + 37 * id, id));

        builder.addRecord (7, {});
        builder.addRecord (9, makeNamedBody ("Nine", 90, 9));
        builder.addRecord (10, makeNamedBody ("Ten", 80, 10));
        return builder.build();
    }
}

//==============================================================================
TEST (BankIndexing, OffsetsPointAtEachRecordBodyForEveryKind)
{
    for (auto typeCode : { 103, 112, 133, 138, 149, 155, 156, 160, 163, 164, 168 })
    {
        SCOPED_TRACE (typeCode);
        const auto bank = buildGappedBank (typeCode);
        ObjBankData store;
        load (store, typeCode, bank);

        // There is one offset per id plus entry 0, which stays 0, like the missing id 8 and every
        // id past 10.
        EXPECT_EQ (store.offsets.size(), store.capacity + 1);
        EXPECT_EQ (store.offsets[0], 0);
        EXPECT_EQ (store.offsets[8], 0);
        EXPECT_EQ (store.loadedSize, (int) bank.text.getSize());

        for (auto& placed : bank.records)
            EXPECT_EQ (store.offsets[placed.id], placed.bodyStart) << "id " << placed.id;

        for (int id = 11; id <= store.capacity; id += 97)
            EXPECT_EQ (store.offsets[id], 0);

        // The cursor rests past the header of the last record found, and
        // the search tag keeps the capacity's id.
        EXPECT_EQ (store.searchPosition, bank.find (10)->bodyStart);
        // The tag from character 10 on is the capacity padded with zeros to four digits, so a
        // capacity of 128 gives 0128.
        EXPECT_EQ (store.searchTag.toString().substring (10), juce::String (store.capacity).paddedLeft ('0', 4));
    }
}

TEST (BankIndexing, FirstRecordOffsetFollowsTheTagLengths)
{
    ObjBankData programs, keyMaps;
    load (programs, 138, BankTextBuilder (138).addEmptyRecords (1, 3).build());
    load (keyMaps, 133, BankTextBuilder (133).addEmptyRecords (1, 3).build());

    // The first program body starts 10 bytes further in than the first key-map body (34 against
    // 24), and key maps index 8193 ids, one more than programs.
    EXPECT_EQ (programs.offsets[1], 34);
    EXPECT_EQ (keyMaps.offsets[1], 24);
    EXPECT_EQ (keyMaps.offsets.size(), 8194);
}

TEST (BankIndexing, OutOfOrderRecordsAreLostAndOnlyWholeTagsMatch)
{
    const auto bank = BankTextBuilder (164)
                          .addRecord (1, makeNamedBody ("One", 40))
                          .addRecord (3, makeNamedBody ("Three", 40))
                          .addRecord (2, makeNamedBody ("Two", 40))
                          .addRecord (4, makeNamedBody ("Four", 40))
                          .addRawText ("PatV*Dat*>000") // a tag of id 5 cut off by the end
                          .withoutEndTag()
                          .build();
    ObjBankData store;
    load (store, 164, bank);

    // Record 2 is found even though it follows 3 in the text, while 3 itself is lost. Record 4 is
    // still found, and the tag cut off by the end of the text leaves 5 at 0.
    EXPECT_EQ (store.offsets[1], bank.find (1)->bodyStart);
    EXPECT_EQ (store.offsets[2], bank.find (2)->bodyStart);
    EXPECT_EQ (store.offsets[3], 0);
    EXPECT_EQ (store.offsets[4], bank.find (4)->bodyStart);
    EXPECT_EQ (store.offsets[5], 0);
}

TEST (BankIndexing, IdsAboveCapacityAreNotIndexed)
{
    const auto bank = BankTextBuilder (103).addEmptyRecords (1, 132).build();
    ObjBankData store;
    load (store, 103, bank);

    // Kind 103 holds 128 ids, so records 129 to 132 in the text are ignored while 128 is still
    // indexed.
    EXPECT_EQ (store.offsets.size(), 129);
    EXPECT_EQ (store.offsets[128], bank.find (128)->bodyStart);
}

TEST (BankIndexing, CodesWithoutABankChangeNothing)
{
    ObjBankData store;
    load (store, 138, buildGappedBank (138));
    const auto before = store.offsets;

    // Each refused code, 0 and -1 among them, returns false and leaves the type code and the
    // earlier offsets as they were.
    for (auto typeCode : { 151, 158, 0, -1 })
    {
        EXPECT_FALSE (store.resetForTypeCode (typeCode));
        EXPECT_EQ (store.typeCode, 138);
        EXPECT_EQ (store.offsets, before);
    }
}

TEST (BankIndexing, ABankTextWithoutRecordsIndexesEveryIdAsEmpty)
{
    ObjBankData store;
    load (store, 138, BankTextBuilder (138).build());
    // A bank with no records still gets all 8193 offsets, every one empty, and the listing finds
    // no id.
    EXPECT_EQ (store.offsets.size(), 8193);
    EXPECT_TRUE (store.listRecordIds (4, 0).isEmpty());
}

//==============================================================================
namespace
{
    enum class Reader { copy, name, listed, removable, range, programName, category, infoEntry };

    struct ThresholdCase
    {
        Reader reader;
        int typeCode;
        int bodyLength; // the record's length; its span is this plus the tags between records
        bool readable;
    };

    // Reports whether one reader can use the record, each through its own call. The remover
    // compares the data size before and after. The category reader counts a record as readable
    // when it leaves the category-0 list. The two holder readers first place the store in their
    // holder.
    bool readsRecord (Reader reader, ObjBankData& store, int id)
    {
        switch (reader)
        {
            case Reader::copy: return ! store.copyRecord (id).isEmpty();
            case Reader::name: return store.getRecordName (id).isNotEmpty();
            case Reader::listed: return store.listRecordIds (4, 0).contains (id);
            case Reader::range: return ! store.copyRecordRange (id, 0, 1).isEmpty();
            case Reader::removable:
            {
                const auto size = store.data.getSize();
                store.removeRecord (id);
                return store.data.getSize() != size;
            }
            case Reader::category: return ! store.listRecordIds (2, 0).contains (id);
            case Reader::programName:
            {
                ObjProgramBankClass holder;
                holder.bank = store;
                return holder.getProgramName (id).isNotEmpty();
            }
            case Reader::infoEntry:
            {
                ObjMultiInfoClass holder;
                holder.bank = store;
                return holder.getEntryName (id).isNotEmpty();
            }
        }

        // Reached only for a value outside the enum.
        return false;
    }
}

TEST (BankMeasures, EachReaderHasItsOwnThreshold)
{
    // Program spans are the length plus 48 (body and record tags); plain
    // kinds add 28. Category 'A' (65) makes a readable record leave the
    // category-0 list.
    const ThresholdCase cases[] = {
        { Reader::copy, 138, 24, true },         { Reader::copy, 138, 23, false },
        { Reader::name, 138, 25, true },         { Reader::name, 138, 24, false },
        { Reader::listed, 164, 21, true },       { Reader::listed, 164, 20, false },
        { Reader::removable, 164, 1, true },     { Reader::removable, 164, 0, false },
        { Reader::range, 149, 0, true },         // span 28 is enough for a range
        { Reader::programName, 138, 2, true },   { Reader::programName, 138, 1, false },
        { Reader::category, 164, 22, true },     { Reader::category, 164, 21, false },
        { Reader::infoEntry, 160, 1, true },     { Reader::infoEntry, 160, 0, false },
    };

    // For programs, copying needs a length of 24 (span 72), a name needs 25 (span 73) and a
    // program name only 2 (span 50). Each pair shows the last readable length and the first
    // unreadable one.
    for (auto& c : cases)
    {
        SCOPED_TRACE ("reader " + juce::String ((int) c.reader) + " length " + juce::String (c.bodyLength));
        // The body length is the only thing varied from case to case.
        auto body = makeNamedBody ("ABCDEFGHIJKLMNOPQRST", c.bodyLength);
        // An empty record 2 follows so that record 1 has a next offset to measure against, since a
        // last record measures empty.
        const auto bank = BankTextBuilder (c.typeCode).addRecord (1, body).addEmptyRecords (2, 2).build();
        ObjBankData store;
        load (store, c.typeCode, bank);
        EXPECT_EQ (readsRecord (c.reader, store, 1), c.readable);
    }
}

TEST (BankMeasures, TheLastRecordAndOneBeforeAGapMeasureEmpty)
{
    const auto bank = buildGappedBank (138);
    ObjBankData store;
    load (store, 138, bank);

    // Record 5's length is its body, 100 + 37 * 5 = 285. Its span adds the 48 bytes of program
    // tags, giving 333.
    EXPECT_EQ (store.getRecordLength (5), 100 + 37 * 5);
    EXPECT_EQ (store.getRecordSpan (5), 100 + 37 * 5 + 48);
    // Record 7 is empty and 10 has no record after it, so both measure 0. Record 9 measures up to
    // 10's body, which gives its 90 bytes.
    EXPECT_EQ (store.getRecordLength (7), 0);
    EXPECT_EQ (store.getRecordLength (10), 0);
    EXPECT_TRUE (store.copyRecord (7).isEmpty());
    EXPECT_TRUE (store.copyRecord (10).isEmpty());
    EXPECT_EQ (store.copyRecord (9).getSize(), 90u);

    // A missing record has no start: it never measures the text before the next one.
    EXPECT_EQ (store.getRecordLength (8), 0);
    EXPECT_TRUE (store.copyRecord (8).isEmpty());

    // Ids below 1, past the table, or at either int limit read as start 0 and length 0, with an
    // empty copy and name.
    for (auto id : { -1, 8193, 8194, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() })
    {
        EXPECT_EQ (store.getRecordStart (id), 0);
        EXPECT_EQ (store.getRecordLength (id), 0);
        EXPECT_EQ (store.getRecordSpan (id), 0);
        EXPECT_TRUE (store.copyRecord (id).isEmpty());
        EXPECT_TRUE (store.getRecordName (id).isEmpty());
    }
}

TEST (BankRecords, CopyTakesTheBodyAndZeroFillsPastTheEnd)
{
    const auto bank = buildGappedBank (155);
    ObjBankData store;
    load (store, 155, bank);
    EXPECT_EQ (store.copyRecord (3), bodyOf (bank, 3));

    // A next offset that lies past the end of the text (a truncated bank).
    store.data.setSize ((size_t) store.offsets[3] + 10);
    // The data now ends 10 bytes into record 3, yet the copy keeps the length the offsets give:
    // the 10 bytes still held, then zeros.
    const auto copy = store.copyRecord (3);
    ASSERT_EQ (copy.getSize(), bodyOf (bank, 3).getSize());
    EXPECT_EQ (juce::MemoryBlock (copy.getData(), 10), juce::MemoryBlock (bodyOf (bank, 3).getData(), 10));

    for (size_t i = 10; i < copy.getSize(); ++i)
        ASSERT_EQ (copy[i], 0) << i;
}

TEST (BankRecords, RangeCopiesAreRefusedOutsideTheData)
{
    const auto bank = buildGappedBank (156);
    ObjBankData store;
    load (store, 156, bank);
    const auto dataSize = (int) store.data.getSize();
    const auto start3 = store.offsets[3];

    struct RangeCase { int id, offset, count; int expectedSize; };
    // Bounds are checked against the whole data, not the record. The case ending at the data's end
    // runs from record 3 through every later record and is still granted. An offset and a count
    // both at the int maximum are refused.
    const RangeCase cases[] = {
        { 3, 5, 10, 10 },
        { 3, 0, 0, 0 },
        { 3, -1, 10, 0 },
        { 3, 5, -10, 0 },
        { 3, dataSize - start3 - 10, 10, 10 },   // ends exactly at the end
        { 3, dataSize - start3 - 10, 11, 0 },    // one byte past it
        { 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0 },
        { 8, 0, 10, 0 },                         // no record
        { 8193, 0, 10, 0 },                      // last entry: span 0 - start
        { 8194, 0, 10, 0 },
        { -5, 0, 10, 0 },
        { 10, 0, 10, 0 },                        // last record: its span is negative
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " " + juce::String (c.offset) + " " + juce::String (c.count));
        const auto range = store.copyRecordRange (c.id, c.offset, c.count);
        ASSERT_EQ ((int) range.getSize(), c.expectedSize);

        if (c.expectedSize > 0)
        {
            // Every granted range here is 10 bytes, read from record 3's start plus the offset.
            EXPECT_EQ (std::memcmp (range.getData(), static_cast<const char*> (store.data.getData()) + start3 + c.offset, 10), 0);
        }
    }
}

TEST (BankRecords, NamesKeepBytesOneTo127Untrimmed)
{
    auto body = makeNamedBody ("Bright Piano", 60);
    // Byte 3 ('g') becomes 0x80 and byte 4 ('h') becomes zero. Both are skipped rather than ending
    // the name, and the trailing spaces stay, so the 20 name positions less 2 leave 18 characters.
    body[3] = (char) 0x80;
    body[4] = 0;
    const auto bank = BankTextBuilder (138).addRecord (1, body).addEmptyRecords (2, 2).build();
    ObjBankData store;
    load (store, 138, bank);

    EXPECT_EQ (store.getRecordName (1), "Brit Piano        ");
}

TEST (ProgramCategories, NamedValuesAndNumbers)
{
    // Category 0 shows dashes and 1, 8 and 14 have names, while 15 and -3 come back as their
    // number text.
    EXPECT_EQ (getProgramCategoryName (0), "-----------");
    EXPECT_EQ (getProgramCategoryName (1), "PIANO");
    EXPECT_EQ (getProgramCategoryName (8), "BRASS / WIND");
    EXPECT_EQ (getProgramCategoryName (14), "FM");
    EXPECT_EQ (getProgramCategoryName (15), "15");
    EXPECT_EQ (getProgramCategoryName (-3), "-3");

}
