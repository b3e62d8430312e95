/*
 * Builds and runs the control page: one fader, knob and switch per column, a button and a cell per
 * channel. Control index k counts faders first, then knobs, then switches. Each control is bound
 * to a parameter row of the selected channel. A control event updates the display and goes to the
 * processor. A value arriving by row is shown on the matching bound control and in that channel's
 * cell. A button click or a cell's change message selects a channel, which rebinds the controls
 * and shows stored values.
 */
#include "performance/kontrols.h"

#include "app/ZephynAudioProcessor.h"
#include "params/ParameterValueText.h"
#include "performance/ChannelCntrClass.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"

namespace
{
    constexpr int faderType = 4, knobType = 3, switchType = 13;
    constexpr int capStyles[] = { 2, 2, 1, 1, 0, 1, 0, 0, 1 };
    constexpr int buttonStyle = 20;
    constexpr int buttonsLeft = 694, buttonsTop = 60;
    constexpr int columnPitch = 66;

    const char* const knobLabels[] = { "BASS", "MID GAIN", "MID FREQ", "TREBLE", "MOTION", "FX 1", "FX 2", "DELAY", "REVERB" };
    const char* const faderLabels[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };
    const char* const switchLabels[] = { "EQ", "PRESENCE", "IMPACT", "FREEZE", "MOTION", "FX 1", "FX 2", "DELAY", "REVERB" };
    const char* const switchSecondLabels[] = { "BRAKE", "ON/OFF", "CHOR/VIB", "DEPTH", "ON/OFF", "LOUD/SOFT", "DECAY F/S", "PITCH H/L", "KEY CLICK" };

    // An event carries its type above bit 48, the parameter row in bits 32-47, the channel in bits
    // 16-19 and a signed 16-bit value in the low bits.
    int eventType (EventCode e) noexcept     { return (int) (e >> 48); }
    int eventAux (EventCode e) noexcept      { return (int) ((e >> 32) & 0xffff); }
    int eventChannel (EventCode e) noexcept  { return (int) ((e >> 16) & 0xf); }
    int eventValue (EventCode e) noexcept    { return (int) (juce::int16) (e & 0xffff); }

    juce::Point<int> buttonHome (int channel) noexcept
    {
        // Four buttons per row, 60 apart across and 50 apart down: channel 5 sits at (60, 50)
        // before the offsets added in layOut.
        return { 60 * (channel % 4), 50 * (channel / 4) };
    }

    void drawCentred (juce::Graphics& g, const juce::String& text, juce::Font font, juce::Colour colour,
                      juce::Rectangle<int> box, bool ellipsis = false)
    {
        g.setColour (colour);
        g.setFont (font);
        g.drawText (text, box, juce::Justification::centred, ellipsis);
    }

    void drawPiece (juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h, int sourceW, int sourceH)
    {
        g.drawImage (image, x, y, w, h, 0, 0, sourceW, sourceH);
    }
}

kontrols::kontrols (ZephynAudioProcessor* owner)
    : processor (owner)
{
    const auto& images = processor->model.orbResor;

    for (int k = 0; k < columns; ++k)
    {
        // Added hidden and shown only after every control has been set up and the background
        // rendered.
        addChildComponent (faders.add (new OrbCont (images)));
        addChildComponent (switches.add (new OrbCont (images)));
        addChildComponent (knobs.add (new OrbCont (images)));
    }

    for (int k = 0; k < controlCount; ++k)
    {
        const auto r = designBounds (k);
        const int type = k < columns ? faderType : (k < 2 * columns ? knobType : switchType);
        // The column is passed as the control's index, and every control has the range 0-127.
        getControl (k)->setup (k % columns, {}, r.getX(), r.getY(), r.getWidth(), r.getHeight(), 0, 127, type);
    }

    for (int k = 0; k < columns; ++k)
        switches[k]->caption = juce::String (k + 1);

    // Must come after setup and before captureBackground, since the faders take their backgrounds
    // from this image.
    background = renderBackground();

    for (auto* fader : faders)
        fader->captureBackground (background);

    for (int k = 0; k < controlCount; ++k)
    {
        getControl (k)->setVisible (true);
        getControl (k)->addListener (this);
    }

    const auto& table = processor->model.parameterTable;

    for (int k = 0; k < controlCount; ++k)
    {
        auto* control = getControl (k);
        // Until a channel is chosen, every control is bound to channel 0's rows.
        control->parameterNumber = rowOf (k, 0);
        control->channel = 0;
        control->number = table.group[control->parameterNumber];
    }

    for (int k = 0; k < columns; ++k)
        faders[k]->capIndex = capStyles[k];

    for (int c = 0; c < channelCount; ++c)
    {
        auto* button = channelButtons.add (new OrbBut (juce::String (c + 1), 0, buttonStyle, false, 20, 12.0f));
        addAndMakeVisible (button);
        button->textColour = juce::Colours::white;
        button->addListener (this);
        const auto home = buttonHome (c);
        button->setArea (home.x, home.y, 50, 36);
    }

    for (int c = 0; c < channelCount; ++c)
    {
        auto* cell = cells.add (new ChannelCntrClass (processor, c));
        addAndMakeVisible (cell);
        cell->addChangeListener (this);
    }
}

kontrols::~kontrols()
{
    // The owned arrays delete their components first, which takes them out of the child list, so
    // deleteAllChildren only meets other children.
    while (! cells.isEmpty())
        cells.removeLast();

    while (! channelButtons.isEmpty())
        channelButtons.removeLast();

    for (auto* list : { &faders, &knobs, &switches })
        while (! list->isEmpty())
            list->removeLast();

    deleteAllChildren();
}

juce::Rectangle<int> kontrols::designBounds (int k) noexcept
{
    const int column = k % columns;

    // Design coordinates before the origin offset and the control's scale: fader column 2 is at
    // (202, 104), 40 x 162.
    if (k < columns)
        return { 70 + columnPitch * column, 104, 40, 162 };

    if (k < 2 * columns)
        return { 56 + columnPitch * column, 30, 62, 56 };

    return { 68 + columnPitch * column, 282, 40, 30 };
}

int kontrols::cellSlot (int k) noexcept
{
    if (k < columns)
        return k;

    // Faders keep their index in the cell; knobs count from firstKnobSlot and switches from
    // firstSwitchSlot.
    return k < 2 * columns ? ChannelCntrClass::firstKnobSlot + k - columns
                           : ChannelCntrClass::firstSwitchSlot + k - 2 * columns;
}

OrbCont* kontrols::getControl (int k) const noexcept
{
    if (k < columns)
        return faders[k];

    return k < 2 * columns ? knobs[k - columns] : switches[k - 2 * columns];
}

int kontrols::rowOf (int k, int channel) const
{
    // Each channel's rows lie 128 apart: a control whose channel-0 row is 300 uses row 684 on
    // channel 3.
    return processor->model.controlParameterRows[k] + 128 * channel;
}

void kontrols::setControl (OrbCont* control, int value, const juce::String& text)
{
    control->setValueAndText (value, text);
}

//==============================================================================
void kontrols::selectChannel (int channel)
{
    // OwnedArray's index gives null out of range, so the check also covers an unset selection.
    if (auto* previous = channelButtons[selectedChannel]; previous != nullptr && previous->ledOn)
        previous->setLed (false);

    selectedChannel = channel;

    if (auto* button = channelButtons[channel]; button != nullptr && ! button->ledOn)
        button->setLed (true);

    const auto& table = processor->model.parameterTable;

    for (int k = 0; k < controlCount; ++k)
    {
        auto* control = getControl (k);
        control->parameterNumber = rowOf (k, channel);
        control->channel = channel;
        control->number = table.group[control->parameterNumber];
    }

    // Shows the stored raw number as text; showValue instead formats it by the row's display kind.
    auto showStored = [this, &table] (OrbCont* control)
    {
        const int value = table.value[control->parameterNumber];
        setControl (control, value, juce::String (value));
    };

    for (auto* fader : faders)
        showStored (fader);

    for (int k = 0; k < columns; ++k)
    {
        showStored (knobs[k]);
        showStored (switches[k]);
    }
}

void kontrols::showValue (int row, int value)
{
    auto& model = processor->model;
    const auto& table = model.parameterTable;

    if (! table.channel.contains (row))
        return;

    const int channel = table.channel[row];

    // The row belongs to a hidden channel, so only that channel's cell is updated, at the slot of
    // the first control index whose row on that channel matches.
    if (channel != selectedChannel)
    {
        // Only the channel's cell shows it.
        for (int k = 0; k < controlCount; ++k)
        {
            if (rowOf (k, channel) == row)
            {
                if (auto* cell = cells[channel])
                    cell->setValue (cellSlot (k), value);

                return;
            }
        }

        return;
    }

    juce::String text;
    // Formatted once and used for every bound control on this row.
    formatParameterValue (text, model.store, table.displayKind[row], value);
    auto* cell = cells[channel];

    for (int k = 0; k < controlCount; ++k)
    {
        auto* control = getControl (k);

        if (control->parameterNumber == row)
        {
            setControl (control, value, text);
            cell->setValue (cellSlot (k), value);
        }
    }
}

void kontrols::showPitchBend (int channel, int value)
{
    if (auto* cell = cells[channel]; cell != nullptr && juce::isPositiveAndBelow (channel, channelCount))
        cell->setValue (ChannelCntrClass::pitchSlot, value);
}

void kontrols::showModWheel (int channel, int value)
{
    if (auto* cell = cells[channel]; cell != nullptr && juce::isPositiveAndBelow (channel, channelCount))
        cell->setValue (ChannelCntrClass::modulationSlot, value);
}

void kontrols::refreshAllValues()
{
    const auto& values = processor->model.parameterTable.value;

    // Updates every channel's cell and the bound controls of the selected channel.
    for (int c = 0; c < channelCount; ++c)
        for (int k = 0; k < controlCount; ++k)
            showValue (rowOf (k, c), values[rowOf (k, c)]);
}

//==============================================================================
void kontrols::controlChanged (OrbCont*, EventCode event)
{
    const int type = eventType (event);

    // Only event types 1 and 6 carry a parameter value; every other type is ignored.
    if (type != 1 && type != 6)
        return;

    const int row = eventAux (event);
    const int value = eventValue (event);

    // The display is updated only for the selected channel; the processor receives the value
    // either way.
    if (eventChannel (event) == selectedChannel)
        showValue (row, value);

    processor->setParameterValue (row, value);
}

void kontrols::buttonClicked (OrbBut* button, int)
{
    // indexOf gives -1 for a button not in the list, which selects nothing.
    const int channel = channelButtons.indexOf (button);

    if (channel >= 0)
        selectChannel (channel);
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A cell's position in the array is its channel.
    for (int channel = 0; channel < cells.size(); ++channel)
    {
        if (cells[channel] == source)
        {
            selectChannel (channel);
            return;
        }
    }
}

//==============================================================================
void kontrols::layOut (int x, int y, int w, int h)
{
    // Half the spare width centres the design; it goes negative when w is narrower than the
    // design.
    originX = (w - designWidth) / 2;
    originY = 4;

    for (int k = 0; k < controlCount; ++k)
    {
        auto* control = getControl (k);
        const auto r = designBounds (k).translated (originX, originY);
        const float s = control->scale;
        // The control's own scale multiplies the already offset design position as well as the
        // size.
        control->setBounds ((int) ((float) r.getX() * s), (int) ((float) r.getY() * s),
                            (int) ((float) r.getWidth() * s), (int) ((float) r.getHeight() * s));
    }

    for (int c = 0; c < channelCount; ++c)
    {
        const auto home = buttonHome (c);
        // Buttons are not scaled; they sit at design position 694, 60 plus their grid place and
        // the origin.
        channelButtons[c]->setArea (originX + home.x + buttonsLeft, originY + home.y + buttonsTop, 50, 36);
    }

    setBounds (x, y, w, h);

    for (int c = 0; c < channelCount; ++c)
    {
        // Four cells per row, each at half the page scale: channel 5 sits at (originX + 236,
        // originY + 450).
        cells[c]->scale = 0.5f * scale;
        cells[c]->setBounds (originX - 8 + 244 * (c % 4), originY + 368 + 82 * (c / 4), 240, 79);
    }
}

// The design was drawn once into the background; only the strips above the
// buttons, which follow the buttons, are drawn here.
void kontrols::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // Drawn at the same origin that layOut used for the controls, so the two line up.
    g.drawImageAt (background, originX, originY);
    paintButtonStrips (g);
}

void kontrols::paintContents (juce::Graphics& g, int x, int y)
{
    {
        // The saved state undoes setOrigin, so the button strips are drawn at the buttons' own
        // bounds.
        const juce::Graphics::ScopedSaveState saved (g);
        g.setOrigin (x, y);
        paintDesign (g);
    }

    paintButtonStrips (g);
}

juce::Image kontrols::renderBackground()
{
    // Transparent ARGB at design size, drawn once in the constructor.
    juce::Image image (juce::Image::ARGB, designWidth, designHeight, true);
    juce::Graphics g (image);
    paintDesign (g);
    return image;
}

void kontrols::paintDesign (juce::Graphics& g)
{
    auto& skin = processor->model.feelAndLook;
    skin.paintPanelBackground950 (g, 0, 0);

    paintFrameStrips (g);
    paintColumnPanels (g);
    drawCentred (g, "CONTROL", juce::Font ("Arial", 12.0f, juce::Font::bold), juce::Colours::white, { 42, 12, 620, 22 }, true);
    paintLabels (g);
    paintGroupTags (g);

    skin.paintPanelBackground256 (g, 680, 14);
    drawCentred (g, "CHANNEL", juce::Font ("Arial", 12.0f, juce::Font::bold), juce::Colours::white, { 680, 12, 256, 22 }, true);
}

void kontrols::paintFrameStrips (juce::Graphics& g)
{
    const auto& panel = processor->model.feelAndLook.getPanelTile();
    g.setColour (juce::Colours::black);

    // Five 100-pixel tiles from x 53 and a 96-pixel one at 553 cover the top edge up to 649, each
    // read from a source twice the size.
    for (int i = 0; i < 5; ++i)
        drawPiece (g, panel, 53 + 100 * i, 14, 100, 16, 200, 36);

    drawPiece (g, panel, 553, 14, 96, 16, 192, 36);

    for (int top : { 14, 114, 180 })
    {
        drawPiece (g, panel, 53, top, 3, 100, 6, 200);
        drawPiece (g, panel, 647, top, 3, 100, 6, 200);
    }

    // Dividers between the columns fall at 53 + 66 k.
    for (int k = 1; k <= 8; ++k)
        drawPiece (g, panel, 53 + columnPitch * k, 14, 3, 86, 6, 172);
}

void kontrols::paintColumnPanels (juce::Graphics& g)
{
    const auto& skin = processor->model.feelAndLook;
    g.setColour (juce::Colours::black);

    for (int k = 0; k < columns; ++k)
    {
        const int left = 56 + columnPitch * k;
        drawPiece (g, skin.getPanelTile(), left, 100, 63, 100, 126, 200);
        drawPiece (g, skin.getPanelTile(), left, 180, 63, 100, 126, 200);
        drawPiece (g, skin.getStripImage(), left, 266, 63, 14, 126, 28);
    }
}

void kontrols::paintLabels (juce::Graphics& g)
{
    // The scale at render time is baked into the background; a later change of scale does not
    // resize these labels.
    const juce::Font labelFont ("Arial", 11.0f * scale, juce::Font::plain);
    const juce::Font secondFont ("Arial", 10.0f * scale, juce::Font::plain);
    const juce::Colour grey (0xffdddddd), copper (0xffc3835b);

    for (int k = 0; k < columns; ++k)
    {
        const int left = 56 + columnPitch * k;
        drawCentred (g, knobLabels[k], labelFont, grey, { left, 86, 66, 12 });
        drawCentred (g, faderLabels[k], labelFont, juce::Colours::white, { left, 268, 66, 12 });
        drawCentred (g, switchLabels[k], labelFont, grey, { left, 314, 66, 12 });
        drawCentred (g, switchSecondLabels[k], secondFont, copper, { left, 327, 66, 12 });
    }

    g.setColour (copper);
    g.fillRect (123, 347, 186, 1);
    g.fillRect (339, 347, 230, 1);
}

void kontrols::paintGroupTags (juce::Graphics& g)
{
    const auto& strip = processor->model.feelAndLook.getStripImage();
    const juce::Font tagFont ("Arial", 10.0f * scale, juce::Font::plain);

    g.setColour (juce::Colours::black);
    drawPiece (g, strip, 103, 339, 50, 11, 100, 22);
    drawCentred (g, "CHOR/VIB", tagFont, juce::Colours::white, { 103, 339, 50, 12 });

    g.setColour (juce::Colours::black);
    drawPiece (g, strip, 319, 339, 36, 11, 72, 22);
    drawCentred (g, "PERC", tagFont, juce::Colours::white, { 319, 339, 36, 12 });
}

void kontrols::paintButtonStrips (juce::Graphics& g)
{
    const auto& texture = processor->model.feelAndLook.getTextureTile();
    g.setColour (juce::Colours::black);

    for (auto* button : channelButtons)
    {
        const auto area = button->getBounds();
        // A 14-pixel strip starting 10 pixels above each button's top, read from the texture at
        // twice the size.
        g.drawImage (texture, area.getX(), area.getY() - 10, area.getWidth(), 14, 0, 0, 2 * area.getWidth(), 28);
    }
}
