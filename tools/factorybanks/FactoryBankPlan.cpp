/*
 * Describes each factory bank by type code and turns a plan and a record writer into the bank's
 * tagged text. buildBankOfRecords calls the writer twice for each filled id: first for its natural
 * size, then for the size spreadBudget assigns. That way the bodies together use exactly the bytes
 * bodyBudget leaves after the tags.
 */
#include "FactoryBankPlan.h"

#include "BankTextWriter.h"

#include <numeric>

namespace factorybanks
{
    namespace
    {
        constexpr int fullBank = 8192;
        // Covers the bank tag and the end tag, 10 bytes each: 4 kind characters plus "*Bank>", or
        // "<" plus the kind and "*Bank".
        constexpr int bankTags = 20;
        constexpr int intonationLastId = 132;

        // Includes both ends, and is empty when first is above last.
        std::vector<int> idRange (int first, int last)
        {
            std::vector<int> ids;

            for (int id = first; id <= last; ++id)
                ids.push_back (id);

            return ids;
        }

        std::vector<int> withIds (std::vector<int> ids, int first, int last)
        {
            for (int id = first; id <= last; ++id)
                ids.push_back (id);

            return ids;
        }
    }

    FactoryBankPlan getFactoryBankPlan (int typeCode)
    {
        FactoryBankPlan plan;
        plan.typeCode = typeCode;
        plan.lastTaggedId = fullBank;

        switch (typeCode)
        {
            case 103: plan.size = 4508; plan.filledIds = idRange (1, intonationCount); plan.lastTaggedId = intonationLastId; break;
            case 112: plan.size = 5282864; plan.filledIds = idRange (1, songCount); break;
            case 133: plan.size = 755300; plan.filledIds = idRange (1, keyMapCount); break;
            case 138: plan.size = 7219419; plan.filledIds = idRange (1, 2047); break;
            case 149: plan.size = 6208; plan.filledIds = withIds (withIds (idRange (1, 28), 101, 189), 3200, 3201); plan.lastTaggedId = 0; break;
            case 155: plan.size = 10710991; plan.filledIds = withIds (idRange (1, 587), 2044, 2047); break;
            case 156: plan.size = 2384968; plan.filledIds = idRange (1, fxChainCount); break;
            case 160: plan.size = 231217; plan.filledIds = idRange (1, setupInfoCount); break;
            case 163: plan.size = 234936; plan.filledIds = idRange (1, shiftPatternCount); break;
            case 164: plan.size = 235300; plan.filledIds = idRange (1, velocityPatternCount); break;
            case 168: plan.size = 254328; plan.filledIds = idRange (1, arpeggiatorCount); break;
            // An unknown type code gives a plan with size 0 and no ids.
            default: return {};
        }

        return plan;
    }

    int bodyBudget (const FactoryBankPlan& plan, int tagBytesPerRecord)
    {
        // For type 103 this is 4508 - 20 - 132 times the tag bytes of one record.
        return plan.size - bankTags - plan.lastTaggedId * tagBytesPerRecord;
    }

    std::vector<int> spreadBudget (int total, const std::vector<int>& minimumSizes)
    {
        std::vector<int> sizes (minimumSizes);

        if (sizes.empty())
            return sizes;

        const auto needed = std::accumulate (sizes.begin(), sizes.end(), (juce::int64) 0);
        jassert (needed <= total);
        const auto spare = (juce::int64) total - needed;
        const auto count = (juce::int64) sizes.size();

        // The first spare % count records get one extra byte. For example, total 10 over minimums
        // {2, 3} leaves 5 spare: 2 for each record plus 1 for the first, giving {5, 5}.
        for (size_t i = 0; i < sizes.size(); ++i)
            sizes[i] += (int) (spare / count + ((juce::int64) i < spare % count ? 1 : 0));

        return sizes;
    }

    juce::MemoryBlock buildBankOfRecords (const FactoryBankPlan& plan, const RecordWriter& writeRecord)
    {
        std::vector<int> naturalSizes;

        for (size_t i = 0; i < plan.filledIds.size(); ++i)
            naturalSizes.push_back ((int) writeRecord (i, 0).getSize());

        BankTextWriter writer (plan.typeCode);
        const auto sizes = spreadBudget (bodyBudget (plan, writer.tagBytesPerRecord()), naturalSizes);
        int nextId = 1;

        for (size_t i = 0; i < plan.filledIds.size(); ++i)
        {
            const auto id = plan.filledIds[i];
            // Gives an empty record to each id between the previous filled id and this one.
            // filledIds must be in ascending order, or the range is empty and the gaps get no
            // tags.
            writer.addEmptyRecords (nextId, id - 1);
            writer.addRecord (id, writeRecord (i, sizes[i]));
            nextId = id + 1;
        }

        // Adds the trailing empty records up to lastTaggedId. When that is 0, as for type 149,
        // none follow the last filled id.
        writer.addEmptyRecords (nextId, plan.lastTaggedId);
        return writer.build();
    }

    juce::String numberedName (const juce::String& word, int number)
    {
        // ("Arpeggio", 7) gives "Arpeggio 007".
        return word + " " + juce::String (number).paddedLeft ('0', 3);
    }
}
