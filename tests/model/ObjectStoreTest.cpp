// The object store with its holders, and the holders' own readers: program
// and setup names, the engine name, setup information texts and FX chains.
#include "fixtures/BankTextBuilder.h"
#include "fixtures/FxChainBuilder.h"
#include "link/FIFO_Class.h"
#include "model/NV3Class.h"

#include <gtest/gtest.h>

using fixtures::BankTextBuilder;
using fixtures::makeNamedBody;

namespace
{
    // Resets the holder's bank for the type code, then indexes the built bank text. An ASSERT_TRUE
    // failure here returns only from this helper, so the calling test keeps running.
    void loadInto (ObjBankData& store, int typeCode, const fixtures::BuiltBank& bank)
    {
        ASSERT_TRUE (store.resetForTypeCode (typeCode));
        store.indexBankText (bank.text);
    }

    // Counts its own deletions, to see each object deleted exactly once.
    struct DeletionCounter : juce::Component
    {
        // Holds a reference to the caller's counter, so that counter must outlive every
        // DeletionCounter. Each destructor run adds exactly one.
        explicit DeletionCounter (int& counter) : deletions (counter) {}
        ~DeletionCounter() override { ++deletions; }
        int& deletions;
    };
}

// A fresh store has 16 program edit buffers, 16 channel numbers that are all 1, setup and device
// mode 1, six hidden children and zeroed master parts, and every name reader returns empty.
TEST (ObjectStore, BuildsEveryHolderEmptyAndReadsThemAsEmpty)
{
    NV3Class store;

    EXPECT_EQ (store.programEdits.size(), 16);
    EXPECT_EQ (store.channelNumbers, juce::Array<int> ({ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
    EXPECT_EQ (store.currentSetup, 1);
    EXPECT_EQ (store.deviceMode, 1);

    // The heap-held holders and the transfer receiver are hidden children, in creation order.
    ASSERT_EQ (store.getNumChildComponents(), 6);
    EXPECT_EQ (store.getChildComponent (0), store.programBank);
    EXPECT_EQ (store.getChildComponent (1), store.setupBank);
    EXPECT_EQ (store.getChildComponent (2), store.multi);
    EXPECT_EQ (store.getChildComponent (3), store.fxChainBank);
    EXPECT_EQ (store.getChildComponent (4), store.master);
    EXPECT_EQ (store.getChildComponent (5), (juce::Component*) store.transfer);

    // Every child starts hidden, the transfer receiver included.
    for (auto* child : store.getChildren())
        EXPECT_FALSE (child->isVisible());

    // Each master part must be 200 bytes long and equal, byte for byte, to a zero-filled 200-byte
    // block.
    for (int i = 0; i < ObjMasterClass::partCount; ++i)
    {
        EXPECT_EQ (store.master->parts[i].getSize(), 200u);
        EXPECT_TRUE (store.master->parts[i].matches (juce::MemoryBlock (200, true).getData(), 200));
    }

    // Ids 0, 1 and 8192 are read from empty banks. Names come back empty, and the engine name
    // falls back to "Lyra".
    for (auto id : { 0, 1, 8192 })
    {
        EXPECT_TRUE (store.programBank->getProgramName (id).isEmpty());
        EXPECT_EQ (store.programBank->getProgramEngineName (id), "Lyra");
        EXPECT_TRUE (store.setupBank->getSetupName (id).isEmpty());
        EXPECT_TRUE (store.setupInfoBank.getEntryName (id).isEmpty());
    }

    // Category lists stay unbuilt until something asks for them.
    EXPECT_FALSE (store.fxChainBank->categoryListsBuilt);
}

// Each type code maps to one holder. The three heap-held holders are compared by pointer and the
// member holders by address. Code 151 has no holder and gives nullptr.
TEST (ObjectStore, FindsTheHolderOfEachTypeCode)
{
    NV3Class store;
    EXPECT_EQ (store.getBankHolder (138), store.programBank);
    EXPECT_EQ (store.getBankHolder (155), store.setupBank);
    EXPECT_EQ (store.getBankHolder (156), store.fxChainBank);
    EXPECT_EQ (store.getBankHolder (160), &store.setupInfoBank);
    EXPECT_EQ (store.getBankHolder (133), &store.keyMapBank);
    EXPECT_EQ (store.getBankHolder (103), &store.intonationBank);
    EXPECT_EQ (store.getBankHolder (163), &store.shiftPatternBank);
    EXPECT_EQ (store.getBankHolder (164), &store.velocityPatternBank);
    EXPECT_EQ (store.getBankHolder (168), &store.arpBank);
    EXPECT_EQ (store.getBankHolder (149), &store.algorithmBank);
    EXPECT_EQ (store.getBankHolder (112), &store.songBank);
    EXPECT_EQ (store.getBankHolder (158), &store.sampleBank);
    EXPECT_EQ (store.getBankHolder (151), nullptr);
}

// One counter is a direct child of the store and one a child of edit buffer 3. Leaving the scope
// must delete each of them exactly once, so the count ends at 2, not 1 or 3.
TEST (ObjectStore, DeletesChildrenAndEditBuffersOnce)
{
    int deletions = 0;
    {
        NV3Class store;
        store.addChildComponent (new DeletionCounter (deletions));
        store.programEdits[3]->addChildComponent (new DeletionCounter (deletions));
    }
    EXPECT_EQ (deletions, 2);
}

//==============================================================================
TEST (BankHolders, ProgramNamesAndEngines)
{
    // Setting byte 157 to 'x' is what makes the engine read as "TW7". Record 3 has no 'x' there
    // and reads as "Lyra".
    auto organ = makeNamedBody ("Drawbars", 200);
    organ[157] = 'x';
    auto organWithoutName = juce::MemoryBlock (200, true);
    organWithoutName[157] = 'x';
    // A 2-byte body is shorter than the 20-character name field, so reading record 4's name goes
    // past its body.
    auto shortOrgan = makeNamedBody ("Tiny", 2);

    ObjProgramBankClass holder;
    loadInto (holder.bank, 138, BankTextBuilder (138)
                                    .addRecord (1, organ)
                                    .addRecord (2, organWithoutName)
                                    .addRecord (3, makeNamedBody ("Grand", 200))
                                    .addRecord (4, shortOrgan)
                                    .addEmptyRecords (5, 5)
                                    .build());

    // Names are 20 characters with trailing blanks kept: "Drawbars" plus 12 spaces.
    EXPECT_EQ (holder.getProgramName (1), "Drawbars            ");
    EXPECT_EQ (holder.getProgramEngineName (1), "TW7");
    // A zero-filled body gives an empty name, but byte 157 still decides the engine.
    EXPECT_EQ (holder.getProgramName (2), "");
    EXPECT_EQ (holder.getProgramEngineName (2), "TW7");
    EXPECT_EQ (holder.getProgramEngineName (3), "Lyra");
    EXPECT_EQ (holder.getProgramName (4), "Ti<Prog_Dat*<Prog*Da"); // span 50: the name runs into the tags
    EXPECT_EQ (holder.getProgramEngineName (4), "Lyra");
    // Record 5 is one of the empty records and reads as an empty name.
    EXPECT_EQ (holder.getProgramName (5), "");
}

TEST (BankHolders, SetupInformationTextTurnsTheSeparatorIntoABlank)
{
    // Traced: 'A' stays, 0x40 becomes the blank, 'B' stays, 0x85 and the zero byte leave nothing,
    // and 'C' stays, giving "A BC".
    juce::MemoryBlock text;
    for (auto byte : { 'A', (char) 0x40, 'B', (char) 0x85, (char) 0, 'C' })
        text.append (&byte, 1);

    ObjMultiInfoClass holder;
    // Record 2 is a 1-byte body holding only "x", and record 3 is empty.
    loadInto (holder.bank, 160, BankTextBuilder (160).addRecord (1, text).addRecord (2, makeNamedBody ("x", 1)).addEmptyRecords (3, 3).build());

    EXPECT_EQ (holder.getEntryName (1), "A BC");
    EXPECT_EQ (holder.getEntryName (2), "x");
    EXPECT_EQ (holder.getEntryName (3), "");
}

//==============================================================================
namespace
{
    // Puts the chains in as records 1, 2, … in order, followed by one empty record. With three
    // chains that gives records 1 to 3 plus an empty record 4, and id 5 does not exist.
    ObjFXChainClass& loadChains (ObjFXChainClass& holder, const std::vector<fixtures::BuiltFxChain>& chains)
    {
        BankTextBuilder builder (156);
        int id = 1;

        for (auto& chain : chains)
            builder.addRecord (id++, chain.bytes);

        builder.addEmptyRecords (id, id);
        loadInto (holder.bank, 156, builder.build());
        return holder;
    }
}

TEST (FxChains, ScanFindsEntriesAndTheTrailingControlList)
{
    fixtures::FxChainShape shape;
    shape.markerPosition = 31;
    shape.entries = { { 0x0102, 3 }, { 0x2233, 0 }, { 7, 40 } };
    shape.controls = { { 64, 0xffff, "Sustain" }, { 11, 5, "Expression" }, { 1, 0, "Mod Wheel Depth\0" } };
    const auto chain = fixtures::buildFxChain (shape);

    ObjFXChainClass holder;
    loadChains (holder, { chain });

    // A chain record reaches to the end of its body, " Wet/Dry" block included.
    EXPECT_EQ (holder.bank.copyRecord (1), chain.bytes);
    // The marker offset must come back as the 31 set in the shape.
    EXPECT_EQ (holder.findRecordMarker (1), 31);

    // Scanning stores entryCount, entriesEnd and the per-entry arrays in the holder. The reads
    // below depend on record 1 having been scanned first.
    holder.scanChainRecord (1);
    EXPECT_EQ (holder.entryCount, 3);
    EXPECT_EQ (holder.entriesEnd, chain.entriesEnd);
    // The position array keeps 32 slots even though only 3 entries exist.
    EXPECT_EQ (holder.entryPositions.size(), 32);

    for (int j = 0; j < 3; ++j)
    {
        EXPECT_EQ (holder.entryPositions[j], chain.entryPositions[(size_t) j]);
        EXPECT_EQ (holder.entrySizes[j], chain.entrySizes[(size_t) j]);
        EXPECT_EQ (holder.entryIds[j], shape.entries[(size_t) j].id);
    }

    // The trailing section starts at entriesEnd and runs for getTrailingSectionSize bytes. Copying
    // that span must give exactly the builder's bytes after entriesEnd.
    EXPECT_EQ (holder.getTrailingSectionSize (1), chain.trailingSize);
    const auto list = holder.bank.copyRecordRange (1, holder.entriesEnd, holder.getTrailingSectionSize (1));
    EXPECT_EQ (list, juce::MemoryBlock (static_cast<const char*> (chain.bytes.getData()) + chain.entriesEnd,
                                        (size_t) chain.trailingSize));
}

TEST (FxChains, ShortAndOddCases)
{
    fixtures::FxChainShape noEntries;
    noEntries.countByte = 255; // -1: no entries
    fixtures::FxChainShape noMarker;
    noMarker.withMarker = false;
    fixtures::FxChainShape noControls;
    noControls.entries = { { 1, 1 } };

    const auto chains = std::vector<fixtures::BuiltFxChain> { fixtures::buildFxChain (noEntries),
                                                              fixtures::buildFxChain (noMarker),
                                                              fixtures::buildFxChain (noControls) };
    ObjFXChainClass holder;
    loadChains (holder, chains);

    holder.scanChainRecord (1);
    // A count byte of 255 reads as below 1, so no entries are taken, yet entriesEnd still lands at
    // 24 + 350 = 374.
    EXPECT_LT (holder.entryCount, 1);
    EXPECT_EQ (holder.entriesEnd, 24 + 350);

    // With no marker, the scan finds nothing and leaves both count and end at 0.
    holder.scanChainRecord (2);
    EXPECT_EQ (holder.findRecordMarker (2), -1);
    EXPECT_EQ (holder.entryCount, 0);
    EXPECT_EQ (holder.entriesEnd, 0);

    holder.scanChainRecord (3);
    EXPECT_EQ (holder.entriesEnd, chains[2].entriesEnd);
    // A chain with no control list still reports a 4-byte trailing section, the same size seen for
    // empty and missing records below.
    EXPECT_EQ (holder.getTrailingSectionSize (3), 4);

    // Empty and missing records.
    for (auto id : { 4, 5, -1, 9000 })
    {
        // Id 4 is the empty record after the three chains, 5 and 9000 do not exist, and -1 is
        // below every id. Each scan must reset count and end to 0 rather than keep the values from
        // record 3.
        holder.scanChainRecord (id);
        EXPECT_EQ (holder.entryCount, 0);
        EXPECT_EQ (holder.entriesEnd, 0);
        EXPECT_EQ (holder.findRecordMarker (id), -1);
        EXPECT_EQ (holder.getTrailingSectionSize (id), 4);
    }
}

TEST (FxChains, EntryArraysGrowPast32AndNeverShrink)
{
    fixtures::FxChainShape many;
    // The 40 entries get ids 100 to 139, with n values cycling 0, 1, 2.
    for (int i = 0; i < 40; ++i)
        many.entries.push_back ({ 100 + i, i % 3 });

    fixtures::FxChainShape few;
    few.entries = { { 5, 0 } };

    ObjFXChainClass holder;
    const auto built = fixtures::buildFxChain (many);
    loadChains (holder, { built, fixtures::buildFxChain (few) });

    // Scanning 40 entries grows the arrays past their 32 slots, and the last id is 100 + 39 = 139.
    holder.scanChainRecord (1);
    EXPECT_EQ (holder.entryCount, 40);
    EXPECT_EQ (holder.entryIds.size(), 40);
    EXPECT_EQ (holder.entryIds[39], 139);
    EXPECT_EQ (holder.entriesEnd, built.entriesEnd);

    // A later 1-entry scan sets the count to 1 but leaves 40 slots. Readers must therefore go by
    // entryCount, not by the array size.
    holder.scanChainRecord (2);
    EXPECT_EQ (holder.entryCount, 1);
    EXPECT_EQ (holder.entryIds.size(), 40);
    EXPECT_EQ (holder.entryIds[0], 5);
}

TEST (FxChains, HostileCountsStayInsideTheRecord)
{
    // Count 127 with entries whose n words run past the end of the bank, and
    // a trailing list claiming 255 items of 255 bytes.
    fixtures::FxChainShape shape;
    shape.countByte = 127;
    shape.entries = { { 1, 0xffff } };
    shape.wetDry = false;
    auto chain = fixtures::buildFxChain (shape);
    // Cuts the bytes 8 past the first entry's start. The entry's claimed 8 + 2 × 0xffff bytes then
    // lie far beyond the end of the record.
    chain.bytes.setSize ((size_t) chain.entryPositions[0] + 8);

    ObjFXChainClass holder;
    loadChains (holder, { chain });
    holder.scanChainRecord (1);
    // The count byte is taken as 127 even though only one entry was built.
    EXPECT_EQ (holder.entryCount, 127);
    // The size is reported as claimed, 8 + 131070 = 131078, not clipped to the record. What
    // matters is that the scan finishes.
    EXPECT_EQ (holder.entrySizes[0], 8 + 2 * 0xffff);
    // Even with a trailing list claiming 255 items of 255 bytes, the reader returns a size of at
    // least 4.
    EXPECT_GE (holder.getTrailingSectionSize (1), 4);
}
