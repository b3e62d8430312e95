#pragma once

#include "FactoryBankPlan.h"

namespace factorybanks
{
    // The chains a new setup sends its two AUX busses to: a reverb and a delay.
    int getReverbChain();
    int getDelayChain();

    juce::MemoryBlock buildFxChainBank (const FactoryBankPlan& plan);
}
