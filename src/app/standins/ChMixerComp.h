#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

class ZephynAudioProcessor;

// Stand-in for the 16-channel mixer until the performance panels land: the
// meters' levels, the rows it was last shown, and its event queue.
class ChMixerComp : public juce::Component,
                    public juce::ChangeBroadcaster
{
public:
    explicit ChMixerComp (ZephynAudioProcessor* owner) : processor (owner)
    {
        meterLevels.insertMultiple (0, 0, 16);
    }

    void setBoundsAndLayout (int x, int y, int w, int h)   { setBounds (x, y, w, h); }
    void showParameter (int row, int value)                { shownRows[row] = value; shownLog.push_back ({ row, value }); }

    // Raises a channel's meter; a meter only rises here, its own timer lets it fall.
    void raiseMeter (int channel, int level)
    {
        if (juce::isPositiveAndBelow (channel, 16) && meterLevels[channel] <= level)
            meterLevels.set (channel, level);
    }

    ZephynAudioProcessor* processor;
    juce::Array<int> meterLevels;
    std::map<int, int> shownRows;
    std::vector<std::pair<int, int>> shownLog;
    juce::Array<EventCode> events;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
};
