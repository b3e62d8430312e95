/*
 * Builds one layer row's five controls from a fixed table, loads them from a layer's raw bytes and
 * paints the row. The table follows the Position enum, so controls[p] is the control at position
 * p, and loadLayer's value array keeps the same order. Control change messages arrive in
 * changeListenerCallback. It keeps the shown key range in order and passes requests up through
 * ValueEntryEvents, with this row as the broadcaster. The static helpers for the layer name and
 * the keyboard strip are shared with ButtonLayerSm.
 */
#include "program_editor/ButtonLayerClass.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/ControlSpec.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/TesCont.h"

namespace
{
    constexpr int keyMaps = 355, layerValues = 367, layerObject = 2;

    // Rows are in Position order: key map 1, key map 2, level, key zone low, key zone high. Key
    // Map 2 sits 22 pixels below Key Map 1.
    const ControlSpec controlTable[] = {
        { "Key Map 1", 0, keyMaps, layerObject, 10, 0, 10, 0, 0, 8191, 0, 2700, { 246, 0, 150, 22 }, 53 },
        { "Key Map 2", 1, keyMaps, layerObject, 10, 0, 7, 0, 0, 8191, 0, 2700, { 246, 22, 150, 22 }, 53 },
        { "Level", 76, layerValues, layerObject, 11, 0, 1, 0, -96, 24, -96, 784, { 422, 16, 50, 24 }, 0 },
        { "Key Zone Low", 106, layerValues, layerObject, 1, 0, 3, 0, 0, 127, 0, 777, { 499, 16, 40, 24 }, 50 },
        { "Key Zone High", 107, layerValues, layerObject, 1, 0, 4, 0, 1, 127, 1, 777, { 850, 16, 40, 24 }, 50 },
    };

    // The name is 20 bytes long and starts at byte 290 of the layer.
    constexpr int nameStart = 290, nameLength = 20;
    // Key Map 2 is shown only when bit 0x20 of layer byte 7 is set.
    constexpr int keyMap2Flags = 7, keyMap2Bit = 0x20;

    const juce::Rectangle<int> nameArea { 66, 10, 170, 26 };
    const juce::Rectangle<int> keyStripArea { 544, 20, 301, 14 };
}

ButtonLayerClass::ButtonLayerClass (MidiCntrState* modelToUse, int index)
    : layerIndex (index), model (modelToUse)
{
    keyStrip = getEmbeddedImage ("layer_keys_strip.png");
    nameField = getEmbeddedImage ("lcd_small.png");

    addControls (*this, *model, controlTable, controls);

    for (auto* c : controls)
        c->addChangeListener (this);

    for (auto p : { keyMap1, keyMap2 })
        controls[p]->labelColour = juce::Colour (0xff000000);
}

ButtonLayerClass::~ButtonLayerClass()
{
    for (auto* c : controls)
        c->removeChangeListener (this);
}

juce::String ButtonLayerClass::layerNameOf (const juce::MemoryBlock& layer, const juce::String& keyMapText)
{
    juce::String name;

    for (int i = 0; i < nameLength; ++i)
    {
        const auto byte = RawBytes::u8 (layer, nameStart + i);

        // Only bytes 1-127 become characters. Zeros and bytes above 127 are skipped, so a name
        // padded with zeros comes out shorter.
        if (byte >= 1 && byte <= 127)
            name += juce::String::charToString ((juce::juce_wchar) byte);
    }

    // The placeholder text and an all-blank name both fall back to the key map's value text.
    if (name == "LayerNameHere0123456" || name == juce::String::repeatedString (" ", nameLength))
        return keyMapText;

    return name;
}

int ButtonLayerClass::keyStripX (int note) noexcept
{
    static constexpr int offsetInOctave[] { 0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24 };
    // The double modulo keeps the semitone index within 0-11, even for a negative note.
    const auto octave = note / 12, semitone = ((note % 12) + 12) % 12;
    // Each octave takes 28 pixels plus the key's offset within it: note 60 gives 28 × 5 + 0 = 140,
    // and note 64 gives 140 + 8 = 148.
    return 28 * octave + offsetInOctave[semitone];
}

void ButtonLayerClass::loadLayer (int channel, const juce::MemoryBlock& layer)
{
    // The values follow Position order: key map 1 is the 16-bit value at 142, key map 2 the one at
    // 138, level the signed byte at 208, and key zone low and high bytes 2 and 3.
    const int values[] { RawBytes::s16 (layer, 142), RawBytes::s16 (layer, 138), RawBytes::s8 (layer, 208),
                         RawBytes::s8 (layer, 2), RawBytes::s8 (layer, 3) };

    for (int p = 0; p < controls.size(); ++p)
    {
        // Every control gets the channel and this layer as addressB, so its later edits address
        // this layer on that channel.
        controls[p]->channel = (juce::uint8) channel;
        controls[p]->addressB = (juce::uint8) layerIndex;
        controls[p]->setValue (values[p]);
    }

    controls[keyMap2]->setVisible ((RawBytes::u8 (layer, keyMap2Flags) & keyMap2Bit) != 0);

    // The name is read after the controls are set, because its fallback uses Key Map 1's new text.
    layerName = layerNameOf (layer, controls[keyMap1]->getValueText());
    repaint (nameArea);
    repaint (keyStripArea);
}

void ButtonLayerClass::keepKeyRangeInOrder (int movedPosition)
{
    auto& low = *controls[keyZoneLow];
    auto& high = *controls[keyZoneHigh];

    // Only the screen follows: the instrument keeps its own order.
    if (movedPosition == keyZoneLow && low.getValue() >= high.getValue())
        high.setValue (low.getValue());
    else if (movedPosition == keyZoneHigh && high.getValue() <= low.getValue())
        low.setValue (high.getValue());

    // The repaint area is clipped to the row's size.
    repaint (keyStripArea.getX(), keyStripArea.getY(), juce::jmin (getWidth(), keyStripArea.getRight()) - keyStripArea.getX(),
             juce::jmin (getHeight(), keyStripArea.getBottom()) - keyStripArea.getY());
}

void ButtonLayerClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int p = 0; p < controls.size(); ++p)
    {
        if (source != controls[p])
            continue;

        auto& queue = controls[p]->events;

        // The key range is checked only for the two key zone controls, and only when
        // ValueEntryEvents::changedBeforeRequest holds for their queue.
        if ((p == keyZoneLow || p == keyZoneHigh) && ValueEntryEvents::changedBeforeRequest (queue))
            keepKeyRangeInOrder (p);

        // The control's queue and position, the row's own event list, requestingControl and this
        // row go to ValueEntryEvents::passRequestUp. Only the first matching control is handled;
        // other sources are ignored.
        ValueEntryEvents::passRequestUp (queue, p, events, requestingControl, *this);
        return;
    }
}

void ButtonLayerClass::paintKeyRange (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low,
                                      int high)
{
    // The 301 × 17 source strip is scaled into area.
    g.drawImage (strip, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, 301, 17);

    g.setColour (juce::Colour (0x66000000));
    // Shading covers the keys below low and those from high + 1 on. With low 36 and high 84, x 84
    // to 199 stays bright, since keyStripX(36) = 84 and keyStripX(85) = 196 + 3.
    g.fillRect (area.getX(), area.getY(), keyStripX (low), area.getHeight());
    g.fillRect (area.getX() + keyStripX (high + 1), area.getY(), area.getWidth(), area.getHeight());
}

void ButtonLayerClass::paintKeyStrip (juce::Graphics& g)
{
    paintKeyRange (g, keyStrip, keyStripArea, controls[keyZoneLow]->getValue(), controls[keyZoneHigh]->getValue());
}

void ButtonLayerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));

    const auto& shading = model->feelAndLook.getMixerImage (FeelAndLook::mixerShading);
    // The shading is drawn at 80% opacity, then opacity returns to full for the rest.
    g.setOpacity (0.8f);
    g.drawImage (shading, 0, 0, width, height, 0, 0, width, height);
    g.setOpacity (1.0f);

    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, width, height, 1);
    g.drawVerticalLine (0, 1.0f, 46.0f);
    g.drawVerticalLine (1, 0.0f, 46.0f);

    g.drawImage (nameField, nameArea.getX(), nameArea.getY(), nameArea.getWidth(), nameArea.getHeight(), 0, 0, 160, 38);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText (layerName, 72, 10, 170, 26, juce::Justification::centredLeft, true);

    paintKeyStrip (g);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("Layer " + juce::String (layerIndex + 1), 10, 6, 100, 12, juce::Justification::centredLeft, false);

    const auto& levelControl = *controls[level];
    g.setColour (levelControl.labelColour);
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    // The level label is centred over the level control, 13 pixels above its top.
    g.drawText (levelControl.label, levelControl.getBounds().getCentreX() - 100, levelControl.getY() - 13, 200, 12,
                juce::Justification::centred, false);
}
