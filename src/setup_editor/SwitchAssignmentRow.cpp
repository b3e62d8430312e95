/*
 * Builds one strip of TesCont controls from a list of control specs, all addressed to one
 * controller record. Each control's field is read from the model for the shown zone. The Mode
 * value picks which controls are visible and labelled. The Velocity value decides whether the
 * trailing key-velocity controls show. loadZone fills values and applies mode and velocity in item
 * order, setMode may ask the instrument for the zone instead of repainting, and paint draws labels
 * that follow the same rules.
 */
#include "setup_editor/SwitchAssignmentRow.h"

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/ZoneValues.h"

#include <algorithm>

namespace
{
    // Every control sends to record A 5, C 3, D = controller number and E = the item's fifth part.
    constexpr int recordAddress = 5, recordAddressC = 3;
    // A read id is field + 100 × controller. For example, controller 7 with field 12 reads 712.
    constexpr int recordIdStep = 100;
    constexpr int controlHeight = 24;
} // namespace

SwitchAssignmentRow::SwitchAssignmentRow (MidiCntrState* modelToUse, const juce::String& rowName, int number, int group,
                                          const std::vector<ControlSpec>& controlSpecs)
    : name (rowName)
    , controllerNumber (number)
    , model (modelToUse)
    , groupCode (group)
    , items (controlSpecs)
{
    setOpaque (true);
    createControls();

    const auto firstVelocity = std::find_if (
        items.begin(), items.end(), [] (const ControlSpec& item) { return item.shown == Shown::withKeyVelocities; });
    // With no key-velocity item, this equals items.size(). The key-velocity loops then run zero
    // times, and loadKeyVelocities returns early.
    firstKeyVelocity = (int) std::distance (items.begin(), firstVelocity);

    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setVisible (items[(size_t) i].shown == Shown::always);

    // Mode is set directly to -1, bypassing setMode. A later setMode(-1) therefore changes
    // nothing, so the mode controls stay hidden until another mode arrives.
    mode = -1;
    repaint();
}

SwitchAssignmentRow::~SwitchAssignmentRow() = default;

void SwitchAssignmentRow::appendKeysAndVelocities (std::vector<ControlSpec>& items, int firstX, int spacing, int width)
{
    // Key n uses field 10+n and part 21+n, and Vel n uses field 20+n and part 31+n. Key 3 is field
    // 12, part 23. Keys sit at y 26 above velocities at y 74.
    constexpr int firstKeyField = 10, firstKeyPart = 21, firstVelocityField = 20, firstVelocityPart = 31;

    for (int n = 0; n < ZoneValues::keyVelocityCount; ++n)
        items.push_back ({"Key " + juce::String (n + 1), firstKeyField + n, 363, -1, 127, -1, firstX + spacing * n, 26,
                          width, firstKeyPart + n, Shown::inModeOne, false});
    for (int n = 0; n < ZoneValues::keyVelocityCount; ++n)
        items.push_back ({"Vel " + juce::String (n + 1), firstVelocityField + n, 301, 0, 127, 0, firstX + spacing * n,
                          74, width, firstVelocityPart + n, Shown::withKeyVelocities, false});
}

void SwitchAssignmentRow::createControls()
{
    for (const auto& item : items)
    {
        auto* control = controls.add (new TesCont (model, model->orbResor));
        addChildComponent (control);

        control->label = item.label;
        control->fieldCode = (juce::uint8) item.field;
        control->displayKind = item.displayKind;
        control->setRange (item.minimum, item.maximum);
        control->setValue (item.start);
        control->addressA = recordAddress;
        control->groupCode = (juce::uint16) groupCode;
        control->channel = 0;
        control->addressC = recordAddressC;
        control->addressD = controllerNumber;
        control->addressE = item.fifthPart;
        control->linkedSecondSend = item.sendsLinkedSecond;

        control->setup (item.x, item.y, item.width, controlHeight, 0);
    }
}

void SwitchAssignmentRow::setMode (int newMode, bool requestZone)
{
    // An unchanged mode sends no request and does not repaint.
    if (newMode == mode)
        return;

    mode = newMode;

    // Mode -2 (a row being built) and values the controls cannot hold change nothing.
    if (mode >= -1 && mode <= 1)
    {
        for (int i = 0; i < controls.size(); ++i)
            controls[i]->setVisible (isShownInMode (items[(size_t) i].shown, controls[i]->isVisible()));
    }

    if (requestZone)
        model->sendSysEx (makeSetupZoneRequest (controls[0]->addressB));
    else
        repaint();
}

void SwitchAssignmentRow::applyKeyVelocity (int velocity)
{
    keyVelocity = velocity;
    // The key velocities show only for -1 in mode 1. For example, velocity 64 hides them in any
    // mode.
    showKeyVelocities (velocity == -1 && mode == 1);
    repaint();
}

void SwitchAssignmentRow::showKeyVelocities (bool show)
{
    // This covers every control from the first key-velocity one to the end of the row.
    for (int i = firstKeyVelocity; i < controls.size(); ++i)
        controls[i]->setVisible (show);
}

void SwitchAssignmentRow::loadZone (int zone)
{
    for (auto* control : controls)
    {
        // addressB is set before the read, so later sends from the control go to this zone.
        control->addressB = (juce::uint8) zone;
        control->setValue (
            ZoneValues::read (*model, zone, groupCode, control->fieldCode + recordIdStep * controllerNumber));

        // Mode and velocity take effect as their controls are reached, so items must list Mode
        // before Velocity.
        if (control->displayKind == modeKind)
            setMode (control->getValue(), false);
        else if (control->displayKind == velocityKind)
            applyKeyVelocity (control->getValue());
    }
}

void SwitchAssignmentRow::loadKeyVelocities()
{
    // This skips rows without key velocities, and rows whose key velocities are hidden.
    if (!juce::isPositiveAndBelow (firstKeyVelocity, controls.size()) || !controls[firstKeyVelocity]->isVisible())
        return;

    for (int n = 0; n < ZoneValues::keyVelocityCount && firstKeyVelocity + n < controls.size(); ++n)
        controls[firstKeyVelocity + n]->setValue (ZoneValues::keyVelocity (*model, controllerNumber, n));
}

bool SwitchAssignmentRow::isShownInMode (Shown shown, bool shownNow) const
{
    switch (shown)
    {
        case Shown::always:
            return true;
        case Shown::inModesZeroAndOne:
            // This is called only with modes -1 to 1, so it matches the label rule for modes 0 and
            // 1.
            return mode != -1;
        case Shown::inModeZero:
            return mode == 0;
        case Shown::inModeOne:
            return mode == 1;
        case Shown::withKeyVelocities:
            // Mode 1 leaves them as they are: the next load or Velocity decides.
            return mode == 1 && shownNow;
    }
    // Values outside the enum keep the control as it is.
    return shownNow;
}

bool SwitchAssignmentRow::isLabelled (Shown shown) const
{
    switch (shown)
    {
        case Shown::always:
            return true;
        case Shown::inModesZeroAndOne:
            return mode == 0 || mode == 1;
        case Shown::inModeZero:
            return mode == 0;
        case Shown::inModeOne:
            return mode == 1;
        case Shown::withKeyVelocities:
            // Labels follow the stored velocity, not the controls' visibility.
            return mode == 1 && keyVelocity == -1;
    }
    return false;
}

void SwitchAssignmentRow::paint (juce::Graphics& g)
{
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::bold));
    g.setColour (juce::Colour (0xffeeeeee));
    g.drawText (name, 20, 34, 200, 12, juce::Justification::centredLeft, false);

    // All labels take the first control's font size and colour, so the row needs at least one
    // control.
    const auto& first = *controls[0];
    g.setFont (juce::Font ("Arial", first.labelFontSize * scale, juce::Font::plain));
    g.setColour (first.labelColour);

    for (int i = 0; i < controls.size(); ++i)
    {
        if (!isLabelled (items[(size_t) i].shown))
            continue;

        const auto& control = *controls[i];
        // Each label is centred in a 200-pixel box over its control, 16 pixels above it. For
        // example, a control at x 300 and width 40 gives x 220.
        const auto x = (int) ((float) control.getX() + (float) control.getWidth() / 2.0f - 100.0f);
        g.drawText (control.label, x, control.getY() - 16, 200, 12, juce::Justification::centred, false);
    }
}
