#include "widgets/OrbResor.h"

#include "widgets/EmbeddedImages.h"

OrbResor::OrbResor()
    : fullWidthBar (getEmbeddedImage ("res_bar_1440x78.png")),
      slotA (getEmbeddedImage ("res_slot_a.png")),
      slotB (getEmbeddedImage ("res_slot_b.png")),
      scaleA (getEmbeddedImage ("res_scale_a.png")),
      scaleB (getEmbeddedImage ("res_scale_b.png")),
      valueBox (getEmbeddedImage ("res_box_200x22.png")),
      valueBoxEnd (getEmbeddedImage ("res_box_end.png")),
      labelBar (getEmbeddedImage ("res_label_113x17.png")),
      knobBackground (getEmbeddedImage ("res_grid_48x48.png")),
      knobSmall (getEmbeddedImage ("res_knob_small.png")),
      dot (getEmbeddedImage ("res_dot_8x4.png")),
      pageThumbnail (getEmbeddedImage ("res_page_thumb.png")),
      faderCaps (getEmbeddedImage ("res_fader_caps.png"))
{
}

OrbResor::~OrbResor() = default;

const juce::Image& OrbResor::getKnobLarge() const
{
    std::call_once (knobLargeOnce, [this] { knobLarge = getEmbeddedImage ("res_knob_large.png"); });
    return knobLarge;
}

juce::Array<juce::Image*> OrbResor::getAllImages()
{
    getKnobLarge();

    return { &fullWidthBar, &slotA, &slotB, &scaleA, &scaleB, &valueBox, &valueBoxEnd,
             &labelBar, &knobLarge, &knobBackground, &knobSmall, &dot, &pageThumbnail, &faderCaps };
}
