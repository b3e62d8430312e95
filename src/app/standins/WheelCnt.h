#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Stand-in for the keyboard panel's wheel until the performance panels land:
// only the fields the main component reads and writes, and its change message.
class WheelCnt : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    WheelCnt (int initialValue, bool springsBack)
        : value ((float) juce::jlimit (0, 127, initialValue)), springBack (springsBack)
    {
        position = (int) (value * scale);
    }

    float value = 0.0f;
    int position = 0;
    float scale = 1.0f;
    float minimum = 0.0f;
    float maximum = 127.0f;
    const bool springBack;
};
