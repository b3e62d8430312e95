#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace factorybanks
{
    // What a factory bank holds: its exact size and the ids of its records
    // that carry an object.
    struct FactoryBankPlan
    {
        int typeCode = 0;
        int size = 0;
        std::vector<int> filledIds;
        int lastTaggedId = 0; // every id from 1 to here has a record, empty or not
    };

    FactoryBankPlan getFactoryBankPlan (int typeCode);

    // The bytes left for record bodies once the tags of every tagged id and
    // the bank's own two tags are counted.
    int bodyBudget (const FactoryBankPlan& plan, int tagBytesPerRecord);

    // Spreads total over records that need at least the given sizes: every
    // record gets its own size plus an even share of what is left over.
    std::vector<int> spreadBudget (int total, const std::vector<int>& minimumSizes);

    // Writes the record of the index-th filled id at the size given, or at
    // its natural size when the size is 0.
    using RecordWriter = std::function<juce::MemoryBlock (size_t index, int size)>;

    // The bank text of a plan: every filled id's record, the natural sizes
    // grown evenly to fill the plan's size exactly, every other tagged id an
    // empty record.
    juce::MemoryBlock buildBankOfRecords (const FactoryBankPlan& plan, const RecordWriter& writeRecord);

    // "Word 007": the generic names of the factory objects.
    juce::String numberedName (const juce::String& word, int number);

    // The record counts of the kinds that other kinds refer to.
    constexpr int fxChainCount = 1024;
    constexpr int keyMapCount = 128;
    constexpr int songCount = 64;
    constexpr int shiftPatternCount = 20;
    constexpr int velocityPatternCount = 24;
    constexpr int setupInfoCount = 48;
    constexpr int arpeggiatorCount = 64;
    constexpr int intonationCount = 18;
}
