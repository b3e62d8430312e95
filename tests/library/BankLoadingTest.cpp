/*
 * Checks how the NV3Class store loads object banks. A fixture loads every factory type code once
 * into one shared store, and the read-only tests compare that store with the generator's plan:
 * sizes, offset tables, record lengths, program and setup contents, effect chains and setup
 * information. The standalone tests each make their own TempHome and store, write user bank files
 * with writeUserBank, and check which bytes a load keeps. They also check which rejected files
 * UnreadUserFiles records. The fixture creates its TempHome before the store and deletes it after.
 */
#include "FactoryBankGenerator.h"
#include "FactoryRandom.h"
#include "fixtures/BankTextBuilder.h"
#include "library/FactoryBanks.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "model/NV3Class.h"
#include "model/SetupZoneLayout.h"
#include "widgets/LCD_Comp.h"
#include "support/MessageLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
    // The bool from loadFileAsData is ignored, so a failed read shows up only as a mismatch in the
    // comparison with the generated bytes.
    juce::MemoryBlock readFile (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    // Creates the user bank folder before writing. A failed ASSERT here returns only from this
    // void helper, not from the calling test. JUCE's replaceWithData deletes the file when it is
    // given no bytes.
    void writeUserBank (int typeCode, const juce::MemoryBlock& text)
    {
        const auto file = FileMan::getUserBankFile (typeCode);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithData (text.getData(), text.getSize()));
    }

    // Reads two record bytes as a big-endian 16-bit value. For example, bytes 0x01 and 0x2C give 1
    // * 256 + 44 = 300.
    int readWord (const ObjBankData& bank, int id, int position)
    {
        return bank.readRecordByte (id, position, 0) * 256 + bank.readRecordByte (id, position + 1, 0);
    }

    // One object store, loaded once with every factory bank, shared by the
    // tests that only read it.
    class FactoryBankTest : public testing::Test
    {
    protected:
        // Runs once before the suite's first test. The objects are made with new because they must
        // outlive each single test. Every factory type code is loaded into the one store.
        static void SetUpTestSuite()
        {
            home = new TempHome();
            store = new NV3Class();

            for (auto typeCode : FactoryBanks::getTypeCodes())
                store->loadBank (typeCode);
        }

        // Deletes in the reverse order of creation, so the store goes before the home it was
        // loaded under.
        static void TearDownTestSuite()
        {
            delete store;
            delete home;
        }

        // The holder pointer is dereferenced with no check, so callers pass only type codes whose
        // holder the store has.
        static ObjBankData& bankOf (int typeCode) { return store->getBankHolder (typeCode)->bank; }

        static TempHome* home;
        static NV3Class* store;
    };

    // Both stay null until SetUpTestSuite runs.
    TempHome* FactoryBankTest::home = nullptr;
    NV3Class* FactoryBankTest::store = nullptr;
}

//==============================================================================
TEST_F (FactoryBankTest, EveryBankHasItsSizeAndItsObjects)
{
    for (auto typeCode : FactoryBanks::getTypeCodes())
    {
        SCOPED_TRACE (typeCode);
        const auto plan = factorybanks::getFactoryBankPlan (typeCode);
        const auto& bank = bankOf (typeCode);
        EXPECT_EQ ((int) bank.data.getSize(), plan.size);
        EXPECT_EQ (bank.loadedSize, plan.size);
        EXPECT_EQ (bank.typeCode, typeCode);
        EXPECT_EQ (bank.offsets.size(), bank.capacity + 1);

        // The filled ids go into a set so each id can be looked up quickly inside the loop below.
        const std::set<int> filled (plan.filledIds.begin(), plan.filledIds.end());
        int readable = 0;

        // Ids start at 1. For the last id, id + 1 equals capacity, which is still inside the
        // capacity + 1 offset entries.
        for (int id = 1; id < bank.capacity; ++id)
        {
            const auto found = filled.count (id) > 0;

            // A record reads only when the next id's record was found too.
            if (found && bank.getRecordStart (id + 1) != 0)
            {
                ++readable;
                EXPECT_GT (bank.getRecordLength (id), 0) << id;
            }
            else
            {
                EXPECT_EQ (bank.getRecordLength (id), 0) << id;
            }
        }

        // A bank whose plan leaves no record readable fails here, even though every record length
        // above matched.
        EXPECT_GT (readable, 0);
    }
}

TEST_F (FactoryBankTest, OffsetsAndUnreachableRecords)
{
    // A record start is a byte position in the bank data, and 0 means the record was not found.
    // The values here are fixed by the generated factory files.
    EXPECT_EQ (bankOf (138).getRecordStart (1), 34);
    EXPECT_EQ (bankOf (133).getRecordStart (1), 24);
    EXPECT_EQ (bankOf (138).getRecordLength (8192), 0);
    EXPECT_EQ (bankOf (138).getRecordLength (2047) > 0, true);

    // These three banks have 8194 offset entries, which by the capacity + 1 rule means capacity
    // 8193. The last id is not found, but id 8192 is.
    for (auto typeCode : { 133, 156, 160 })
    {
        EXPECT_EQ (bankOf (typeCode).offsets.size(), 8194);
        EXPECT_EQ (bankOf (typeCode).getRecordStart (8193), 0);
        EXPECT_NE (bankOf (typeCode).getRecordStart (8192), 0);
    }

    // The intonation bank has 129 entries, so capacity 128. Record 1 is 44 bytes long and named
    // "Equal", and id 19 is empty.
    auto& intonation = bankOf (103);
    EXPECT_EQ (intonation.offsets.size(), 129);
    EXPECT_EQ (intonation.getRecordLength (1), 44);
    EXPECT_EQ (intonation.getRecordName (1).trimEnd(), "Equal");
    EXPECT_EQ (intonation.getRecordLength (19), 0);

    // The algorithm bank has 2562 entries. Ids 1 through 27 and id 101 hold 24-byte records. Ids
    // 28 and 189 read as empty, and id 50 is not found at all.
    auto& algorithms = bankOf (149);
    EXPECT_EQ (algorithms.offsets.size(), 2562);
    EXPECT_EQ (algorithms.getRecordLength (1), 24);
    EXPECT_EQ (algorithms.getRecordLength (27), 24);
    EXPECT_EQ (algorithms.getRecordLength (28), 0);
    EXPECT_EQ (algorithms.getRecordLength (101), 24);
    EXPECT_EQ (algorithms.getRecordLength (189), 0);
    EXPECT_EQ (algorithms.getRecordStart (50), 0);

    // Setups 587 and 2047 are followed by empty records, so they read whole.
    auto& setups = bankOf (155);
    for (auto id : { 1, 587, 2044, 2047 })
        EXPECT_GT (setups.getRecordLength (id), 1000) << id;
    EXPECT_EQ (setups.getRecordLength (588), 0);
}

// Every program parses as a program, and what the mixer and the program
// pages show of it lies in the ranges those controls have.
TEST_F (FactoryBankTest, EveryProgramReadsAsAProgramWithExistingReferences)
{
    auto& programs = bankOf (138);
    auto& chains = bankOf (156);
    auto& keyMaps = bankOf (133);
    // One program edit parses every body in turn, and setData replaces what it held before.
    auto* edit = store->programEdits[0];

    // Each shown byte is masked, then read as signed or unsigned. For level, 0xF0 gives -16, which
    // lies within -96 to 24. For AUX 1, mask 0x7f turns 0xE4 into 100, its upper limit.
    struct ShownRange { const char* name; int position; bool isSigned; int mask; int lowest, highest; };
    const ShownRange shown[] {
        { "level", 80, true, 0xff, -96, 24 },
        { "pan", 83, false, 0xff, -64, 64 },
        { "AUX 1 level", 111, false, 0x7f, 0, 100 },
        { "AUX 2 level", 112, false, 0x7f, 0, 120 },
    };

    for (int id = 1; id <= 2047; ++id)
    {
        SCOPED_TRACE (id);
        const auto body = programs.copyRecord (id);
        const auto* bytes = static_cast<const juce::uint8*> (body.getData());
        const auto layers = (int) bytes[60];
        // The layer count must be 1 to 16 or exactly 32. It bounds the layer loop below.
        ASSERT_TRUE ((layers >= 1 && layers <= 16) || layers == 32);
        ASSERT_GE (bytes[30], 1);
        ASSERT_LE (bytes[30], 14);
        ASSERT_TRUE (bytes[31] == 0 || LCD_Comp::getSubCategoryName (bytes[30], bytes[31]).isNotEmpty());
        // Byte 157 is either 0 or 'x', and 'x' is allowed only when byte 30 is 4.
        ASSERT_TRUE (bytes[157] == 0 || (bytes[157] == 'x' && bytes[30] == 4));

        for (const auto& field : shown)
        {
            const auto byte = bytes[field.position] & field.mask;
            const auto value = field.isSigned ? (int) (juce::int8) byte : byte;
            ASSERT_GE (value, field.lowest) << field.name;
            ASSERT_LE (value, field.highest) << field.name;
        }

        for (int layer = 0; layer < layers; ++layer)
        {
            // Layers are 318-byte blocks starting at byte 249; layer 2, for example, starts at 249
            // + 636 = 885. Each block begins with 0x09 and holds an ordered key range at offsets 2
            // and 3. Offsets 142 and 143 hold a big-endian key-map id, and that id must have a
            // record.
            const auto start = 249 + 318 * layer;
            ASSERT_EQ (bytes[start], 0x09);
            ASSERT_LE (bytes[start + 2], bytes[start + 3]) << "key zone of layer " << layer;
            ASSERT_GT (keyMaps.getRecordLength (bytes[start + 142] * 256 + bytes[start + 143]), 0) << "layer " << layer;
        }

        // The 16-bit ids at 109, 121 and 133 must each point to an effect chain that has a record.
        for (auto position : { 109, 121, 133 })
            ASSERT_GT (chains.getRecordLength (readWord (programs, id, position)), 0);

        // A body that the edit parses must give at least four info entries, and the first entry
        // must hold text.
        edit->setData (body);
        ASSERT_GE (edit->getInfoEntryCount(), 4);
        ASSERT_FALSE (edit->getInfoRecordText (0).isEmpty());
    }

    // The name says the category.
    const auto pianos = programs.listRecordIds (2, 1);
    ASSERT_FALSE (pianos.isEmpty());
    EXPECT_TRUE (programs.getRecordName (pianos[0]).startsWith ("Piano "));
}

TEST_F (FactoryBankTest, SetupZonesTileTheRecord)
{
    // The ids include 587 and 2047, which the test above shows read whole because empty records
    // follow them.
    auto& setups = bankOf (155);

    for (auto id : { 1, 2, 150, 333, 587, 2044, 2047 })
    {
        SCOPED_TRACE (id);
        const auto body = setups.copyRecord (id);
        // Byte 67 gives the zone count. Zones are laid back to back starting at byte 462.
        const auto zoneCount = (int) static_cast<const juce::uint8*> (body.getData())[67];
        ASSERT_GE (zoneCount, 1);
        ASSERT_LE (zoneCount, 16);

        juce::int64 zoneStart = 462;

        for (int zone = 0; zone < zoneCount; ++zone)
        {
            const auto layout = SetupZoneLayout::walk (body, zoneStart);
            // The walk gives positions from the zone's first byte.
            EXPECT_GE (layout.zoneEnd, 1000);
            EXPECT_NE (body[(int) (zoneStart + layout.riffStart + 55)], 1);
            EXPECT_LE ((juce::uint8) body[(int) zoneStart + 18], (juce::uint8) body[(int) zoneStart + 19]) << "key zone";
            // Adding each zone's end moves to the next zone. For example, zones of 1200 and 1100
            // bytes end at 462 + 2300 = 2762, which must not pass the record size.
            zoneStart += layout.zoneEnd;
        }

        EXPECT_LE (zoneStart, (juce::int64) body.getSize());
    }
}

TEST_F (FactoryBankTest, FxChainsScanToTheirWetDryControl)
{
    // scanChainRecord fills entryCount, entryIds and entriesEnd for one record, and the loop reads
    // those fields right after each scan.
    auto* chains = store->fxChainBank;
    const std::set<int> knownFx { 1, 4, 100, 150, 170, 200, 225, 250, 270, 275, 290, 297, 300,
                                  310, 330, 350, 360, 370, 381, 400, 404, 450, 498 };

    // Takes every 53rd id: 1, 54, 107 and so on up to 1008, twenty ids in all.
    for (int id = 1; id <= 1024; id += 53)
    {
        SCOPED_TRACE (id);
        ASSERT_NE (chains->findRecordMarker (id), -1);
        chains->scanChainRecord (id);
        ASSERT_GE (chains->entryCount, 1);
        ASSERT_LE (chains->entryCount, 15);

        for (int i = 0; i < chains->entryCount; ++i)
            EXPECT_EQ (knownFx.count (chains->entryIds[i]), 1u);

        const auto length = chains->bank.getRecordLength (id);
        // The scanned entries plus the trailing section must add up to exactly the record length.
        EXPECT_EQ (chains->entriesEnd + chains->getTrailingSectionSize (id), length);

        // The eight bytes starting 12 before the record's end must read " Wet/Dry", so four more
        // bytes follow that name.
        const auto wetDry = chains->bank.copyRecordRange (id, length - 12, 8);
        EXPECT_EQ (wetDry.toString(), " Wet/Dry");
    }
}

TEST_F (FactoryBankTest, SetupInformationIsTextWithLineBreaks)
{
    auto& info = *store->getBankHolder (160);
    // The raw records hold '@' characters but the entry text has none, so getEntryName must turn
    // them into something else.
    const auto text = static_cast<ObjMultiInfoClass&> (info).getEntryName (1);
    EXPECT_FALSE (text.isEmpty());
    EXPECT_FALSE (text.containsChar ('@'));
    EXPECT_TRUE (info.bank.copyRecord (1).toString().containsChar ('@')
                 || info.bank.copyRecord (2).toString().containsChar ('@'));
}

TEST_F (FactoryBankTest, GeneratorGivesTheSameBytesEveryTime)
{
    for (auto typeCode : { 103, 138, 149, 155, 156, 160 })
    {
        // Building twice must give equal bytes, and those bytes must equal the file stored for
        // that type code.
        const auto built = factorybanks::buildFactoryBank (typeCode);
        EXPECT_EQ (built, factorybanks::buildFactoryBank (typeCode)) << typeCode;
        EXPECT_EQ (built, readFile (FactoryBanks::getFile (typeCode))) << typeCode;
    }

    // The generator's own sequence, the same wherever it runs.
    EXPECT_EQ (factorybanks::FactoryRandom (0).next(), 0xe220a8397b1dcdafull);
}

//==============================================================================
TEST (BankLoadingTest, UserFileReplacesFactoryBankUnlessEmptyOrFolder)
{
    TempHome home;
    NV3Class store;
    // Record 1 is a 40-byte body named "Mine", followed by empty records 2 and 3. Nothing marks
    // record 4, so its start is 0.
    const auto userBank = fixtures::BankTextBuilder (133).addRecord (1, fixtures::makeNamedBody ("Mine", 40))
                              .addEmptyRecords (2, 3).build().text;
    const auto factorySize = (int) FactoryBanks::getFile (133).getSize();

    // With no user file present, the load gives the factory bank, and loadedSize matches the
    // factory file.
    store.loadBank (133);
    EXPECT_EQ (store.keyMapBank.bank.loadedSize, factorySize);

    writeUserBank (133, userBank);
    store.loadBank (133);
    EXPECT_EQ (store.keyMapBank.bank.data, userBank);
    EXPECT_EQ (store.keyMapBank.bank.getRecordName (1).trimEnd(), "Mine");
    EXPECT_EQ (store.keyMapBank.bank.getRecordStart (4), 0);

    // An empty block makes replaceWithData delete the user file, so this load again finds only the
    // factory bank.
    writeUserBank (133, {});
    store.loadBank (133);
    EXPECT_EQ (store.keyMapBank.bank.loadedSize, factorySize);

    // Replaces the user file with a folder of the same name. A load must skip that folder.
    ASSERT_TRUE (FileMan::getUserBankFile (133).deleteFile());
    ASSERT_TRUE (FileMan::getUserBankFile (133).createDirectory().wasOk());
    store.loadBank (133);
    EXPECT_EQ (store.keyMapBank.bank.loadedSize, factorySize);
}

// A file that is not a whole bank text (garbage, a bank cut short, one
// without its end tag) is not taken: the factory bank is loaded, the file is
// noted as unread and so kept. A bank framed by its tags loads what it holds.
TEST (BankLoadingTest, OnlyAFileFramedByTheBankTagsIsTaken)
{
    // Byte i holds i * 37 mod 256; byte 7, for example, is 259 mod 256 = 3.
    juce::MemoryBlock garbage (5000);
    for (size_t i = 0; i < garbage.getSize(); ++i)
        garbage[i] = (char) (i * 37 % 256);

    const auto full = fixtures::BankTextBuilder (138).addRecord (1, fixtures::makeNamedBody ("One", 300))
                          .addRecord (2, fixtures::makeNamedBody ("Two", 300))
                          .addRecord (3, fixtures::makeNamedBody ("Three", 300)).build();
    // Keeps the text only up to 8 bytes past the start of record 3's tag, so the closing bank tag
    // is lost.
    const juce::MemoryBlock cutInRecord3 (full.text.getData(), (size_t) full.find (3)->tagStart + 8);
    const auto withoutEnd = fixtures::BankTextBuilder (138).addRecord (1, fixtures::makeNamedBody ("One", 300))
                                .addRecord (2, {}).withoutEndTag().build().text;
    // Removing the first byte breaks the opening bank tag while the rest of the text stays whole.
    juce::MemoryBlock withoutStart (full.text);
    withoutStart.removeSection (0, 1);
    // A builder with no records gives only the two framing tags, and that is still a bank to be
    // taken.
    const auto tagsOnly = fixtures::BankTextBuilder (138).build().text;

    const struct
    {
        const char* what;
        juce::MemoryBlock file;
        bool taken;
    } cases[] = {
        { "garbage", garbage, false },
        { "cut inside record 3", cutInRecord3, false },
        { "no end tag", withoutEnd, false },
        { "bank tag cut", withoutStart, false },
        { "whole", full.text, true },
        { "the two tags alone", tagsOnly, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets a fresh home, a cleared list and a new store, so no earlier case's file
        // or note can carry over.
        TempHome home;
        UnreadUserFiles::clear();
        NV3Class store;
        writeUserBank (138, c.file);
        store.loadBank (138);

        // A file counts as taken when the loaded data equals it byte for byte. Exactly the files
        // not taken must be noted as unread.
        EXPECT_EQ (store.programBank->bank.data == c.file, c.taken);
        EXPECT_EQ (UnreadUserFiles::contains (FileMan::getUserBankFile (138)), ! c.taken);

        if (! c.taken)
        {
            EXPECT_EQ (store.programBank->bank.loadedSize, (int) FactoryBanks::getFile (138).getSize());
        }
    }

    // The unread list is reached through static calls and outlives each test, so it is emptied
    // before the next test runs.
    UnreadUserFiles::clear();
}

TEST (BankLoadingTest, KindsWithoutBankDoNothingAndNoMessageIsSent)
{
    TempHome home;
    NV3Class store;

    // A single counter listens to both the program bank and the store, so a message from either
    // one is counted.
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;

    store.programBank->addChangeListener (&counter);
    store.addChangeListener (&counter);

    // Codes 151 and 158, plus the out-of-range 0 and 999, must leave everything as it was. The
    // sample bank, for example, stays empty.
    for (auto code : { 151, 158, 0, 999 })
        store.loadBank (code);

    EXPECT_TRUE (store.sampleBank.bank.data.isEmpty());
    // A real load followed by 20 pumps of the message loop must still broadcast nothing to either
    // listener.
    store.loadBank (138);
    MessageLoop::pump (20);
    EXPECT_EQ (counter.count, 0);
    // The listeners are removed before the counter goes out of scope.
    store.programBank->removeChangeListener (&counter);
    store.removeChangeListener (&counter);
}

TEST (BankLoadingTest, MissingAndMisplacedRecordsIndexAsInOnePass)
{
    TempHome home;
    NV3Class store;
    const auto body = [] (const char* name) { return fixtures::makeNamedBody (name, 60); };

    // 1, 3, 2, 4: the search for 3 starts after 2, so 3 is not found; 6
    // before 5 likewise loses 6. Of two records 7 the first counts.
    const auto bank = fixtures::BankTextBuilder (133)
                          .addRawText ("stray text without tags")
                          .addRecord (1, body ("One")).addRecord (3, body ("Three"))
                          .addRecord (2, body ("Two")).addRecord (4, body ("Four"))
                          .addRecord (6, body ("Six")).addRecord (5, body ("Five"))
                          .addRecord (7, body ("Seven")).addRecord (7, body ("Seven again"))
                          .addRecord (8, {}).build();
    // The stray text before the first tag must be skipped without harming the index.
    writeUserBank (133, bank.text);
    store.loadBank (133);

    const auto& index = store.keyMapBank.bank;
    // Each record that is found starts at its bodyStart. Ids 3 and 6 get 0, and so does id 9,
    // which was never written. Id 7 points at the first record 7.
    const std::pair<int, int> expected[] = {
        { 1, bank.find (1)->bodyStart }, { 2, bank.find (2)->bodyStart }, { 3, 0 }, { 4, bank.find (4)->bodyStart },
        { 5, bank.find (5)->bodyStart }, { 6, 0 }, { 7, bank.find (7)->bodyStart }, { 8, bank.find (8)->bodyStart },
        { 9, 0 },
    };

    for (auto& [id, start] : expected)
        EXPECT_EQ (index.getRecordStart (id), start) << id;

    // Confirms that the first record 7 is the one indexed, not "Seven again".
    EXPECT_EQ (index.getRecordName (7).trimEnd(), "Seven");
}
