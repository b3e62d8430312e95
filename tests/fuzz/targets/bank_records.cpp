// A user's bank file of any kind, loaded as at start-up, then read through
// every record reader: copies, names, lists, the FX-chain scan and, for a
// setup, the zone walk and the setup parameters by number. The first byte
// picks the kind, the rest is the file.
#include "FuzzSupport.h"

#include "library/FileMan.h"

V5310_FUZZ_INITIALISE

namespace
{
    const int typeCodes[] = { 138, 155, 156, 160, 133, 103, 163, 164, 168, 149, 112 };

    // The ids worth reading: those with a record, and their neighbours.
    juce::Array<int> idsWithRecords (const ObjBankData& bank)
    {
        juce::Array<int> ids { -1, 0, bank.capacity, bank.capacity + 1 };

        for (int id = 1; id <= bank.capacity; ++id)
            if (bank.getRecordStart (id) != 0)
                ids.addArray (juce::Array<int> { id - 1, id, id + 1 });

        return ids;
    }

    void readRecords (const ObjBankData& bank, int id)
    {
        const auto length = bank.getRecordLength (id);
        bank.copyRecord (id);
        bank.getRecordName (id);
        bank.copyRecordRange (id, 0, length);
        bank.copyRecordRange (id, length / 2, length);
        bank.readRecordByte (id, bank.categoryOffset, 50);
        bank.getProgramInfoText (id);
    }

    void readChain (ObjFXChainClass& chains, int id)
    {
        chains.scanChainRecord (id);
        chains.findRecordMarker (id);
        const auto trailing = chains.getTrailingSectionSize (id);
        chains.bank.copyRecordRange (id, chains.entriesEnd, trailing);
    }

    // Every parameter number of the setup pages, each section walked through.
    void readSetupParameters (ObjMultiClass& setup)
    {
        for (int group = 3000; group < 3500; ++group)
            setup.common->getParameter (group);

        for (auto* zone : setup.zones)
        {
            for (int n = 0; n < 128; ++n)
            {
                zone->getHeaderParameter (n);
                zone->getSectionAParameter (n);
                zone->getSectionBParameter (n);
            }

            for (int n = 0; n < 400; ++n)
                zone->getEntryParameter (n);

            for (int n = 0; n < 2000; n += 7)
                zone->getZoneRecordParameter (n);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& model = FuzzSupport::model();
    auto& store = model.store;
    FuzzSupport::ByteReader in (data, size);

    // The first byte picks the kind and, above that, the category listed.
    const auto first = in.byte();
    const auto typeCode = typeCodes[first % (int) std::size (typeCodes)];
    const auto category = first / (int) std::size (typeCodes);
    const auto file = FileMan::getUserBankFile (typeCode);
    file.getParentDirectory().createDirectory();
    const auto text = in.takeRest();
    file.replaceWithData (text.getData(), text.getSize());

    store.loadBank (typeCode);
    auto* holder = store.getBankHolder (typeCode);
    FuzzSupport::require (holder != nullptr);
    auto& bank = holder->bank;

    // The lists that depend on the records (modes 0 and 1 with 100 list every id).
    const int lists[][2] = { { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, category }, { 3, 0 }, { 4, 0 }, { -1, 0 }, { 5, 0 } };

    for (auto& list : lists)
        bank.listRecordIds (list[0], list[1]);

    for (auto id : idsWithRecords (bank))
    {
        readRecords (bank, id);

        if (typeCode == 138)
        {
            store.programBank->getProgramName (id);
            store.programBank->getProgramEngineName (id);
        }
        else if (typeCode == 155)
        {
            store.setupBank->getSetupName (id);
            store.multi->loadSetup (bank.copyRecord (id));
            store.multi->indexZones();
            readSetupParameters (*store.multi);
        }
        else if (typeCode == 156)
        {
            readChain (*store.fxChainBank, id);
        }
        else if (typeCode == 160)
        {
            store.setupInfoBank.getEntryName (id);
        }
    }

    FuzzSupport::settle();
    return 0;
}
