#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>

// The image set of the parameter controls, loaded once with the model and
// shared by every control through the model. Never shown.
class OrbResor : public juce::Component
{
public:
    OrbResor();
    ~OrbResor() override;

    juce::Image fullWidthBar;     // res_bar_1440x78.png: a dark full-width bar
    juce::Image slotA;            // res_slot_a.png: a light vertical gradient strip
    juce::Image slotB;            // res_slot_b.png: a second light vertical gradient strip
    juce::Image scaleA;           // res_scale_a.png: a dark vertical track
    juce::Image scaleB;           // res_scale_b.png: a second dark vertical track
    juce::Image valueBox;         // res_box_200x22.png: a dark value box
    juce::Image valueBoxEnd;      // res_box_end.png: the value box's end piece
    juce::Image labelBar;         // res_label_113x17.png: a light-blue gradient bar
    juce::Image knobBackground;   // res_grid_48x48.png: the knob background
    juce::Image knobSmall;        // res_knob_small.png: small knob film strip, 66 frames
    juce::Image dot;              // res_dot_8x4.png: a small dark mark
    juce::Image pageThumbnail;    // res_page_thumb.png: a thumbnail of a control page
    juce::Image faderCaps;        // res_fader_caps.png: fader caps in three colours, two rows

    // res_knob_large.png: knob film strip, 66 frames. Decoded at the first
    // call, from any thread (a call meanwhile waits for it): 3 MB that no
    // control on the first screen draws.
    const juce::Image& getKnobLarge() const;

    // The fourteen images in their loading order, the large knob decoded.
    juce::Array<juce::Image*> getAllImages();

private:
    mutable juce::Image knobLarge;
    mutable std::once_flag knobLargeOnce;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbResor)
};
