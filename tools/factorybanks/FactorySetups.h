#pragma once

#include "FactoryBankPlan.h"
#include "ZoneWriter.h"

#include <vector>

namespace factorybanks
{
    // A factory setup: its name says how its zones share the keyboard.
    struct SetupDraft
    {
        int id = 0;
        juce::String name;
        std::vector<ZoneChoice> zones;
        juce::String description; // for the setup information bank, '@' between lines
    };

    // Every factory setup, in id order.
    std::vector<SetupDraft> draftSetups();

    juce::MemoryBlock buildSetupBank (const FactoryBankPlan& plan);

    // The setup information bank: the description of setup id at id.
    juce::MemoryBlock buildSetupInfoBank (const FactoryBankPlan& plan);
}
