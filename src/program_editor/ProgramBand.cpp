/*
 * Base for the editor's bands. The constructor stores the model, title and title x and marks the
 * band opaque, and the destructor unhooks the band from each owned control's change messages. The
 * band shows its controls, the channel bound to all of them, the latest value-entry request of the
 * control that asked, and a textured background under its title.
 */
#include "program_editor/ProgramBand.h"

#include "model/MidiCntrState.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/TesCont.h"

ProgramBand::ProgramBand (MidiCntrState* modelToUse, const juce::String& titleToShow, int titleXToUse)
    : model (modelToUse), title (titleToShow), titleX (titleXToUse)
{
    setOpaque (true);
}

ProgramBand::~ProgramBand()
{
    for (auto* c : controls)
        c->removeChangeListener (this);
}

int ProgramBand::positionOf (juce::ChangeBroadcaster* source) const
{
    // A linear scan over the owned controls; any broadcaster that is not one of them yields -1.
    for (int p = 0; p < controls.size(); ++p)
        if (source == controls[p])
            return p;

    return -1;
}

void ProgramBand::bindToChannel (int channelToShow)
{
    channel = channelToShow;

    for (auto* c : controls)
        c->channel = (juce::uint8) channel;
}

void ProgramBand::forwardRequest (int position)
{
    // position must index an existing control, as from positionOf with -1 already ruled out.
    ValueEntryEvents::passRequestUp (controls[position]->events, position, events, requestingControl, *this);
}

void ProgramBand::paint (juce::Graphics& g)
{
    model->feelAndLook.paintTexture (g, 0, 0, width, height, juce::Colour (0xff000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // The title goes in a 100 x 12 box at (titleX, 12), left aligned, with no ellipsis if it runs
    // longer.
    g.drawText (title, titleX, 12, 100, 12, juce::Justification::centredLeft, false);
}
