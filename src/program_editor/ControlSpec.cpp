#include "program_editor/ControlSpec.h"

#include "model/MidiCntrState.h"
#include "widgets/TesCont.h"

TesCont* makeControl (MidiCntrState& model, const ControlSpec& spec)
{
    auto* control = new TesCont (&model, model.orbResor);
    control->label = spec.label;
    control->fieldCode = (juce::uint8) spec.fieldCode;
    control->groupCode = (juce::uint16) spec.groupCode;
    control->addressA = (juce::uint8) spec.addressA;
    control->addressC = spec.addressC;
    control->addressD = spec.addressD;
    control->addressE = spec.addressE;
    control->bitFieldSelector = (juce::uint8) spec.mergeSelector;
    control->minimum = spec.minimum;
    control->maximum = spec.maximum;
    control->displayKind = spec.displayKind;
    control->setup (spec.bounds.getX(), spec.bounds.getY(), spec.bounds.getWidth(), spec.bounds.getHeight(),
                    spec.controlType);
    control->setValue (spec.startValue);
    return control;
}
