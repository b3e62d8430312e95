#pragma once

#include "FactoryBankPlan.h"

namespace factorybanks
{
    // Arpeggiator presets, classic and step sequencer in turn.
    juce::MemoryBlock buildArpeggiatorBank (const FactoryBankPlan& plan);
}
