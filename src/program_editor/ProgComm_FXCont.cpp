/*
 * Shows and edits the effects routing of a channel's program. A table builds the controls in
 * Position order, and loadChannel binds them to a channel and reads each one from the edit
 * buffer's bytes and bits. The two send knobs go through rangeSendLevel, so their range and
 * display follow the aux type bit before the level is shown. When a type switch changes, the
 * matching send is re-ranged before the request is passed up through forwardRequest.
 */
#include "program_editor/ProgComm_FXCont.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/ControlSpec.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/TesCont.h"

namespace
{
    constexpr int group = 122;

    // The band's controls, in their positions. Aux 2's modulation and chain
    // have no instrument address: they change only the screen.
    const ControlSpec controlTable[] = {
        { "Insert FX", 84, group, 1, 5, 0, 1, 0, 0, 8192, 0, 2200, { 60, 30, 160, 38 }, 54 },
        { "Send", 86, group, 1, 5, 0, 2, 1, 0, 120, 0, 119, { 310, 10, 60, 80 }, 3 },
        { "Send", 87, group, 1, 5, 0, 3, 1, 0, 120, 0, 119, { 620, 10, 60, 80 }, 3 },
        { "Mod:", 90, group, 1, 5, 0, 6, 0, 0, 1000, 0, 381, { 425, 50, 110, 40 }, 0 },
        { "Mod:", 91, group, 0, 0, 0, 0, 0, 0, 1000, 0, 381, { 735, 50, 110, 40 }, 0 },
        { "Aux 1", 96, group, 1, 5, 1, 1, 0, 0, 8192, 0, 2200, { 375, 10, 160, 38 }, 54 },
        { "Aux 2", 108, group, 0, 0, 0, 0, 0, 0, 8192, 0, 2200, { 685, 10, 160, 38 }, 54 },
        { "Type", 176, group, 1, 5, 0, 0, 2, 0, 1, 0, 126, { 375, 50, 40, 40 }, 50 },
        { "Type", 177, group, 1, 5, 0, 0, 3, 0, 1, 0, 126, { 685, 50, 40, 40 }, 50 },
        { "Insert Output Main/Sec.", 83, group, 1, 5, 0, 0, 0, 0, 1, 0, 121, { 230, 50, 34, 11 }, 51 },
        { "Aux 1 Output Main/Sec.", 95, group, 1, 5, 1, 0, 0, 0, 1, 0, 121, { 545, 30, 34, 11 }, 51 },
        { "Aux 2 Output Main/Sec.", 107, group, 1, 5, 2, 0, 0, 0, 1, 0, 121, { 855, 30, 34, 11 }, 51 },
        { "Aux 1 Output Pre/Post", 186, group, 1, 5, 0, 2, 2, 0, 1, 0, 120, { 545, 50, 34, 11 }, 52 },
        { "Aux 2 Output Pre/Post", 187, group, 1, 5, 0, 3, 2, 0, 1, 0, 120, { 855, 50, 34, 11 }, 52 },
    };

    // Insert output is bit 0 of this byte, and the aux 1 and aux 2 types are bits 1 and 2.
    constexpr int routingByte = 108;

    // An aux's level byte: the level in bits 0-6, pre/post in bit 7.
    int levelByteOf (int sendPosition) { return sendPosition == ProgComm_FXCont::aux1Send ? 111 : 112; }

    // The bit of routingByte that holds this send's aux type. Any position other than aux1Send
    // maps to aux 2's bit.
    int typeBitOf (int sendPosition) { return sendPosition == ProgComm_FXCont::aux1Send ? 1 : 2; }

    int bitOf (const juce::MemoryBlock& program, int byte, int bit)
    {
        return (RawBytes::u8 (program, byte) >> bit) & 1;
    }
}

ProgComm_FXCont::ProgComm_FXCont (MidiCntrState* modelToUse)
    : ProgramBand (modelToUse, "Program FX", 42)
{
    for (const auto& controlRow : controlTable)
        controls.add (makeControl (*model, controlRow));

    // The three chain boxes get the name-box face and white value text. Each control then shows
    // its label, reports to this band and becomes visible.
    for (auto p : { insertChain, aux1Chain, aux2Chain })
    {
        controls[p]->setFaceImage (getEmbeddedImage ("name_box.png"));
        controls[p]->valueColour = juce::Colour (0xffffffff);
    }

    for (auto* c : controls)
    {
        c->labelHidden = false;
        c->addChangeListener (this);
        addAndMakeVisible (c);
    }
}

ProgComm_FXCont::~ProgComm_FXCont() = default;

int ProgComm_FXCont::storedValue (const juce::MemoryBlock& program, int position) const
{
    switch (position)
    {
        case insertChain:  return RawBytes::u16 (program, 109);
        // The 0x7f mask drops the pre/post flag. For example, byte 0x85 shows a send of 5, while
        // Pre/Post reads bit 7 as 1.
        case aux1Send:     return RawBytes::u8 (program, 111) & 0x7f;
        case aux2Send:     return RawBytes::u8 (program, 112) & 0x7f;
        case aux1Mod:      return RawBytes::u8 (program, 115);
        case aux2Mod:      return RawBytes::u8 (program, 116);
        // Chain values are 16 bits each.
        case aux1Chain:    return RawBytes::u16 (program, 121);
        case aux2Chain:    return RawBytes::u16 (program, 133);
        case aux1Type:     return bitOf (program, routingByte, 1);
        case aux2Type:     return bitOf (program, routingByte, 2);
        case insertOutput: return bitOf (program, routingByte, 0);
        case aux1Output:   return bitOf (program, 120, 0);
        case aux2Output:   return bitOf (program, 132, 0);
        case aux1PrePost:  return bitOf (program, 111, 7);
        case aux2PrePost:  return bitOf (program, 112, 7);
        default:           return 0;
    }
}

void ProgComm_FXCont::rangeSendLevel (int sendPosition, int type)
{
    auto& send = *controls[sendPosition];
    send.label = "Send";
    // Type 0 gives display kind 119 and a range of 0 to 120. Any other type gives kind 782 and a
    // range of 0 to 100. The label is reset to "Send" each time.
    send.displayKind = type == 0 ? 119 : 782;
    send.setRange (0, type == 0 ? 120 : 100);

    const auto& program = model->store.programEdits[channel]->data;
    // The level is reread from the program bytes, not kept from the knob. The range is set before
    // the value so the new range is in place when it is applied.
    send.setValue (RawBytes::u8 (program, levelByteOf (sendPosition)) & 0x7f);
    send.repaint();
}

void ProgComm_FXCont::loadChannel (int channelToShow)
{
    bindToChannel (channelToShow);
    const auto& program = model->store.programEdits[channel]->data;

    for (int p = 0; p < controls.size(); ++p)
    {
        // Sends skip storedValue and go through rangeSendLevel, with the aux type taken from its
        // routing bit.
        if (p == aux1Send || p == aux2Send)
            rangeSendLevel (p, bitOf (program, routingByte, typeBitOf (p)));
        else
            controls[p]->setValue (storedValue (program, p));
    }
}

void ProgComm_FXCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto p = positionOf (source);

    if (p < 0)
        return;

    // The send is re-ranged only when the switch's events show a change before the request. Its
    // new value (0 or 1) chooses the range.
    if ((p == aux1Type || p == aux2Type) && ValueEntryEvents::changedBeforeRequest (controls[p]->events))
        rangeSendLevel (p == aux1Type ? aux1Send : aux2Send, controls[p]->getValue());

    // The request is passed up for every control, including type switches that have just re-ranged
    // a send.
    forwardRequest (p);
}
