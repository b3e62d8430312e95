#pragma once

#include "FactoryBankPlan.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace factorybanks
{
    // What the other banks need to know of a factory program.
    struct ProgramSummary
    {
        int id = 0;
        int category = 0;
        juce::String name;
    };

    // Every factory program, in id order, as the program bank holds them.
    const std::vector<ProgramSummary>& getFactoryPrograms();

    // The word that begins the names of a category's programs ("Piano").
    juce::String getProgramWord (int category);

    juce::MemoryBlock buildProgramBank (const FactoryBankPlan& plan);
}
