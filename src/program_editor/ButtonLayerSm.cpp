/*
 * Shows one layer of a stored program record as a small read-only row. loadFromRecord finds the
 * layer inside the record by its index and sets the four controls' values. It copies the layer's
 * bytes so that ButtonLayerClass::layerNameOf can derive the name. Painting reuses
 * ButtonLayerClass::paintKeyRange. A press, and each edit queued by the level control, is reported
 * as a change message.
 */
#include "program_editor/ButtonLayerSm.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/ButtonLayerClass.h"
#include "program_editor/ControlSpec.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/TesCont.h"

namespace
{
    // Shown values only: no control carries an address.
    const ControlSpec controlTable[] = {
        { "Key Map 1", 0, 0, 0, 0, 0, 0, 0, 0, 5120, 0, 2700, { -1000, 0, 150, 20 }, 53 },
        { "", 76, 0, 0, 0, 0, 0, 0, -96, 24, -96, 784, { 186, 6, 50, 20 }, 0 },
        { "Key Zone Low", 106, 0, 0, 0, 0, 0, 0, 0, 127, 0, 777, { -1100, 6, 40, 20 }, 50 },
        { "Key Zone High", 107, 0, 0, 0, 0, 0, 0, 1, 127, 1, 777, { -1200, 6, 40, 20 }, 50 },
    };

    // Layer k starts at byte 249 + 318 × k of the record, so layer 2 starts at 885.
    constexpr int firstLayer = 249, layerSize = 318;

    const juce::Rectangle<int> nameArea { 26, 6, 150, 20 };
    const juce::Rectangle<int> keyStripArea { 242, 10, 301, 14 };
}

ButtonLayerSm::ButtonLayerSm (MidiCntrState* modelToUse, int index)
    : layerIndex (index), model (modelToUse)
{
    keyStrip = getEmbeddedImage ("layer_keys_strip.png");
    nameField = getEmbeddedImage ("lcd_small.png");

    addControls (*this, *model, controlTable, controls);

    // Only the level control is listened to. The other three sit far off the left edge and are
    // kept for their values and text.
    controls[level]->addChangeListener (this);
}

ButtonLayerSm::~ButtonLayerSm()
{
    controls[level]->removeChangeListener (this);
}

void ButtonLayerSm::loadFromRecord (const juce::MemoryBlock& record)
{
    const auto layer = firstLayer + layerSize * layerIndex;
    // Unlike in ButtonLayerClass, the key map value here is read unsigned.
    const int values[] { RawBytes::u16 (record, layer + 142), RawBytes::s8 (record, layer + 208),
                         RawBytes::s8 (record, layer + 2), RawBytes::s8 (record, layer + 3) };

    for (int p = 0; p < controls.size(); ++p)
        controls[p]->setValue (values[p]);

    juce::MemoryBlock layerBytes;

    // The layer's bytes are copied only when the record holds the layer's start, and are cut at
    // the record's end. This makes the name offsets relative to the layer.
    if (RawBytes::holds (record, layer))
        layerBytes.append (static_cast<const char*> (record.getData()) + layer,
                           (size_t) juce::jmin ((juce::int64) layerSize, (juce::int64) record.getSize() - layer));

    layerName = ButtonLayerClass::layerNameOf (layerBytes, controls[keyMap1]->getValueText());
    // Repaints are clipped to the row's bounds.
    repaint (nameArea.getIntersection (getLocalBounds()));
    repaint (keyStripArea.getIntersection (getLocalBounds()));
}

void ButtonLayerSm::mouseDown (const juce::MouseEvent&)
{
    // No data goes with the message, so a listener tells rows apart by the sender.
    sendChangeMessage();
}

void ButtonLayerSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* levelControl = controls[level];

    if (source != levelControl)
        return;

    const auto queued = levelControl->events.size();
    levelControl->events.clearQuick();

    // One change message is sent per queued level event, after the queue is emptied. JUCE merges
    // pending change messages, so listeners may see a single callback.
    for (int i = 0; i < queued; ++i)
        sendChangeMessage();
}

void ButtonLayerSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff070e12));

    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, width, height, 1);
    g.drawVerticalLine (0, 1.0f, 32.0f);
    g.drawVerticalLine (1, 0.0f, 32.0f);

    g.drawImage (nameField, nameArea.getX(), nameArea.getY(), nameArea.getWidth(), nameArea.getHeight(), 0, 0, 160, 38);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText (layerName, 32, 6, 150, 20, juce::Justification::centredLeft, true);

    ButtonLayerClass::paintKeyRange (g, keyStrip, keyStripArea, controls[keyZoneLow]->getValue(),
                                     controls[keyZoneHigh]->getValue());

    g.setColour (juce::Colour (0xffdddddd));
    // The row number is shown from 1, with a trailing dot.
    g.drawText (juce::String (layerIndex + 1) + ".", 8, 6, 100, 20, juce::Justification::centredLeft, false);
}
