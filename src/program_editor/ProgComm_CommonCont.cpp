/*
 * Shows and edits the "Common" settings of a channel's program. A table builds the band's controls
 * in Position order. loadChannel binds them to a channel and sets each from fixed byte offsets or
 * flag bits of that channel's edit buffer. After loading, and again whenever Monophonic or
 * Portamento changes, the mono-related controls are shown or hidden to match. paint draws the
 * labels that some controls keep hidden, under one font and colour.
 */
#include "program_editor/ProgComm_CommonCont.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/ControlSpec.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/TesCont.h"

namespace
{
    constexpr int common = 122, mono = 110;

    // The band's controls, in their positions.
    const ControlSpec controlTable[] = {
        { "Pitch Bend Range Up", 37, common, 1, 1, 0, 3, 0, -123, 123, -123, 104, { 810, 27, 60, 24 }, 0 },
        { "Pitch Bend Range Dn", 53, common, 1, 1, 0, 19, 6, -123, 123, -123, 104, { 810, 72, 60, 24 }, 0 },
        { "Rate", 38, mono, 1, 1, 0, 4, 0, 0, 127, 0, 103, { 664, 55, 90, 24 }, 0 },
        { "Out Gain", 55, common, 1, 1, 0, 20, 0, -96, 24, -96, 784, { 310, 10, 60, 80 }, 3 },
        { "Out Pan Mode", 57, common, 1, 1, 0, 21, 0, 0, 1, 0, 106, { 470, 27, 60, 24 }, 0 },
        { "Out Pan", 58, common, 1, 1, 0, 22, 0, -64, 64, -64, 107, { 390, 10, 60, 80 }, 3 },
        { "Globals", 100, 100, 1, 1, 0, 2, 3, 0, 1, 0, 778, { -230, 41, 70, 34 }, 101 },
        { "Monophonic", 102, mono, 1, 1, 0, 24, 1, 0, 1, 0, 778, { 564, 7, 100, 20 }, 1 },
        { "Legato Play", 103, mono, 1, 1, 0, 27, 5, 0, 1, 0, 778, { 664, 7, 100, 20 }, 1 },
        { "Portamento", 104, mono, 1, 1, 0, 25, 2, 0, 1, 0, 778, { 564, 55, 100, 20 }, 1 },
        { "Attack", 105, mono, 1, 1, 0, 26, 4, 0, 1, 0, 778, { 564, 76, 63, 20 }, 1 },
        { "Drum Remap", 40, mono, 1, 1, 0, 6, 0, 0, 2, 0, 109, { 470, 72, 60, 24 }, 0 },
        { "Song", 8, common, 1, 0, 0, 2, 0, 1, 8191, 1, 2300, { 570, 10, 170, 38 }, 54 },
        { "Mono Sample Xfade", 103, mono, 1, 1, 0, 28, 5, 0, 1, 0, 778, { 564, 31, 140, 20 }, 1 },
    };

    // Their labels are drawn by the band, not by the control.
    constexpr int labelsOutside[] { ProgComm_CommonCont::pitchBendUp, ProgComm_CommonCont::pitchBendDown,
                                    ProgComm_CommonCont::rate, ProgComm_CommonCont::outPanMode,
                                    ProgComm_CommonCont::drumRemap };
    // This is a subset of labelsOutside. Rate's label is hidden on the control but is not drawn
    // here.
    constexpr int labelsDrawnByBand[] { ProgComm_CommonCont::pitchBendUp, ProgComm_CommonCont::pitchBendDown,
                                        ProgComm_CommonCont::outPanMode, ProgComm_CommonCont::drumRemap };

    // This byte packs the program's switches: Monophonic in bit 0, Portamento in bit 1, Globals in
    // bit 2, Attack in bit 3 and Legato in bit 4.
    constexpr int programFlagsByte = 61;

    // Reads one bit as 0 or 1. For example, byte 0b00010101 with bit 2 gives 1.
    int bitOf (const juce::MemoryBlock& program, int byte, int bit)
    {
        return (RawBytes::u8 (program, byte) >> bit) & 1;
    }
}

ProgComm_CommonCont::ProgComm_CommonCont (MidiCntrState* modelToUse)
    : ProgramBand (modelToUse, "Common", 32)
{
    addControls (*this, *model, controlTable, controls);

    // Every label is made visible first, so the loop below can hide the listed ones. Swapping the
    // two loops would show them all.
    for (auto* c : controls)
    {
        c->labelHidden = false;
        c->addChangeListener (this);
    }

    for (auto p : labelsOutside)
        controls[p]->labelHidden = true;

    // The Song control gets the name-box face and white text, but it stays hidden.
    controls[song]->setFaceImage (getEmbeddedImage ("name_box.png"));
    controls[song]->valueColour = juce::Colour (0xffffffff);
    controls[song]->setVisible (false);
}

ProgComm_CommonCont::~ProgComm_CommonCont() = default;

int ProgComm_CommonCont::storedValue (const juce::MemoryBlock& program, int position) const
{
    switch (position)
    {
        case pitchBendUp:     return RawBytes::s8 (program, 62);
        // The down range is stored with the opposite sign. A stored byte of -12 shows as 12.
        case pitchBendDown:   return -RawBytes::s8 (program, 78);
        case rate:            return RawBytes::u8 (program, 63);
        case outGain:         return RawBytes::s8 (program, 80);
        case outPanMode:      return RawBytes::u8 (program, 82);
        case outPan:          return RawBytes::s8 (program, 83);
        case globals:         return bitOf (program, programFlagsByte, 2);
        case monophonic:      return bitOf (program, programFlagsByte, 0);
        case legatoPlay:      return bitOf (program, programFlagsByte, 4);
        case portamento:      return bitOf (program, programFlagsByte, 1);
        case attack:          return bitOf (program, programFlagsByte, 3);
        case drumRemap:       return RawBytes::u8 (program, 65);
        // Song is a 16-bit value starting at byte 32.
        case song:            return RawBytes::u16 (program, 32);
        case monoSampleXfade: return bitOf (program, programFlagsByte, 3);
        default:              return 0;
    }
}

void ProgComm_CommonCont::loadChannel (int channelToShow)
{
    // Binding comes first because it sets the channel used to pick the edit buffer on the next
    // line.
    bindToChannel (channelToShow);
    const auto& program = model->store.programEdits[channel]->data;

    for (int p = 0; p < controls.size(); ++p)
        controls[p]->setValue (storedValue (program, p));

    // After every value is in: Rate and Attack follow this program's Portamento.
    showMonoControls();
}

void ProgComm_CommonCont::showMonoControls()
{
    // For example, Monophonic 1 with Portamento 0 shows Portamento, Legato and Xfade but hides
    // Rate and Attack. With Monophonic 0, all five are hidden, whatever Portamento holds.
    const auto monoOn = controls[monophonic]->getValue() == 1;
    const auto portamentoOn = monoOn && controls[portamento]->getValue() == 1;

    for (auto p : { portamento, legatoPlay, monoSampleXfade })
        controls[p]->setVisible (monoOn);

    for (auto p : { rate, attack })
        controls[p]->setVisible (portamentoOn);
}

void ProgComm_CommonCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Broadcasters that are not one of the band's controls give a negative position and are
    // ignored.
    const auto p = positionOf (source);

    if (p < 0)
        return;

    forwardRequest (p);

    // Visibility is refreshed after the request is forwarded, and only for the two switches it
    // depends on.
    if (p == monophonic || p == portamento)
        showMonoControls();
}

void ProgComm_CommonCont::paint (juce::Graphics& g)
{
    ProgramBand::paint (g);

    const auto* first = controls[pitchBendUp];
    // All drawn labels take their font size and colour from Pitch Bend Range Up's control.
    g.setFont (juce::Font ("Arial", first->labelFontSize, juce::Font::plain));
    g.setColour (first->labelColour);

    for (auto p : labelsDrawnByBand)
    {
        const auto* c = controls[p];
        // Each label is centred over its control in a 200-pixel box that ends 4 pixels above the
        // control.
        g.drawText (c->label, c->getBounds().getCentreX() - 100, c->getY() - 16, 200, 12,
                    juce::Justification::centred, false);
    }
}
