// Object references: the number and name (or the name alone) of a stored
// object, read from the bank of the kind the display kind names.
#include "model/NV3Class.h"
#include "params/ParameterValueText.h"
#include "fixtures/BankTextBuilder.h"
#include "TextCases.h"

#include <limits>

namespace
{
    // A record: its 20-character space-filled name and some object bytes.
    juce::MemoryBlock namedRecord (const juce::String& name)
    {
        return fixtures::makeNamedBody (name, 50);
    }

    // Resets the bank to the type code before indexing, so nothing from an earlier load stays.
    void loadBank (ObjBankData& bank, int typeCode)
    {
        bank.resetForTypeCode (typeCode);
        // Id 6 is an empty record whose tags remain, ids 3, 4 and 9 have none.
        bank.indexBankText (fixtures::BankTextBuilder (typeCode)
                                .addRecord (1, namedRecord ("First Object"))
                                .addRecord (2, namedRecord ("Second"))
                                .addRecord (5, namedRecord ("Grand Piano"))
                                .addRecord (6, {})
                                .addRecord (7, namedRecord ("Warm Pad"))
                                .addRecord (8, namedRecord ("Last"))
                                .build()
                                .text);
    }

    // A number-and-name display kind, its name-only kind, the bank's type code and the bank the
    // formatter must read for them.
    struct ReferenceKind
    {
        int numberAndNameKind, nameOnlyKind, typeCode;
        ObjBankData& bank;
    };

    class ObjectReferenceTextTest : public ::testing::Test
    {
    protected:
        juce::String text (int kind, int value)
        {
            juce::String out;
            formatParameterValue (out, store, kind, value);
            return out;
        }

        std::vector<ReferenceKind> referenceKinds()
        {
            // Kinds step by hundreds from 2100 to 2900, the name-only kind one above; the program,
            // fxChain and setup banks are reached through pointers in the store.
            return {
                { 2100, 2101, 138, store.programBank->bank },
                { 2200, 2201, 156, store.fxChainBank->bank },
                { 2300, 2301, 112, store.songBank.bank },
                { 2400, 2401, 163, store.shiftPatternBank.bank },
                { 2500, 2501, 164, store.velocityPatternBank.bank },
                { 2600, 2601, 103, store.intonationBank.bank },
                { 2700, 2701, 133, store.keyMapBank.bank },
                { 2800, 2801, 155, store.setupBank->bank },
                { 2900, 2901, 168, store.arpBank.bank },
            };
        }

        NV3Class store;
    };
}

TEST_F (ObjectReferenceTextTest, EachKindReadsItsOwnBank)
{
    for (const auto& kind : referenceKinds())
    {
        loadBank (kind.bank, kind.typeCode);
        SCOPED_TRACE ("kind " + std::to_string (kind.numberAndNameKind));

        const int numberAndName = kind.numberAndNameKind;
        const int nameOnly = kind.nameOnlyKind;

        // The number-and-name text is the number, a space and the 20-character name; where no name
        // is found only the number and space remain, while the name-only kind gives an empty text.
        // Value 0 reads NONE in both, and -1 in the first.
        expectKindTexts ([this] (int k, int v) { return text (k, v); },
        {
            { numberAndName, 5, "5 Grand Piano         " },   // trailing spaces of the name kept
            { numberAndName, 7, "7 Warm Pad            " },
            { numberAndName, 6, "6 " },                       // empty record
            { numberAndName, 9, "9 " },                       // no record of that id
            { numberAndName, 99999, "99999 " },               // beyond the bank
            { numberAndName, 0, "NONE" },
            { numberAndName, -1, "NONE" },
            { nameOnly, 5, "Grand Piano         " },
            { nameOnly, 6, "" },
            { nameOnly, 9, "" },
            { nameOnly, 0, "NONE" },
        });

        // Only this kind's bank holds the names so far.
        kind.bank.resetForTypeCode (kind.typeCode);
        // With the bank reset, record 5's name is gone and only the number is printed.
        EXPECT_EQ (text (numberAndName, 5), "5 ");
    }
}

TEST_F (ObjectReferenceTextTest, ProgramKindsDifferOnlyBelowOne)
{
    loadBank (store.programBank->bank, 138);

    // 2102 to 2104 name records like 2100; at 0 and -1, 2100 and 2102 give NONE, while 2103 and
    // 2104 give Current Program.
    expectKindTexts ([this] (int k, int v) { return text (k, v); },
    {
        { 2102, 5, "5 Grand Piano         " }, { 2103, 5, "5 Grand Piano         " },
        { 2104, 7, "7 Warm Pad            " },
        { 2100, 0, "NONE" }, { 2102, -1, "NONE" },
        { 2103, 0, "Current Program" }, { 2103, -1, "Current Program" },
        { 2104, 0, "Current Program" }, { 2104, -1, "Current Program" },
    });
}

TEST_F (ObjectReferenceTextTest, EditedArpeggiatorAndKindsWithoutABank)
{
    loadBank (store.arpBank.bank, 168);
    loadBank (store.programBank->bank, 138);

    // Kind 2900 at value 1 gives Edited Arp instead of record 1's name, which 2901 still shows.
    // Kinds such as 2050, 2105, 2202, 2001, 3000 and the largest int print only the number and a
    // space, and 2050 still reads NONE at 0.
    expectKindTexts ([this] (int k, int v) { return text (k, v); },
    {
        { 2900, 1, "Edited Arp" }, { 2901, 1, "First Object        " }, { 2900, 7, "7 Warm Pad            " },
        { 2050, 5, "5 " }, { 2050, 0, "NONE" }, { 2105, 5, "5 " }, { 2202, 5, "5 " }, { 2001, 1, "1 " },
        { 3000, 5, "5 " }, { std::numeric_limits<int>::max(), 5, "5 " },
    });
}
