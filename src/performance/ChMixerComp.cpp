/*
 * Builds the channel mixer page: a header of per-channel program slots above stripCount strips,
 * each with its controls, a level meter and a category slot. The page's background is painted
 * once, on a worker thread, into one image. Each strip shows a pixel-sharing slice of that image,
 * and paint, showing and getBackground block until the worker ends. Control changes return through
 * controlChanged, which redraws the value text via showParameter and forwards the value to the
 * processor. FX-chain controls and header slots append events to requests and announce them with a
 * change message.
 */
#include "performance/ChMixerComp.h"

#include "app/ZephynAudioProcessor.h"
#include "model/ProgramCategoryNames.h"
#include "params/ParameterValueText.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "performance/Vu_Meter.h"
#include "widgets/OrbCont.h"

#include <atomic>
#include <utility>

namespace
{
    constexpr int pageWidth = 944, pageHeight = 682;

    // Set by drawNextBackgroundLater, taken by the next mixer built.
    std::atomic<bool> drawBackgroundLater { false };
    constexpr int backgroundWidth = 984;
    // Strips sit 61 px apart, leaving 3 px between 58-px strips. They start at y 88, directly
    // under the 88-px header.
    constexpr int stripWidth = 58, stripHeight = 570, stripPitch = 61, stripTop = 88;
    constexpr int headerHeight = 88;
    // showParameter sends rows numbered 11 to showChannelProgram instead of to a control.
    constexpr int programControl = 11;
    // showParameter ignores rows whose control number is above this.
    constexpr int highestBoundControl = 14;
    constexpr int reportingControls = 14;   // controls 0-13 report to the page

    struct StripControl
    {
        const char* label;
        int x, y, w, h, minimum, maximum, displayType;
    };

    // Control p shows channel parameter p; 11-13 lie outside the strip, unseen.
    constexpr StripControl stripControls[] =
    {
        { "Insert",   2,   2, 54,  26,   1, 2048, 202 },
        { "",        12,  40, 34,  14,   0,    1, 203 },
        { "",        36,  64, 14,  12,   0,    1, 101 },
        { "Aux 1",    2,  82, 54,  26,   1, 2048, 202 },
        { "",         2, 110, 54,  60,   0,  100,   3 },
        { "",        12, 170, 34,  11,   0,    1, 203 },
        { "Aux 2",    2, 190, 54,  26,   1, 2048, 202 },
        { "",         2, 218, 54,  60,   0,  120,   3 },
        { "",        12, 278, 34,  14,   0,    1, 203 },
        { "Pan",      2, 294, 54,  76, -64,   64,   3 },
        { "",        14, 388, 42, 164, -96,   24,   4 },
        { "",      -100, -100, 10,  10,   0, 2560,   0 },
        { "",      -100, 348, 30,  14,   0,    1,   1 },
        { "",      -100, 368, 30,  14,   0,    1,   1 },
    };

    // Every control is set up once, with 11 set up after 12 and 13.
    constexpr int setupOrder[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 11 };
    // These controls show PRG, PRE or POST instead of a number.
    constexpr int outputSwitches[] = { 1, 5, 8 };

    // An event packs its type from bit 48 up, an auxiliary number in bits 32-47, the channel in
    // bits 16-19 and a signed 16-bit value at the bottom.
    int eventType (EventCode e) noexcept     { return (int) (e >> 48); }
    int eventAux (EventCode e) noexcept      { return (int) ((e >> 32) & 0xffff); }
    int eventChannel (EventCode e) noexcept  { return (int) ((e >> 16) & 0xf); }
    // The cast makes 0xffff read -1.
    int eventValue (EventCode e) noexcept    { return (int) (juce::int16) (e & 0xffff); }
    // Example: aux 3 on channel 2 is row 3 + 2 × 16 = 35.
    int eventRow (EventCode e) noexcept      { return eventAux (e) + eventChannel (e) * 16; }

    // These are the Insert, Aux 1 and Aux 2 selectors of stripControls.
    bool isFxChainSlot (int control) noexcept { return control == 0 || control == 3 || control == 6; }

    // The face every strip shares, drawn once.
    juce::Image renderStripFace()
    {
        // The image starts cleared, so only the outlines and labels cover the background beneath.
        juce::Image face (juce::Image::ARGB, stripWidth, stripHeight, true);
        juce::Graphics g (face);

        g.setColour (juce::Colour (0xff5b5b5b));
        g.drawRoundedRectangle (0.0f, 0.0f, (float) stripWidth, (float) stripHeight, 4.0f, 1.0f);

        for (auto box : { juce::Rectangle<int> (0, 0, 58, 56), { 0, 78, 58, 108 }, { 0, 185, 58, 108 }, { 0, 292, 58, 83 } })
            g.drawRect (box, 1);

        g.setColour (juce::Colour (0xffbbbbbb));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        // This box reaches 2 px into the insert output switch below it (y 40),
        // which is drawn over the face and so hides the descender of its "p".
        g.drawText ("Output", 12, 26, 34, 16, juce::Justification::centred, false);
        g.drawText ("Alloc.", 2, 61, 34, 16, juce::Justification::centred, false);
        return face;
    }

    // The frame, the textured bands and the shading of the page, at full opacity.
    void paintFrame (juce::Graphics& g, const FeelAndLook& skin)
    {
        using Skin = FeelAndLook;
        auto stretch = [&g] (const juce::Image& image, int x, int y, int w, int h)
        {
            g.drawImage (image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
        };

        g.setColour (juce::Colours::black);
        stretch (skin.getMixerImage (Skin::mixerEdgeTop), 0, 0, backgroundWidth, 7);
        stretch (skin.getMixerImage (Skin::mixerEdgeBottom), 0, 675, backgroundWidth, 7);
        stretch (skin.getMixerImage (Skin::mixerEdgeLeft), 0, 0, 7, pageHeight);
        stretch (skin.getMixerImage (Skin::mixerEdgeRight), 977, 0, 7, pageHeight);

        const int c = skin.getMixerImage (Skin::mixerCornerTopLeft).getWidth();
        g.drawImageAt (skin.getMixerImage (Skin::mixerCornerTopLeft), 0, 0);
        g.drawImageAt (skin.getMixerImage (Skin::mixerCornerTopRight), backgroundWidth - c, 0);
        g.drawImageAt (skin.getMixerImage (Skin::mixerCornerBottomLeft), 0, pageHeight - c);
        g.drawImageAt (skin.getMixerImage (Skin::mixerCornerBottomRight), backgroundWidth - c, pageHeight - c);

        const auto& texture = skin.getMixerImage (Skin::mixerTexture);

        // Five bands of 114 px from y 5 reach y 575. The shorter last band starts there and ends
        // at 677.
        for (int y : { 5, 119, 233, 347, 461 })
            g.drawImage (texture, 5, y, 974, 114, 0, 0, 974, 114);

        g.drawImage (texture, 5, 575, 974, 102, 0, 0, 974, 102);

        // The overlay is a soft, faint gradient: nearest-pixel stretching looks
        // the same and costs a third of smoothing it, at every start-up.
        g.setColour (juce::Colour (0x44000000));
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        stretch (skin.getMixerImage (Skin::mixerShading), 0, 0, backgroundWidth, pageHeight);
    }
}

ChMixerComp::ChMixerComp (ZephynAudioProcessor* owner)
    : processor (owner),
      background (juce::Image::ARGB, backgroundWidth, pageHeight, true)
{
    // The page is built hidden at start-up: its background, with the images
    // it is made of, is drawn on a worker, so that neither start-up nor the
    // first show holds the message thread for it. The strips' faces are
    // slices of the same pixels; nothing draws them before the worker ends
    // (paint, showing and getBackground wait for it).
    stripFace = renderStripFace();
    createHeader();

    for (int channel = 0; channel < stripCount; ++channel)
        createStrip (channel, background.getClippedImage ({ stripPitch * channel, stripTop, stripWidth, stripHeight }));

    bindControls();
    setSize (pageWidth, pageHeight);

    // exchange clears the flag as it reads it, so a set flag defers drawing for this one mixer
    // only. For that mixer, its first paint, show or getBackground starts the drawing instead.
    if (! drawBackgroundLater.exchange (false))
        startDrawingBackground();
}

ChMixerComp::~ChMixerComp()
{
    // The worker draws into background through this, so it must finish before any member is
    // destroyed.
    if (backgroundDrawing.valid())
        backgroundDrawing.get();

    while (! strips.isEmpty())
        strips.removeLast();

    deleteAllChildren();
}

void ChMixerComp::paint (juce::Graphics&)
{
    waitForBackground();
}

void ChMixerComp::visibilityChanged()
{
    if (isVisible())
        waitForBackground();
}

const juce::Image& ChMixerComp::getBackground()
{
    waitForBackground();
    return background;
}

void ChMixerComp::drawNextBackgroundLater (bool later)
{
    drawBackgroundLater = later;
}

void ChMixerComp::startDrawingBackground()
{
    // The worker starts at most once per mixer, whichever of the constructor or waitForBackground
    // gets here first.
    if (std::exchange (backgroundStarted, true))
        return;

    backgroundDrawing = std::async (std::launch::async, [this] { renderBackground(); });
}

void ChMixerComp::waitForBackground()
{
    startDrawingBackground();

    // get consumes the future. After the first wait, valid is false and later waits return at
    // once.
    if (backgroundDrawing.valid())
        backgroundDrawing.get();
}

// The whole look of the page in one image; each strip shows its own slice of
// it, so nothing here is drawn again. Runs on a worker: it draws images and
// gradients only (the strip face, with its text, is drawn by the caller) and
// loads the skin's mixer images first. It decodes the large knob that the
// strips draw as well, so that their first paint finds it.
void ChMixerComp::renderBackground()
{
    // This is called only for its effect: the decoded knob stays in the image store.
    processor->model.orbResor.getKnobLarge();
    auto& skin = processor->model.feelAndLook;
    skin.loadMixerImages();
    juce::Graphics g (background);

    paintFrame (g, skin);

    g.setColour (juce::Colours::black);

    // The faces land exactly on the slices the constructor gave each strip, at stripPitch × i,
    // stripTop.
    for (int i = 0; i < stripCount; ++i)
        g.drawImageAt (stripFace, stripPitch * i, stripTop);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f,
                                             juce::Colour (0x68030403), 1168.0f, 616.0f, false));
    g.fillRect (0, 0, 976, 626);
}

void ChMixerComp::createHeader()
{
    header = new MixButt (processor);

    for (int channel = 0; channel < stripCount; ++channel)
    {
        auto* slot = header->slots.add (new NameSlot (NameSlot::programSlot, channel));
        // Slots line up over the strips below them, at the same 61-px pitch.
        slot->setBounds (stripPitch * channel, 18, 58, 70);
        header->addAndMakeVisible (slot);
    }

    header->setSize (pageWidth, headerHeight);
    addAndMakeVisible (header);
}

void ChMixerComp::createStrip (int channel, const juce::Image& backgroundSlice)
{
    auto* strip = new Mixer_Channel (processor);
    strip->face = backgroundSlice;
    strip->channel = (juce::uint8) channel;
    strip->setOpaque (true);

    strip->meter = new Vu_Meter();
    strip->meter->setBounds (8, 406, 5, 109);
    strip->addAndMakeVisible (strip->meter);

    const auto& images = processor->model.orbResor;

    // Controls start hidden; bindControls makes controls 0-13 visible.
    for (int p = 0; p < controlsPerStrip; ++p)
        strip->addChildComponent (strip->controls.add (new OrbCont (images)));

    for (int p : setupOrder)
    {
        const auto& c = stripControls[p];
        strip->controls[p]->setup (p, c.label, c.x, c.y, c.w, c.h, c.minimum, c.maximum, c.displayType);
    }

    strip->highestBoundControl = highestBoundControl;

    for (int p : outputSwitches)
        strip->controls[p]->valueTexts = { "PRG", "PRE", "POST" };

    for (int p = 0; p < reportingControls; ++p)
        strip->controls[p]->valueColour = juce::Colour (0xffdddddd);

    strip->categorySlot = new NameSlot (NameSlot::categorySlot, 0);
    strip->categorySlot->setBounds (0, 553, 58, 18);
    strip->addAndMakeVisible (strip->categorySlot);

    // header->slots[channel] exists here only because the constructor calls createHeader before
    // any createStrip.
    addChildComponent (strip);
    strips.add (strip);
    header->slots[channel]->addChangeListener (this);
    strip->setVisible (true);
}

void ChMixerComp::bindControls()
{
    // This is read from the first strip, so at least one strip must exist. controlChanged does
    // nothing while the count is below 1.
    boundControlCount = strips[0]->highestBoundControl;
    const auto& table = processor->model.parameterTable;

    for (auto* strip : strips)
    {
        for (int k = 0; k < reportingControls; ++k)
        {
            auto* control = strip->controls[k];
            control->addListener (this);
            // parameterNumber equals the control's index in the strip and in stripControls.
            control->parameterNumber = k;
            control->channel = strip->channel;
            control->number = table.group[k];
            control->setVisible (true);
        }
    }
}

void ChMixerComp::setBoundsAndLayout (int x, int y, int width, int height)
{
    // The header and every strip shift by the same offset, so the strips keep the spacing of their
    // background slices.
    const int xOffset = xOffsetFor (width);
    layoutX = xOffset;
    layoutY = y;
    layoutWidth = width;
    layoutHeight = height;
    setBounds (x, y, width, height);

    header->setBounds (xOffset, 0, width, headerHeight);

    for (int i = 0; i < strips.size(); ++i)
        strips[i]->setBounds (xOffset + stripPitch * i, stripTop, stripWidth, stripHeight);
}

juce::String ChMixerComp::programText (int program)
{
    // Padded to four digits: 7 gives "0007". Longer numbers are not cut.
    return juce::String (program).paddedLeft ('0', 4);
}

void ChMixerComp::showParameter (int row, int value)
{
    const auto& table = processor->model.parameterTable;

    // Rows with no control number in the table, or whose control number is above 14, change
    // nothing.
    if (! table.number.contains (row) || table.number[row] > highestBoundControl)
        return;

    if (table.number[row] == programControl)
        showChannelProgram (row, value);
    else
        showChannelValue (row, value);
}

void ChMixerComp::showChannelValue (int row, int value)
{
    auto& model = processor->model;
    const auto& table = model.parameterTable;
    // strips[] gives null for a channel with no strip, and the next check catches it. A control
    // number with no control is caught the same way below.
    auto* strip = strips[table.channel[row]];

    if (! table.number.contains (row) || strip == nullptr)
        return;

    if (auto* control = strip->controls[table.number[row]])
    {
        juce::String text;
        // The row's display kind picks the wording. The raw value and its text are handed to the
        // control together.
        formatParameterValue (text, model.store, table.displayKind[row], value);
        control->setValueAndText (value, text);
    }
}

void ChMixerComp::showChannelProgram (int row, int program)
{
    auto& model = processor->model;
    const auto& table = model.parameterTable;
    const int c = table.channel[row];

    if (! table.number.contains (row) || ! juce::isPositiveAndBelow (c, stripCount)
         || table.number[row] > strips[c]->highestBoundControl)
        return;

    const auto* edit = model.store.programEdits[c];

    if (edit == nullptr)
        return;

    const auto& data = edit->data;
    // Bytes past the end of the program data read as 0.
    const auto byteAt = [&data] (size_t i) { return data.getSize() > i ? (juce::uint8) data[i] : (juce::uint8) 0; };
    // Byte 30 holds the category and byte 31 the variant that the header slot shows.
    const auto categoryByte = byteAt (30);

    auto* slot = header->slots[c];
    slot->category = categoryByte;
    slot->variant = byteAt (31);
    slot->programText = programText (program);
    slot->setProgramName (edit->getName());
    slot->repaint();

    auto* categorySlot = strips[c]->categorySlot;
    // The byte is read as signed for the name lookup, so 0xff asks for category -1.
    categorySlot->categoryText = getProgramCategoryName ((int) (juce::int8) categoryByte);
    categorySlot->repaint();

    // After a program change, the channel's other controls are redrawn from the table's stored
    // values. Control 11 is left out because showParameter would route its row back into this
    // method.
    for (int p : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13 })
    {
        const int channelRow = ParameterTable::channelParameterRow (c, p);
        showParameter (channelRow, table.value[channelRow]);
    }
}

void ChMixerComp::controlChanged (OrbCont* control, EventCode event)
{
    if (boundControlCount < 1)
        return;

    for (auto* strip : strips)
    {
        const int k = strip->controls.indexOf (control);

        // Strips that do not own the control are skipped, as are controls beyond the reporting
        // ones.
        if (! juce::isPositiveAndBelow (k, reportingControls))
            continue;

        const int type = eventType (event);

        // A toggle (the FX allocation switch) is applied like a drag or a step.
        if (type == 1 || type == 6 || type == 7)
        {
            // The value text is updated before the processor receives the value.
            showParameter (eventRow (event), eventValue (event));
            processor->setParameterValue (eventRow (event), eventValue (event));
        }

        // The Insert and Aux selectors queue a request whatever the event type, even one that
        // applies no value.
        if (isFxChainSlot (k))
            queueRequest (k, strip->channel);

        // A control belongs to one strip, so the search ends at its owner.
        return;
    }
}

void ChMixerComp::queueRequest (int number, int channel)
{
    // sendChangeMessage is asynchronous, so several requests can pile up before a listener runs.
    requests.add (makeEventCode (requestType, 0, number, channel, 0));
    sendChangeMessage();
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* slot : header->slots)
    {
        if (slot != source)
            continue;

        // The slot's list is cleared after copying, so each of its requests enters the page's list
        // once.
        requests.addArray (slot->requests);
        slot->requests.clearQuick();
        sendChangeMessage();
        return;
    }
}

void ChMixerComp::applyParameterEvent (EventCode event, bool refresh)
{
    const int type = eventType (event);

    // Only types 1 and 7 are applied, and only when refresh is set. Unlike controlChanged, this
    // does not apply type 6.
    if ((type != 1 && type != 7) || ! refresh)
        return;

    showParameter (eventRow (event), eventValue (event));
    processor->setParameterValue (eventRow (event), eventValue (event));
}

void ChMixerComp::raiseMeter (int channel, int velocity)
{
    // strips[] yields null for a channel outside the page, and that channel is ignored.
    if (auto* strip = strips[channel])
        strip->meter->noteOn (velocity);
}
