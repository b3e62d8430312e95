/*
 * Builds one controller-entry row of seven TesCont controls from a fixed table. Each control is
 * addressed to the entry and to a zone. The row keeps which controls show in step with the entry's
 * Mode. refresh points every control at a zone, loads its value and adopts the Mode it reads when
 * that differs. setMode adopts a Mode the user chose and sends a setup-zone request for the zone
 * last refreshed. Only a mode of 0 shows the six controls after Mode, and paint draws labels under
 * the same rule, so controls and labels appear together.
 */
#include "setup_editor/Multi_Slider.h"

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/ZoneValues.h"

namespace
{
    // One table entry: field becomes the control's fieldCode, fifthPart goes into addressE, and
    // toAllZones becomes the control's allParts flag.
    struct SliderControl
    {
        const char* label;
        int x, width, field, fifthPart, minimum, maximum, start, displayKind;
        bool toAllZones;
    };

    // The controller entry's fields, left to right.
    const SliderControl sliderControls[Multi_Slider::controlCount] = {
        {"Mode", 96, 60, 7, 14, -1, 0, -1, 382, false},
        {"Destination", 176, 180, 0, 0, -1, 181, -1, 337, false},
        {"Scale", 376, 50, 2, 1, -300, 300, -300, 782, false},
        {"Add", 446, 50, 3, 2, -1, 127, -1, 783, false},
        {"Curve", 516, 80, 6, 7, 1, 9, 1, 377, false},
        // Where a controller starts and what it leaves behind hold for the
        // whole setup, so these two go to every zone.
        {"Entry Position", 626, 50, 4, 5, -1, 127, -1, 783, true},
        {"Exit Value", 706, 50, 5, 6, -1, 127, -1, 783, true},
    };

    // Every control sits on one line, 32 pixels down and 24 high; only x and width differ between
    // them.
    constexpr int controlTop = 32, controlHeight = 24;
    constexpr int entryAddress = 5, entryAddressC = 2;
    constexpr int modeKind = 382;
    // Each entry's fields are read at fieldCode + 10 × entry, so entry 3's Curve (field 6) is read
    // at 36.
    constexpr int entryIdStep = 10;
} // namespace

Multi_Slider::Multi_Slider (MidiCntrState* modelToUse, const juce::String& titleText, int entryNumber)
    : model (modelToUse)
    , title (titleText)
    , entry (entryNumber)
{
    setOpaque (true);
    createControls();

    for (auto* control : controls)
        control->setVisible (true);

    // A mode of -1 is not 0, so applyModeVisibility hides everything but Mode until refresh reads
    // a real Mode.
    mode = -1;
    applyModeVisibility();
    repaint();
}

Multi_Slider::~Multi_Slider() = default;

void Multi_Slider::createControls()
{
    for (const auto& item : sliderControls)
    {
        // Controls are added in table order, so their indices match the Control enum;
        // addChildComponent keeps each hidden until the constructor shows it.
        auto* control = controls.add (new TesCont (model, model->orbResor));
        addChildComponent (control);

        control->label = item.label;
        control->fieldCode = (juce::uint8) item.field;
        control->groupCode = groupCode;
        control->displayKind = item.displayKind;
        control->setRange (item.minimum, item.maximum);
        control->setValue (item.start);
        control->addressA = entryAddress;
        control->addressB = 0;
        control->addressC = entryAddressC;
        // addressB starts at 0 here; refresh fills it with the zone shown.
        control->addressD = entry;
        control->addressE = item.fifthPart;
        control->channel = 0;
        control->allParts = item.toAllZones;

        control->setup (item.x + contentOriginX, controlTop, item.width, controlHeight, 0);
    }
}

void Multi_Slider::applyModeVisibility()
{
    for (int i = modeControl + 1; i < controls.size(); ++i)
        controls[i]->setVisible (mode == 0);
}

void Multi_Slider::refresh (int z)
{
    for (int i = 0; i < controls.size(); ++i)
    {
        auto& control = *controls[i];
        // The zone goes into addressB before the value is loaded, so the control's address names
        // the zone now shown.
        control.addressB = (juce::uint8) z;
        control.setValue (ZoneValues::read (*model, z, groupCode, control.fieldCode + entryIdStep * entry));

        // Only the Mode control has modeKind as its display kind, so only a Mode value read from
        // the zone can change the row's mode.
        if (control.displayKind == modeKind && control.getValue() != mode)
        {
            mode = control.getValue();
            applyModeVisibility();
            repaint();
        }
    }
}

void Multi_Slider::setMode (int newMode)
{
    if (newMode == mode)
        return;

    mode = newMode;
    applyModeVisibility();

    // The zone comes from the Mode control's addressB, which holds the zone of the last refresh,
    // or 0 before any refresh.
    zone = controls[modeControl]->addressB;
    model->sendSysEx (makeSetupZoneRequest (zone));

    // The labels of the other controls are the row's own: they follow now,
    // not only when the zone's answer comes back.
    repaint();
}

void Multi_Slider::paint (juce::Graphics& g)
{
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::bold));
    g.setColour (juce::Colour (0xffeeeeee));
    g.drawText (title, contentOriginX + 20, 34, 200, 12, juce::Justification::centredLeft, false);

    const auto& first = *controls[modeControl];
    g.setFont (juce::Font ("Arial", first.labelFontSize * scale, juce::Font::plain));
    g.setColour (first.labelColour);

    drawLabel (g, first);
    if (mode == 0)
        for (int i = modeControl + 1; i < controls.size(); ++i)
            drawLabel (g, *controls[i]);
}

void Multi_Slider::drawLabel (juce::Graphics& g, const TesCont& control) const
{
    // Centres a 200-pixel label box on the control, 17 pixels above its top: a control at x 96
    // that is 60 wide gives 96 + 30 − 100 = 26.
    const auto x = (int) ((float) control.getX() + (float) control.getWidth() / 2.0f - 100.0f);
    g.drawText (control.label, x, control.getY() - 17, 200, 12, juce::Justification::centred, false);
}
