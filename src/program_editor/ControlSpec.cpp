/*
 * Turns ControlSpec rows into configured TesCont controls and adds them to an owning component.
 */
#include "program_editor/ControlSpec.h"

#include "model/MidiCntrState.h"
#include "widgets/TesCont.h"

TesCont* makeControl (MidiCntrState& model, const ControlSpec& controlRow)
{
    auto* control = new TesCont (&model, model.orbResor);
    control->label = controlRow.label;
    // Field code, address A and the merge selector are narrowed to 8 bits and the group code to 16
    // bits, so larger table values wrap.
    control->fieldCode = (juce::uint8) controlRow.fieldCode;
    control->groupCode = (juce::uint16) controlRow.groupCode;
    control->addressA = (juce::uint8) controlRow.addressA;
    control->addressC = controlRow.addressC;
    control->addressD = controlRow.addressD;
    control->addressE = controlRow.addressE;
    control->bitFieldSelector = (juce::uint8) controlRow.mergeSelector;
    control->minimum = controlRow.minimum;
    control->maximum = controlRow.maximum;
    control->displayKind = controlRow.displayKind;
    control->setup (controlRow.bounds.getX(), controlRow.bounds.getY(), controlRow.bounds.getWidth(), controlRow.bounds.getHeight(),
                    controlRow.controlType);
    control->setValue (controlRow.startValue);
    return control;
}

void addControls (juce::Component& owner, MidiCntrState& model, const ControlSpec* rows, size_t count,
                  juce::OwnedArray<TesCont>& controls)
{
    for (size_t i = 0; i < count; ++i)
        owner.addAndMakeVisible (controls.add (makeControl (model, rows[i])));
}
