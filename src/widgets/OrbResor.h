#pragma once

#include "widgets/LazyImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The image set of the parameter controls, held by the model and shared by
// every control through it. Never shown. Each picture is decoded at its first
// use, from any thread.
class OrbResor : public juce::Component
{
public:
    OrbResor();
    ~OrbResor() override;

    LazyImage fullWidthBar { "res_bar_1440x78.png" };     // a dark full-width bar
    LazyImage slotA { "res_slot_a.png" };                 // a light vertical gradient strip
    LazyImage slotB { "res_slot_b.png" };                 // a second light vertical gradient strip
    LazyImage scaleA { "res_scale_a.png" };               // a dark vertical track
    LazyImage scaleB { "res_scale_b.png" };               // a second dark vertical track
    LazyImage valueBox { "res_box_200x22.png" };          // a dark value box
    LazyImage valueBoxEnd { "res_box_end.png" };          // the value box's end piece
    LazyImage labelBar { "res_label_113x17.png" };        // a light-blue gradient bar
    LazyImage knobLarge { "res_knob_large.png" };         // knob film strip, 66 frames (3 MB)
    LazyImage knobBackground { "res_grid_48x48.png" };    // the knob background
    LazyImage knobSmall { "res_knob_small.png" };         // small knob film strip, 66 frames
    LazyImage dot { "res_dot_8x4.png" };                  // a small dark mark
    LazyImage pageThumbnail { "res_page_thumb.png" };     // a thumbnail of a control page
    LazyImage faderCaps { "res_fader_caps.png" };         // fader caps in three colours, two rows

    const juce::Image& getKnobLarge() const   { return knobLarge; }

    // The fourteen images in their loading order, each decoded.
    juce::Array<const juce::Image*> getAllImages() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbResor)
};
