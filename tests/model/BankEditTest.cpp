// Cutting out and replacing records inside a bank text, and listing ids.
#include "fixtures/BankTextBuilder.h"
#include "model/ObjBankData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using fixtures::BankTextBuilder;
using fixtures::BuiltBank;
using fixtures::makeNamedBody;

namespace
{
    // Ids 1-6 with bodies, 7 empty, 8 missing, 9 and 10 with bodies; a body
    // given in replaced takes the place of the generated one.
    BuiltBank buildBank (int typeCode, const std::map<int, juce::MemoryBlock>& replaced = {})
    {
        BankTextBuilder builder (typeCode);

        for (auto id : { 1, 2, 3, 4, 5, 6, 7, 9, 10 })
        {
            // A replaced body wins even for id 7, which lets a test give the otherwise empty
            // record a body.
            if (auto found = replaced.find (id); found != replaced.end())
                builder.addRecord (id, found->second);
            else if (id == 7)
                builder.addRecord (id, {});
            else
                builder.addRecord (id, makeNamedBody ("Record " + juce::String (id), 60 + 41 * id, id));
        }

        return builder.build();
    }

    // Indexing fills offsets with the body start of each id found in the text.
    ObjBankData loadStore (int typeCode, const BuiltBank& bank)
    {
        ObjBankData store;
        store.resetForTypeCode (typeCode);
        store.indexBankText (bank.text);
        return store;
    }

    void expectIndexedLike (const ObjBankData& store, const BuiltBank& expected)
    {
        // Only ids the builder placed are checked; offsets of other ids are not compared.
        for (auto& placed : expected.records)
            EXPECT_EQ (store.offsets[placed.id], placed.bodyStart) << "id " << placed.id;
    }
}

TEST (BankEdits, RemoveCutsTheBodyAndKeepsTheTags)
{
    for (auto id : { 1, 4 })
    {
        SCOPED_TRACE (id);
        // Removing must leave exactly the text and offsets of a bank built with that record empty
        // from the start.
        auto store = loadStore (138, buildBank (138));
        const auto expected = buildBank (138, { { id, {} } });

        store.removeRecord (id);

        EXPECT_EQ (store.data, expected.text);
        expectIndexedLike (store, expected);
        // A removed record copies out as empty.
        EXPECT_TRUE (store.copyRecord (id).isEmpty());
    }
}

TEST (BankEdits, RemoveOfAnUnmeasurableRecordChangesNothing)
{
    // The last record, the one before a missing id, the missing id itself and ids outside.
    for (auto id : { 10, 7, 8, 0, -1, 8193, 9000 })
    {
        SCOPED_TRACE (id);
        // Removal has nothing to measure for the last record 10, for record 7 before the missing
        // id 8, for 8 itself, or for ids outside the bank, so the text stays untouched.
        const auto bank = buildBank (138);
        auto store = loadStore (138, bank);
        store.removeRecord (id);
        EXPECT_EQ (store.data, bank.text);
        expectIndexedLike (store, bank);
    }
}

TEST (BankEdits, RemoveThatReachesTheEndTruncatesAtTheStart)
{
    const auto bank = buildBank (164);
    auto store = loadStore (164, bank);
    const auto start = store.offsets[5];
    // The text now stops seven bytes into record 5, so its body runs to the end of the data.
    store.data.setSize ((size_t) start + 7); // the text ends inside record 5

    // With no end to cut up to, removal truncates the text at the body start, and the offset stays
    // there.
    store.removeRecord (5);

    EXPECT_EQ ((int) store.data.getSize(), start);
    EXPECT_EQ (store.offsets[5], start);
}

TEST (BankEdits, ReplacePutsPrefixAndBodyInPlaceAndKeepsEveryOtherRecord)
{
    const char prefix[] = "New name            ";
    const auto body = makeNamedBody ("ignored", 333, 77);
    // The expected record is the 20-byte prefix followed by the whole body, name included.
    juce::MemoryBlock record (prefix, 20);
    record.append (body.getData(), body.getSize());

    // First, middle, last, and the empty record before a missing id, whose
    // end is found at its closing tag.
    for (auto typeCode : { 138, 164 })
    {
        for (auto id : { 1, 4, 10, 7 })
        {
            SCOPED_TRACE (juce::String (typeCode) + " id " + juce::String (id));
            auto store = loadStore (typeCode, buildBank (typeCode));
            const auto expected = buildBank (typeCode, { { id, record } });

            // For ids 7 and 10 the end of the old record is found at its closing tag rather than
            // at the next record.
            store.replaceRecord (id, body, prefix, 20);

            EXPECT_EQ (store.data, expected.text);
            expectIndexedLike (store, expected);

            // Saved and indexed again, the bank holds the same records.
            const auto reloaded = loadStore (typeCode, BuiltBank { store.data, {} });
            // Re-indexing the edited text must give the offsets that replaceRecord patched in
            // place, so every later offset was shifted by the change in length.
            EXPECT_EQ (reloaded.offsets, store.offsets);
        }
    }
}

TEST (BankEdits, ReplaceWithoutPrefixShrinksARecord)
{
    auto store = loadStore (156, buildBank (156));
    const auto body = makeNamedBody ("Short", 30, 5);

    // A null prefix of length 0 stores the body alone, shrinking record 3 from 183 bytes (60 + 41
    // * 3) to 30.
    store.replaceRecord (3, body, nullptr, 0);

    EXPECT_EQ (store.data, buildBank (156, { { 3, body } }).text);
    EXPECT_EQ (store.copyRecord (3), body);
}

TEST (BankEdits, ReplaceDoesNothingWithoutAnOffsetOrAClosingTag)
{
    const auto body = makeNamedBody ("X", 40);

    for (auto id : { 8, 0, -3, 8193, 100000 })
    {
        const auto bank = buildBank (138);
        auto store = loadStore (138, bank);
        // Id 8 has no record, and the other ids lie outside the bank.
        store.replaceRecord (id, body, "12345678901234567890", 20);
        EXPECT_EQ (store.data, bank.text) << id;
    }

    // The last record's closing tag is gone (a cut bank): no change.
    const auto bank = buildBank (138);
    auto store = loadStore (138, bank);
    // The text now ends five bytes into record 10, before its closing tag.
    store.data.setSize ((size_t) store.offsets[10] + 5);
    const auto before = store.data;
    store.replaceRecord (10, body, nullptr, 0);
    EXPECT_EQ (store.data, before);
}

TEST (BankEdits, ReplaceOfARecordStartingPastTheEndAppends)
{
    auto store = loadStore (164, buildBank (164));
    const auto start = store.offsets[4];
    // The text now ends three bytes before record 4's start, so that record starts past the end of
    // the data.
    store.data.setSize ((size_t) start - 3);
    const auto before = store.data;
    const auto nextOffset = store.offsets[5];
    const auto oldLength = store.getRecordLength (4);
    const auto body = makeNamedBody ("Tail", 25);

    // The body is appended at the end of the text. The next offset shifts by 25 minus the length
    // reported before the edit.
    store.replaceRecord (4, body, nullptr, 0);

    EXPECT_EQ (store.data.getSize(), before.getSize() + body.getSize());
    EXPECT_EQ (std::memcmp (static_cast<const char*> (store.data.getData()) + before.getSize(), body.getData(), body.getSize()), 0);
    EXPECT_EQ (store.offsets[5], nextOffset - oldLength + 25);
}

// A batch of records leaves the bank exactly as replacing them one by one in
// the same order does, whatever the order, sizes and ids of the batch.
TEST (BankEdits, BatchOfRecordsEndsAsReplacingOneByOne)
{
    struct Edit
    {
        int id, bodyLength;
    };

    struct Case
    {
        const char* name;
        int typeCode;
        std::vector<Edit> edits;
        // Builds the starting bank for a type code, so a case can use a bank with unusual order or
        // ending.
        std::function<BuiltBank (int)> bank;
    };

    const auto standard = [] (int typeCode) { return buildBank (typeCode); };

    // Record 3 stands behind record 4, so offsets 3 and 4 are not in id order.
    const auto outOfOrder = [] (int typeCode)
    {
        BankTextBuilder builder (typeCode);
        // Adding 4 before 3 places record 4's body earlier in the text than record 3's.
        for (auto id : { 1, 2, 4, 3, 5, 6 })
            builder.addRecord (id, makeNamedBody ("Record " + juce::String (id), 90 + 7 * id, id));
        return builder.build();
    };

    // The text ends inside record 9.
    const auto cut = [] (int typeCode)
    {
        auto bank = buildBank (typeCode);
        // Cuts the text 30 bytes into record 9's body, so record 9's end and all of record 10 are
        // gone.
        bank.text.setSize ((size_t) bank.find (9)->bodyStart + 30);
        return bank;
    };

    // The cases cover growth and shrinkage, unsorted edits, ends found at a closing tag, an id
    // edited twice, ids without a record, text order unlike id order, and cut text.
    const Case cases[] {
        { "a range growing and shrinking", 138, { { 1, 500 }, { 2, 20 }, { 3, 101 }, { 4, 4000 }, { 5, 0 }, { 6, 64 } }, standard },
        { "out of order", 164, { { 9, 300 }, { 2, 45 }, { 5, 1200 }, { 1, 70 } }, standard },
        { "records measured at their closing tag", 156, { { 6, 80 }, { 7, 500 }, { 10, 33 }, { 8, 90 } }, standard },
        { "an id twice", 138, { { 3, 200 }, { 4, 10 }, { 3, 900 } }, standard },
        { "ids without a record", 155, { { 0, 50 }, { 2, 300 }, { -3, 50 }, { 9000, 10 } }, standard },
        { "records out of order in the text", 138, { { 2, 400 }, { 3, 50 }, { 4, 700 }, { 6, 30 } }, outOfOrder },
        { "a cut text", 164, { { 8, 40 }, { 9, 100 }, { 10, 60 } }, cut },
        { "a closing tag missing", 138, { { 4, 40 }, { 10, 100 } }, cut },
    };

    for (auto& test : cases)
    {
        SCOPED_TRACE (test.name);
        const auto bank = test.bank (test.typeCode);
        auto oneByOne = loadStore (test.typeCode, bank);
        auto batched = loadStore (test.typeCode, bank);
        std::vector<RecordEdit> edits;

        for (auto& edit : test.edits)
        {
            // Both the length and the seed take the body length, so edits differ from one another,
            // and a length of 0 gives an empty replacement.
            auto record = makeNamedBody ("New " + juce::String (edit.id), edit.bodyLength, edit.bodyLength);
            oneByOne.replaceRecord (edit.id, record, nullptr, 0);
            edits.push_back ({ edit.id, std::move (record) });
        }

        batched.applyRecordEdits (edits);

        // Text and offsets must both match, so the batch has to shift later offsets just as the
        // single replacements do.
        EXPECT_EQ (batched.data, oneByOne.data);
        EXPECT_EQ (batched.offsets, oneByOne.offsets);
        // Quit writes a bank only when it changed: a batch that changed the
        // text must say so as the single edits do.
        EXPECT_EQ (batched.changedSinceWritten(), oneByOne.changedSinceWritten());
    }
}

//==============================================================================
TEST (BankListing, ModesPickTheirIds)
{
    auto bodyWithCategory = [] (int category, int seed)
    {
        // Byte 30 of the body is the category that mode 2 matches.
        auto body = makeNamedBody ("Cat", 120, seed);
        body[30] = (char) category;
        return body;
    };

    // Records 1 to 3 sit below 4096 with categories 6, 0 and -2, and record 4 has a 20-byte body.
    // Records 4096 and 4097 sit in the upper half, and runs of empty records start at 5 and 4098.
    BankTextBuilder builder (138);
    builder.addRecord (1, bodyWithCategory (6, 1))
        .addRecord (2, bodyWithCategory (0, 2))
        .addRecord (3, bodyWithCategory (-2, 3))
        .addRecord (4, makeNamedBody ("Short", 20))
        .addEmptyRecords (5, 4095)
        .addRecord (4096, bodyWithCategory (6, 4))
        .addRecord (4097, makeNamedBody ("Upper", 40))
        .addEmptyRecords (4098, 4100);
    const auto store = loadStore (138, builder.build());

    using Ids = juce::Array<int>;
    // Mode 0 lists 8192 ids starting at 1, whether or not they hold a record.
    EXPECT_EQ (store.listRecordIds (0, 0).size(), 8192);
    EXPECT_EQ (store.listRecordIds (0, 0).getFirst(), 1);
    // Mode 1 with 0 lists lower-half records 1 to 3, leaving out record 4's 20-byte body, and with
    // 1 lists the upper ones. With 100 it lists 4097 ids from 4096, and with 2 it lists none.
    EXPECT_EQ (store.listRecordIds (1, 0), (Ids { 1, 2, 3 }));
    EXPECT_EQ (store.listRecordIds (1, 1), (Ids { 4096, 4097 }));
    EXPECT_EQ (store.listRecordIds (1, 100).size(), 4097);
    EXPECT_EQ (store.listRecordIds (1, 100).getFirst(), 4096);
    EXPECT_TRUE (store.listRecordIds (1, 2).isEmpty());
    // Categories compare as signed bytes: -2 finds record 3, while 254, the same byte read
    // unsigned, finds nothing.
    EXPECT_EQ (store.listRecordIds (2, 6), (Ids { 1, 4096 }));
    EXPECT_EQ (store.listRecordIds (2, -2), (Ids { 3 }));
    EXPECT_EQ (store.listRecordIds (2, 254), Ids());
    EXPECT_TRUE (store.listRecordIds (3, 0).isEmpty());
    // Mode 4 lists the records of both halves except record 4; modes 3, 5 and -1 list nothing.
    EXPECT_EQ (store.listRecordIds (4, 0), (Ids { 1, 2, 3, 4096, 4097 }));
    EXPECT_TRUE (store.listRecordIds (5, 0).isEmpty());
    EXPECT_TRUE (store.listRecordIds (-1, 0).isEmpty());

    // Category 0 lists the empty records with those of category 0, id 0
    // included, up to capacity - 1.
    const auto zero = store.listRecordIds (2, 0);
    EXPECT_EQ (zero.getFirst(), 0);
    EXPECT_TRUE (zero.contains (2));
    EXPECT_TRUE (zero.contains (5));
    EXPECT_FALSE (zero.contains (1));
    EXPECT_EQ (zero.getLast(), 8191);
}

TEST (BankListing, SmallCapacityHasNoUpperHalf)
{
    // Type 103 holds 128 ids, so it has no upper half, and mode 1 with 1 or 100 lists nothing.
    const auto store = loadStore (103, BankTextBuilder (103).addRecord (1, makeNamedBody ("Equal", 44)).addEmptyRecords (2, 128).build());

    EXPECT_TRUE (store.listRecordIds (1, 1).isEmpty());
    EXPECT_TRUE (store.listRecordIds (1, 100).isEmpty());
    EXPECT_EQ (store.listRecordIds (1, 0), juce::Array<int> { 1 });
    // Mode 0 lists all 128 ids, and category 0 ends at 127, capacity - 1 as in the larger bank.
    EXPECT_EQ (store.listRecordIds (0, 0).size(), 128);
    EXPECT_EQ (store.listRecordIds (2, 0).getLast(), 127);
}
