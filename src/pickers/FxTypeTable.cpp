/*
 * Builds a table once that gives each FX id a code of codeLength characters taken from the listed
 * ranges; ids in no range get blanks. Each code maps to up to two categories, and categoryName
 * indexes categoryNames by category number, so the names must follow FxTypes' category order.
 * buildCategoryLists walks the chain records of an ObjFXChainClass bank. For each record that
 * passes the length, marker and count checks, it adds the record's index to the list of every
 * category of each of its effects. The lookup chain runs id, then code, then categories, then
 * list.
 */
#include "pickers/FxTypeTable.h"

#include "model/ObjFXChainClass.h"

namespace
{
    // One code applies to every id from first to last inclusive.
    struct CodeRange
    {
        int first, last;
        const char* code;
    };

    // Every range must end below idCount, since the builder writes codes[id] unchecked, and every
    // code must have at least codeLength characters, since that many are copied.
    constexpr CodeRange listedCodes[] {
        { 1, 2, "Rvrb" }, { 3, 3, "GRvb" }, { 4, 15, "Rvrb" },
        { 50, 52, "RvCm" }, { 53, 55, "Vocl" }, { 56, 56, "RvCm" },
        { 100, 103, "Lvrb" }, { 104, 104, "GLvb" }, { 105, 106, "DlyR" },
        { 150, 156, "Dly " }, { 170, 174, "Dly " }, { 190, 192, "Dly " },
        { 200, 203, "Chor" }, { 225, 227, "Flng" }, { 250, 251, "Phsr" },
        { 253, 259, "Phsr" }, { 270, 272, "Trem" }, { 275, 278, "Pan " },
        { 280, 282, "Ster" }, { 284, 284, "Filt" }, { 285, 285, "Guit" },
        { 290, 296, "TW7 " }, { 297, 297, "Roto" }, { 298, 298, "TW7a" },
        { 299, 299, "TW7b" }, { 300, 305, "Dist" }, { 306, 307, "Shpr" },
        { 308, 308, "QntA" }, { 309, 309, "QntF" }, { 310, 316, "Guit" },
        { 317, 317, "DstC" }, { 318, 318, "DstF" }, { 319, 319, "DstC" },
        { 320, 320, "DstF" }, { 321, 321, "FShp" }, { 322, 322, "ShpR" },
        { 323, 323, "Dist" }, { 327, 327, "Guit" }, { 330, 337, "Cmpr" },
        { 340, 340, "Expd" }, { 341, 342, "CmpX" }, { 343, 344, "Gate" },
        { 345, 345, "Cmpr" }, { 347, 348, "Cmpr" }, { 350, 354, "EQ  " },
        { 360, 368, "Filt" }, { 370, 371, "Enhc" }, { 372, 373, "Stim" },
        { 374, 375, "Expd" }, { 380, 380, "RMod" }, { 381, 382, "Pchr" },
        { 383, 383, "PchR" }, { 384, 384, "FPch" }, { 385, 386, "Freq" },
        { 387, 387, "PLFO" }, { 388, 389, "Mod " }, { 390, 390, "Kaos" },
        { 392, 396, "Snth" }, { 400, 402, "CDly" }, { 403, 403, "CDRv" },
        { 404, 404, "CRvb" }, { 405, 407, "CDly" }, { 408, 408, "CDRv" },
        { 409, 412, "PchC" }, { 420, 422, "CDly" }, { 423, 423, "CDRv" },
        { 425, 427, "CDly" }, { 428, 428, "CDRv" }, { 429, 430, "PchC" },
        { 450, 452, "FDly" }, { 453, 453, "FDRv" }, { 454, 454, "FRvb" },
        { 455, 457, "FDly" }, { 458, 458, "FDRv" }, { 459, 461, "PchF" },
        { 470, 472, "FDly" }, { 473, 473, "FDRv" }, { 475, 477, "FDly" },
        { 478, 478, "FDRv" }, { 479, 480, "PchF" }, { 498, 499, "Util" },
        { 500, 502, "TDst" }, { 580, 580, "TW7a" }, { 600, 600, "Reso" },
    };

    // `second` is -1 for codes with a single category.
    struct CodeCategories
    {
        const char* code;
        int first, second;
    };

    using namespace FxTypes;

    // A code missing here, such as "Util", "Snth" or "Gate", has no category, so chains containing
    // only such effects appear in no list.
    constexpr CodeCategories codeCategories[] {
        { "Rvrb", reverb, -1 },     { "CRvb", chorus, reverb },   { "CDRv", chorus, reverb },
        { "GRvb", reverb, -1 },     { "Dly ", delay, -1 },        { "DlyR", reverb, delay },
        { "Chor", chorus, -1 },     { "Flng", flanger, -1 },      { "FDly", delay, -1 },
        { "Phsr", phaser, -1 },     { "RMod", reverb, -1 },       { "PLFO", phaser, -1 },
        { "Lvrb", reverb, -1 },     { "Cmpr", compressor, -1 },   { "Dist", distortion, -1 },
        { "Trem", tremolo, -1 },    { "Pan ", panner, -1 },       { "TW7a", organ, -1 },
        { "TW7b", organ, -1 },      { "TW7 ", organ, -1 },        { "EQ  ", eq, -1 },
        { "Enhc", enhancer, -1 },   { "Filt", filter, -1 },       { "Freq", pitcher, -1 },
        { "GLvb", guitar, -1 },     { "Ster", panner, -1 },       { "CDly", chorus, delay },
        { "PchC", pitcher, chorus }, { "CmpX", compressor, -1 },  { "FRvb", flanger, reverb },
        { "Pchr", pitcher, chorus }, { "Guit", guitar, -1 },      { "DstC", distortion, chorus },
        { "RvCm", reverb, compressor }, { "Kaos", distortion, -1 }, { "PchF", flanger, -1 },
        { "FDRv", flanger, reverb }, { "FShp", flanger, -1 },
    };

    // Text matching none of these names makes categoryForButtonText fall back to eq.
    const char* const categoryNames[] {
        "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner", "Organ", "Delay", "Echo",
        "Distortion", "Compressor", "Enhancer", "Filter", "Drums", "Pitcher", "Guitar", "EQ",
    };

    constexpr int lastScannedIndex = 8119;
    constexpr int shortestChain = 21;
    constexpr int countDistance = 349;
    constexpr int countMinimumSpan = 50;
    constexpr int mostFx = 15;
}

const std::array<std::array<char, FxTypes::codeLength>, FxTypes::idCount>& fxTypeTable()
{
    // The lambda runs only on the first call; the language makes initialising a function-local
    // static thread-safe.
    static const auto table = []
    {
        std::array<std::array<char, codeLength>, idCount> codes;

        // Ids in no range keep all spaces.
        for (auto& code : codes)
            code.fill (' ');

        for (const auto& range : listedCodes)
            for (int id = range.first; id <= range.last; ++id)
                std::copy (range.code, range.code + codeLength, codes[(size_t) id].begin());

        return codes;
    }();

    return table;
}

namespace FxTypes
{
    juce::String categoryName (int category)
    {
        // A category outside the list gives an empty string.
        return juce::isPositiveAndBelow (category, (int) categoryCount) ? juce::String (categoryNames[category])
                                                                        : juce::String();
    }

    int categoryForButtonText (const juce::String& text)
    {
        for (int category = 0; category < categoryCount; ++category)
            if (text == categoryNames[category])
                return category;

        return eq;
    }

    juce::String codeFor (int fxId)
    {
        // An out-of-range id gives the same blanks as an unlisted id, so callers cannot tell the
        // two apart.
        if (! juce::isPositiveAndBelow (fxId, idCount))
            return juce::String::repeatedString (" ", codeLength);

        const auto& code = fxTypeTable()[(size_t) fxId];
        // The length is passed explicitly because the inner arrays hold no terminator.
        return juce::String (code.data(), (size_t) codeLength);
    }

    std::array<int, 2> categoriesOfCode (const juce::String& code)
    {
        // Matching is exact, including trailing spaces: "Dly " matches but "Dly" does not.
        for (const auto& entry : codeCategories)
            if (code == entry.code)
                return { entry.first, entry.second };

        return { -1, -1 };
    }

    void buildCategoryLists (ObjFXChainClass& holder)
    {
        // Each code's categories, looked up once per id rather than per FX.
        static const auto categoriesById = []
        {
            std::array<std::array<int, 2>, idCount> byId;

            for (int id = 0; id < idCount; ++id)
                byId[(size_t) id] = categoriesOfCode (codeFor (id));

            return byId;
        }();

        // clearQuick empties each list while keeping its storage, so rebuilding does not
        // reallocate.
        for (auto& list : holder.categoryLists)
            list.clearQuick();

        const auto& bank = holder.bank;
        // Indices 0 to the smaller of 8119 and the bank's capacity are scanned, both ends
        // included.
        const int lastIndex = juce::jmin (lastScannedIndex, bank.capacity);

        for (int index = 0; index <= lastIndex; ++index)
        {
            // Records shorter than 21 are skipped before any marker search.
            if (bank.getRecordLength (index) < shortestChain)
                continue;

            const int marker = holder.findRecordMarker (index);

            if (marker < 0)
                continue;

            // A count of zero or of more than 15 skips the record.
            const int count = bank.readRecordByte (index, marker + countDistance, countMinimumSpan);

            if (count == 0 || count > mostFx)
                continue;

            // The loop below reads entryIds and entryCount after this call.
            holder.scanChainRecord (index);

            for (int entry = 0; entry < holder.entryCount; ++entry)
            {
                // Indices rise through the scan, so a category repeated within one chain can only
                // match the list's last entry.
                const int fxId = holder.entryIds[entry];

                // Ids outside the table have no code, and so no category.
                if (! juce::isPositiveAndBelow (fxId, idCount))
                    continue;

                // A chain with several effects of one category is listed there once.
                for (int category : categoriesById[(size_t) fxId])
                    if (category >= 0 && holder.categoryLists[category].getLast() != index)
                        holder.categoryLists[category].add (index);
            }
        }
    }
}
