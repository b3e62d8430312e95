/*
 * Builds the arpeggiator panel's parameter controls from one table, controlRows, so each
 * parameter's label, range, first value, rectangle and instrument field come from its row. The
 * controls are created hidden, filled from the table, addressed for the model's arpeggiator target
 * and placed for a program or a setup zone. The key strip, EXIT button, sequencer pane and scroll
 * bar are added last. controls is indexed by the Arp_Cont enum values in the rows, and the key
 * strip is positioned from a placed control's bounds, so the order of these steps matters.
 */
#include "arp_editor/Arp_Cont.h"

#include "arp_editor/SeqArp_Cont.h"
#include "model/MidiCntrState.h"
#include "setup_editor/ZoneKeyClass.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

namespace
{
    struct Place
    {
        // A rectangle in panel pixels. Only a zero width marks it as not placed, so a rectangle
        // with a negative x or y is still set up and lands outside the panel.
        int x, y, w, h;
    };

    constexpr Place notPlaced { 0, 0, 0, 0 };

    // One arpeggiator parameter: its label, display kind, range, first value,
    // control type, placement for a program and for a setup zone, and its
    // field number on the instrument. Listed in the order they are set up.
    struct ControlRow
    {
        int index;
        const char* label;
        // controlType is the last argument to TesCont::setup; a negative one keeps the row from
        // being set up at all.
        int displayKind, minimum, maximum, first, controlType;
        Place program, setup;
        int field;
    };

    const ControlRow controlRows[] {
        { Arp_Cont::syncType, "Sync Type", 519, 0, 2, 0, 0, { -500, 16, 110, 40 }, { 540, 16, 110, 40 }, 19 },
        { Arp_Cont::syncTo, "Sync To", 520, 0, 35, 0, 0, notPlaced, { 700, 16, 110, 40 }, 20 },
        { Arp_Cont::state, "State", 500, 0, 1, 0, 1, { 74, 3, 80, 40 }, { 74, 3, 80, 40 }, 2 },
        { Arp_Cont::latch, "Latch", 501, 0, 9, 0, 0, { 700, 16, 110, 40 }, { 840, 16, 110, 40 }, 3 },
        { Arp_Cont::playOrder, "Play Order", 502, 0, 8, 0, 0, { 460, 226, 110, 40 }, { 460, 226, 110, 40 }, 4 },
        { Arp_Cont::velocityPattern, "Velocity Pattern", 2500, 0, 8191, 0, 0, { 162, 176, 130, 40 }, { 162, 176, 130, 40 }, 7 },
        { Arp_Cont::beats, "Beats", 504, 1, 384, 1, 0, { 700, 66, 110, 40 }, { 700, 66, 110, 40 }, 8 },
        { Arp_Cont::mode, "Mode", 505, -1, 1, -1, 0, { 360, 16, 110, 40 }, { 360, 16, 110, 40 }, 28 },
        { Arp_Cont::limitOption, "Limit Option", 506, 0, 6, 0, 0, { 840, 16, 110, 40 }, { 840, 66, 110, 40 }, 16 },
        { Arp_Cont::durationMode, "Duration Mode", 507, 0, 1, 0, 0, { 40, 226, 110, 40 }, { 40, 226, 110, 40 }, 26 },
        { Arp_Cont::shiftMode, "Shift Mode", 508, 0, 1, 0, 0, { 40, 126, 110, 40 }, { 40, 126, 110, 40 }, 18 },
        { Arp_Cont::duration, "Duration", 509, 1, 100, 1, 0, { 162, 226, 60, 40 }, { 162, 226, 60, 40 }, 9 },
        { Arp_Cont::fixedVelocity, "Fixed Velocity", 0, 1, 127, 1, 0, { 162, 176, 110, 40 }, { 162, 176, 110, 40 }, 12 },
        { Arp_Cont::shiftPattern, "Shift Pattern", 2400, 0, 8191, 0, 0, { 162, 126, 130, 40 }, { 162, 126, 130, 40 }, 29 },
        { Arp_Cont::velocity, "Velocity", 511, 0, 23, 0, 0, { 40, 176, 110, 40 }, { 40, 176, 110, 40 }, 11 },
        { Arp_Cont::shiftLimit, "Shift Limit", 0, 0, 60, 0, 0, { 460, 176, 110, 40 }, { 460, 176, 110, 40 }, 15 },
        { Arp_Cont::shiftAmount, "Shift Amount", 512, -88, 88, -88, 0, { 162, 126, 110, 40 }, { 162, 126, 110, 40 }, 14 },
        { Arp_Cont::durationPattern, "Duration Pattern", 513, -1, 100, -1, 0, { 162, 226, 130, 40 }, { 162, 226, 130, 40 }, 27 },
        { Arp_Cont::keyZoneLow, "Key Zone Low", 518, 0, 127, 0, 50, { 40, 82, 60, 40 }, { 40, 82, 60, 40 }, 0 },
        { Arp_Cont::keyZoneHigh, "Key Zone High", 518, 0, 127, 0, 50, { 605, 82, 60, 40 }, { 605, 82, 60, 40 }, 1 },
        { Arp_Cont::numberSteps, "Number Steps", 0, 1, 48, 1, 0, { 700, 66, 110, 40 }, { 700, 66, 110, 40 }, 33 },
        // Off the page for a setup zone: the zone follows the setup's tempo.
        { Arp_Cont::tempo, "Tempo", 515, 19, 320, 19, 0, { 490, 16, 110, 40 }, { 460, -984, 110, 40 }, 24 },
        { Arp_Cont::fraction, "Fraction", 516, 0, 99, 0, 0, { 600, 16, 70, 40 }, { -540, 16, 110, 40 }, 25 },
        // The hidden sender of the preset chosen in the grid: never placed.
        { Arp_Cont::arpPreset, "Arp Preset", 2900, 1, 8191, 1, -1, notPlaced, notPlaced, 0 },
    };

    constexpr int groupCode = 470;
    constexpr int keyHighDragStep = 4;

    bool isPlaced (const Place& place) { return place.w != 0; }
}

void Arp_Cont::buildControls()
{
    // controlSlots must exceed every enum value used in controlRows, since later steps index
    // controls by those values.
    for (int i = 0; i < controlSlots; ++i)
    {
        auto* control = new TesCont (model, model->orbResor);
        addChildComponent (control);
        controls.add (control);
    }

    presetSelector = new TesCont (model, model->orbResor);
    addChildComponent (presetSelector);

    const auto setupTarget = isSetupTarget();
    configureControls();
    // Addresses are copied from the model's arpSource and arpChannel at this point, so a later
    // change of target needs another addressControls call.
    addressControls (model->arpSource, model->arpChannel);

    controlCount = controlSlots;

    for (auto* control : controls)
        control->labelHidden = false;

    // The panel draws these two labels itself, beside the key-range strip.
    controls[keyZoneLow]->labelHidden = true;
    controls[keyZoneHigh]->labelHidden = true;

    // The separate preset selector gets no listener here.
    for (auto* control : controls)
        control->addChangeListener (this);

    controls[state]->setVisible (true);
    buildPresetSelector();
    // Must come before buildChildren, which places the key strip from Key Zone Low's bounds.
    placeControls (setupTarget);
    buildChildren();

    if (setupTarget)
    {
        // A zone's mode comes with its preset: the page never edits it.
        controls[numberSteps]->clickOnly = true;
        controls[mode]->clickOnly = true;
        // Hiding Mode must follow placeControls, which shows it for both targets.
        controls[mode]->setVisible (false);
    }
}

// Every row's first value equals its minimum, so each control starts at the bottom of its range,
// e.g. Tempo at 19 and Shift Amount at -88.
void Arp_Cont::configureControls()
{
    for (const auto& row : controlRows)
    {
        auto* control = controls[row.index];
        control->label = row.label;
        control->fieldCode = (juce::uint8) row.index;
        control->displayKind = row.displayKind;
        control->minimum = row.minimum;
        control->maximum = row.maximum;
        control->setValue (row.first);

        if (row.index == keyZoneHigh)
            control->setDragStep ((float) keyHighDragStep);
    }
}

// For a program on channel 3, Latch gets channel 3 and bytes A 1, B 0, C 6, D 0, E 3. For setup
// zone 2 it gets channel 0 and bytes A 5, B 2, C 5, D 0, E 3.
void Arp_Cont::addressControls (int target, int index)
{
    const auto setupTarget = target == setupZoneTarget;

    for (const auto& row : controlRows)
    {
        auto* control = controls[row.index];
        control->groupCode = groupCode;

        // For any other target the preset row keeps its earlier channel and its A, B and D bytes;
        // the override below still sets its C and E bytes.
        if (row.index == arpPreset && target != programTarget && ! setupTarget)
            continue;

        control->channel = (juce::uint8) (setupTarget ? 0 : index);
        control->addressA = (juce::uint8) (setupTarget ? 5 : 1);
        control->addressB = (juce::uint8) (setupTarget ? index : 0);
        control->addressC = setupTarget ? 5 : 6;
        control->addressD = 0;
        control->addressE = row.field;
    }

    // The preset goes to the arpeggiator's own preset field.
    auto* preset = controls[arpPreset];
    // Runs after the loop so it replaces the row's field 0: a program gets C 10 and E 2, and a
    // setup zone gets C 0 and E 37.
    preset->addressC = setupTarget ? 0 : 10;
    preset->addressE = setupTarget ? 37 : 2;
}

// Shares the hidden Arp Preset row's range and display kind, but has its own field code and its
// own C and E bytes; its channel and other address bytes are not set here.
void Arp_Cont::buildPresetSelector()
{
    presetSelector->setup (160, 33, 170, 38, 54);
    presetSelector->setFaceImage (getEmbeddedImage ("name_box.png"));
    presetSelector->valueColour = juce::Colour (0xffffffff);
    presetSelector->valueJustification = juce::Justification (36);
    presetSelector->valueFontStyle = juce::Font::bold;
    presetSelector->label = "Arp Preset";
    presetSelector->fieldCode = 93;
    presetSelector->displayKind = 2900;
    presetSelector->minimum = 1;
    presetSelector->maximum = 8191;
    presetSelector->setValue (1);
    // It only shows the preset: the hidden control 22 sends it.
    presetSelector->addressC = 0;
    presetSelector->addressE = 14;
}

// Several rows share a rectangle, such as Velocity Pattern and Fixed Velocity at 162,176; placing
// sets up both and does not choose which one shows.
void Arp_Cont::placeControls (bool setupTarget)
{
    for (const auto& row : controlRows)
    {
        const auto& place = setupTarget ? row.setup : row.program;

        if (isPlaced (place) && row.controlType >= 0)
            controls[row.index]->setup (place.x, place.y, place.w, place.h, row.controlType);
    }

    // Sync To has no program rectangle, so for a program it is neither set up nor shown.
    controls[syncTo]->setVisible (setupTarget);
    controls[mode]->setVisible (true);
}

void Arp_Cont::buildChildren()
{
    const auto low = controls[keyZoneLow]->getBounds().getTopLeft();
    keyRangeStrip = new ZoneKeyClass (505, 2);
    addChildComponent (keyRangeStrip);
    // Key Zone Low is at x 40 and is 60 wide, so the 505-pixel strip runs from x 100 to 605, where
    // Key Zone High starts.
    keyRangeStrip->setBounds (low.x + 60, low.y, 505, 35);
    keyRangeStrip->addChangeListener (this);

    exitButton = new OrbBut ("EXIT", exitButtonId, OrbBut::flatAliasStyle, true, 20, 12.0f);
    addAndMakeVisible (exitButton);
    exitButton->textColour = juce::Colour (0xffffffff);
    exitButton->setLed (false);
    exitButton->setArea (906, 603, 60, 36);

    sequencerPane = new SeqArp_Cont (model);
    addChildComponent (sequencerPane);
    sequencerPane->setBounds (10, 100, 600, 100);
    sequencerPane->addChangeListener (this);

    presetSelector->setVisible (true);

    stepScrollBar = new LscrollClass();
    addChildComponent (stepScrollBar);
    stepScrollBar->setup (10, 60, 600, 20, 2, false);
    stepScrollBar->maximum = 1300;
    stepScrollBar->thumbShown = true;
    stepScrollBar->addChangeListener (this);
}
