/*
 * Keeps nine drawbar faders in step with one channel's controller rows in the parameter table. The
 * constructor builds and places the faders, then binds them to channel 0. bindToChannel rebinds
 * them by adding a per-channel stride to each drawbar's controller row. Fader moves reach
 * controlChanged as packed event codes, which are unpacked, shown and handed to the processor.
 * loadEntries fills the table from a program's controller entries. Painting draws only a cached
 * background picture, which is rebuilt when the width changes.
 */
#include "program_editor/B3drawers.h"

#include "app/ZephynAudioProcessor.h"
#include "params/ParameterValueText.h"
#include "model/ProgramEntryTable.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/OrbCont.h"

namespace
{
    constexpr int drawbarType = 77;
    constexpr int drawbarY = 24, drawbarW = 35, drawbarH = 178;
    constexpr int firstDrawbarX = 190, drawbarPitch = 60;
    // Events of any other type are ignored by controlChanged.
    constexpr int valueChangedType = 1;
    constexpr int highestController = 127;

    const char* const footageLabels[B3drawers::drawbarCount] = {"16'", "5 1/3'", "8'",     "4'", "2 2/3'",
                                                                "2'",  "1 3/5'", "1 1/3'", "1'"};

    // The handle colours of a tone-wheel organ: brown sub-harmonics, white
    // octaves, black in-between harmonics.
    const char* const handleImages[B3drawers::drawbarCount] = {
        "drawbar_brown.png", "drawbar_brown.png", "drawbar_white.png", "drawbar_white.png", "drawbar_black.png",
        "drawbar_white.png", "drawbar_black.png", "drawbar_black.png", "drawbar_white.png"};

    // An event code packs, from the top: the type above bit 48, the parameter row in bits 32-47,
    // the channel in bits 16-19 and the value in the low 16 bits.
    int eventType (EventCode e) noexcept
    {
        return (int) (e >> 48);
    }
    int eventRow (EventCode e) noexcept
    {
        return (int) ((e >> 32) & 0xffff);
    }
    int eventChannel (EventCode e) noexcept
    {
        return (int) ((e >> 16) & 0xf);
    }
    int eventValue (EventCode e) noexcept
    {
        // The cast to int16 makes the low half signed: 0xffff gives -1, while 0x007f gives 127.
        return (int) (juce::int16) (e & 0xffff);
    }
} // namespace

B3drawers::B3drawers (ZephynAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    setOpaque (true);
    auto& model = processor->model;

    // The faders are added as hidden children and are shown in the loop below, once they are set
    // up.
    for (int k = 0; k < drawbarCount; ++k)
        addChildComponent (drawbars.add (new OrbCont (model.orbResor)));

    for (int k = 0; k < drawbarCount; ++k)
    {
        // Drawbars sit 60 pixels apart from x 190, so drawbar 8 starts at 190 + 480 = 670.
        // renderPanel also uses drawbarX to place the footage labels.
        drawbarX.add (firstDrawbarX + drawbarPitch * k);
        // Each fader spans 0-127, the range of a MIDI controller.
        drawbars[k]->setup (k, {}, drawbarX[k], drawbarY, drawbarW, drawbarH, 0, 127, drawbarType);
        drawbars[k]->images[0] = getEmbeddedImage (handleImages[k]);
    }

    for (auto* bar : drawbars)
    {
        bar->setVisible (true);
        bar->addListener (this);
    }

    // Binding to channel 0 gives every fader a row before the first load.
    bindToChannel (0);
}

B3drawers::~B3drawers()
{
    // Listeners are removed before clear deletes the owned faders.
    for (auto* bar : drawbars)
        bar->removeListener (this);

    drawbars.clear();
}

int B3drawers::rowOf (int k) const
{
    // A channel's rows are offset by controllersPerChannel per channel, so channel 2 uses
    // controlParameterRows[k] + 2 × controllersPerChannel.
    return processor->model.controlParameterRows[k] + ParameterTable::controllersPerChannel * channel;
}

void B3drawers::bindToChannel (int channelToBind)
{
    channel = channelToBind;
    const auto& table = processor->model.parameterTable;

    for (int k = 0; k < drawbarCount; ++k)
    {
        const auto row = rowOf (k);
        auto* bar = drawbars[k];
        bar->parameterNumber = row;
        bar->channel = channel;
        // A row that is missing from the group map gives number 0.
        bar->number = table.group.contains (row) ? table.group[row] : 0;
    }
}

//==============================================================================
void B3drawers::readEntries (const ObjProgramEditClass& program)
{
    // All three arrays are rebuilt together, so index i in each one describes the same kept entry.
    entryTexts.clear();
    entryControllers.clearQuick();
    entryValues.clearQuick();

    const auto named = ProgramEntryTable::namedRecordCount (program.data);

    for (int i = 0, count = program.getInfoEntryCount(); i < count; ++i)
    {
        const auto controller = program.getInfoEntryController (i);

        // Entries for controller 0 or above 127 are dropped.
        if (controller < 1 || controller > highestController)
            continue;

        // The text is chosen by the entry's own position i, not by the kept count. Entries at or
        // past the named record count get a single space.
        entryTexts.add (i < named ? program.getInfoRecordText (i) : juce::String (" "));
        entryControllers.add (controller);
        // Values above 127 are clamped, so 200 is kept as 127.
        entryValues.add (juce::jmin (program.getInfoEntryValue (i), highestController));
    }
}

int B3drawers::firstEntryValue (int controller) const
{
    const auto i = entryControllers.indexOf (controller);
    const auto value = i < 0 ? 0 : entryValues[i];
    // Only the first entry for a controller counts. No entry, or a value below 1, gives 0.
    return value < 1 ? 0 : value;
}

void B3drawers::loadEntries (const ObjProgramEditClass& program)
{
    readEntries (program);
    auto& table = processor->model.parameterTable;

    // A drawbar without an entry takes 0 and stores it over its row.
    for (int k = 0; k < drawbarCount; ++k)
    {
        const auto row = rowOf (k);
        const auto value = firstEntryValue (table.controller[row]);
        // The value goes into the table, and the fader text is the plain number, not the row's
        // formatted value.
        table.setValue (row, value);
        drawbars[k]->setValueAndText (value, juce::String (value));
    }
}

void B3drawers::updateDrawbarText (int parameterRow, int value)
{
    const auto& table = processor->model.parameterTable;

    // Rows with no channel entry, or rows of another channel, leave the faders untouched.
    if (!table.channel.contains (parameterRow) || table.channel[parameterRow] != channel)
        return;

    juce::String text;
    formatParameterValue (text, processor->model.store, table.displayKind[parameterRow], value);

    // Every fader bound to the row is updated.
    for (auto* bar : drawbars)
        if (bar->parameterNumber == parameterRow)
            bar->setValueAndText (value, text);
}

void B3drawers::controlChanged (OrbCont*, EventCode event)
{
    if (eventType (event) != valueChangedType)
        return;

    const auto row = eventRow (event);
    const auto value = eventValue (event);

    // The text follows only for the shown channel, but the value goes to the processor whatever
    // the event's channel.
    if (eventChannel (event) == channel)
        updateDrawbarText (row, value);

    processor->setParameterValue (row, value);
}

//==============================================================================
void B3drawers::paint (juce::Graphics& g)
{
    // The picture holds nothing that changes: the labels and the bar only.
    if (panelImage.isNull() || panelImage.getWidth() != getWidth())
        panelImage = renderPanel();

    g.drawImageAt (panelImage, 0, 0);
}

juce::Image B3drawers::renderPanel() const
{
    // The width is at least 1, so the image can be made before the component has a size.
    const auto width = juce::jmax (1, getWidth());
    juce::Image image (juce::Image::ARGB, width, panelHeight, true);
    juce::Graphics g (image);
    auto& look = processor->model.feelAndLook;

    g.fillAll (juce::Colour (0xff191919));
    look.paintTexture (g, 0, 0, width, panelHeight, juce::Colour (0xff000000));

    g.setFont (juce::Font ("Arial", 13.0f * textScale, juce::Font::plain));
    g.setColour (juce::Colour (0xff68c6e1));

    for (int k = 0; k < drawbarCount; ++k)
    {
        const auto centre = drawbarX[k] + drawbarW / 2;
        // Each footage label is centred on its drawbar, in a 200-pixel-wide box at y 4.
        g.drawText (footageLabels[k], centre - 100, 4, 200, 12, juce::Justification::centred, false);
    }

    // Mixer images are loaded on first need, because the edge bar below comes from them.
    if (!look.areMixerImagesLoaded())
        look.loadMixerImages();

    const auto& bar = look.getMixerImage (FeelAndLook::mixerEdgeBottom);
    g.drawImage (bar, 0, 17, width, 7, 0, 0, bar.getWidth(), bar.getHeight());
    g.setColour (juce::Colour (0x77000000));
    // The dark strip at the drawbars' top y spans panelWidth, not the current width.
    g.fillRect (0, 24, panelWidth, 10);
    return image;
}
