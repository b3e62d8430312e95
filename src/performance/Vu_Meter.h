#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The note meter of a mixer strip: a 5 x 109 bar lit from the bottom by the
// last strong note's velocity, falling every 60 ms until it is dark.
class Vu_Meter : public juce::Component,
                 public juce::Timer
{
public:
    Vu_Meter();
    ~Vu_Meter() override;

    // A note-on of the strip's channel: only a velocity at least the current
    // level lights the meter, so a weaker note never lowers it; the fall
    // starts over.
    void noteOn (int velocity);

    int getLevel() const noexcept      { return level; }
    bool isFalling() const noexcept    { return isTimerRunning(); }

    // Rows 0-106 of the lit image left dark for a level (the top part).
    static int unlitHeight (int level) noexcept  { return (int) (107.0 - 0.8359375 * level); }

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    static constexpr int fallMilliseconds = 60;

private:
    int level = 0;
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
