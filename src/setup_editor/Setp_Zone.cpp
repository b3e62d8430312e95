/*
 * Builds and runs the zone page. A table of specs becomes the controls, a key strip sits beside
 * Key Zone Low, and a vertical velocity bar spans the two velocity-end controls. refresh points
 * every control at a zone and loads them in groups, reshaping the page after each group in order:
 * status, key range, velocity range, then velocity mode. Control events either trigger local
 * follow-ups, such as keeping low ends below high ends, or are passed up as requests. Strip and
 * bar drags send both ends.
 */
#include "setup_editor/Setp_Zone.h"

#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

namespace
{
    // One row per control: label, control type, bounds, field code, the third and fifth address
    // parts, range and start value, display kind, and whether the page draws the label itself.
    struct ZoneControlSpec
    {
        const char* label;
        int type;
        int x, y, w, h; // page coordinates, the origin already added
        int field;
        int third, fifth;
        int minimum, maximum, start;
        int displayKind;
        bool pageLabel;
    };

    // Index order is the page's control order.
    constexpr ZoneControlSpec zoneControls[Setp_Zone::controlTotal] = {
        {"Status", 0, 64, 40, 86, 40, 2, 0, 0, 1, 2, 1, 327, false},
        {"Channel", 0, 210, 196, 50, 24, 3, 0, 1, 1, 16, 1, 323, true},
        {"Destination", 0, 300, 180, 110, 40, 4, 0, 2, 1, 3, 1, 328, false},
        {"MIDI Bank", 0, 210, 230, 70, 40, 11, 0, 8, 0, 127, 0, 325, false},
        {"MIDI Program", 0, 320, 246, 70, 24, 12, 0, 9, 0, 127, 0, 326, true},
        {"Entry Prog Change", 0, 320, 296, 70, 34, 13, 0, 10, 0, 1, 0, 778, true},
        {"Bank Mode", 0, 210, 296, 70, 34, 14, 0, 11, 0, 4, 0, 329, true},
        {"Key Zone Low", 50, 210, 123, 46, 24, 17, 0, 15, 0, 127, 0, 777, true},
        {"Key Zone High", 50, 765, 123, 46, 24, 18, 0, 16, 0, 127, 0, 777, true},
        {"Note Map", 0, 550, 196, 120, 24, 19, 0, 17, 0, 12, 0, 332, true},
        {"Transpose", 0, 430, 196, 70, 24, 21, 0, 18, -128, 127, -128, 331, true},
        {"Volume", 4, 78, 112, 60, 189, 26, 0, 23, -1, 127, -1, 330, false},
        {"Pan", 3, 78, 329, 60, 80, 28, 0, 25, -1, 127, -1, 330, false},
        {"Program Assign", 54, 210, 40, 180, 38, 93, 0, 14, 0, 8191, 0, 2100, false},
        {"Pitch Bend Up", 0, 330, 346, 50, 24, 5, 0, 3, -1, 127, -1, 352, true},
        {"Pitch Bend Down", 0, 330, 396, 50, 24, 95, 0, 34, -1, 127, -1, 352, true},
        {"Velocity Mode", 0, 550, 246, 120, 24, 37, 1, 5, 0, 1, 0, 385, true},
        {"", 0, 670, 230, 50, 40, 38, 1, 6, 0, 127, 0, 99, false},
        {"Scale", 0, 550, 280, 50, 40, 31, 1, 0, -300, 300, -300, 333, false},
        {"Offset", 0, 620, 280, 50, 40, 33, 1, 1, -128, 127, -128, 99, false},
        {"Velocity Curve", 0, 550, 330, 120, 40, 36, 1, 4, 1, 9, 1, 336, false},
        {"Low", 50, 762, 338, 50, 24, 34, 1, 2, 0, 126, 0, 99, true},
        {"Velocity High", 50, 762, 196, 50, 24, 35, 1, 3, 1, 127, 1, 99, true},
        {"Arp Off / On", 0, -620, 396, 70, 40, 22, 0, 19, 0, 1, 0, 778, true},
        {"Single Pad", 0, 570, 380, 80, 40, 96, 0, 38, 0, 1, 0, 379, false},
        {"Aux Pitch Bend Up", 0, 440, 346, 50, 24, 97, 0, 5, -1, 127, -1, 352, true},
        {"Aux Pitch Bend Down", 0, 440, 396, 50, 24, 98, 0, 6, -1, 127, -1, 352, true},
        {"ChnOut Gain", 3, 204, 329, 80, 80, 99, 0, 13, -95, 25, -95, 387, false},
        {"Input Channel", 0, 430, 246, 70, 24, 100, 0, 36, 0, 34, 0, 388, true},
        {"Output", 0, 430, 296, 70, 24, 100, 1, 6, 0, 2, 0, 389, true},
    };

    // Every control except Output uses group 43 and address 5; Output uses group 50 and address 6.
    constexpr int zoneHeaderGroup = 43;
    constexpr int perZoneCommonGroup = 50;
    constexpr int zoneAddress = 5;
    constexpr int perZoneCommonAddress = 6;

    // The key ends move slower than the default two pixels a step, the
    // velocity ends a little slower.
    float dragStepOf (int index)
    {
        // A step of zero means the control keeps its default, because setDragStep is called only
        // for positive steps.
        switch (index)
        {
            case Setp_Zone::keyZoneLow:
            case Setp_Zone::keyZoneHigh:
                return 4.0f;
            case Setp_Zone::velocityLow:
            case Setp_Zone::velocityHigh:
                return 3.0f;
            default:
                return 0.0f;
        }
    }

    int eventType (EventCode event) noexcept
    {
        // The event type is held in bits 48 to 63 of the event code.
        return (int) ((event >> 48) & 0xffff);
    }
} // namespace

Setp_Zone::Setp_Zone (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);
    // The strip and bar take their positions from controls, so the controls are built first.
    createZoneControls();

    // Every control is made visible here; applyVelocityModeVisibility at the end then settles
    // which velocity controls show.
    for (auto* control : controls)
        control->setVisible (true);

    const auto& low = *controls[keyZoneLow];
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    keyStrip->setScale (scale);
    // The strip starts 47 pixels right of Key Zone Low's left edge; a control at x 210 puts it at
    // x 257.
    keyStrip->setBounds (low.getX() + 47, low.getY(), 505, 35);
    addAndMakeVisible (*keyStrip);
    keyStrip->addChangeListener (this);

    const auto& high = *controls[velocityHigh];
    const auto& bottom = *controls[velocityLow];
    velocityBar = std::make_unique<LscrollClass>();
    // The bar is 32 wide, stands 40 pixels left of Velocity High, and reaches from Velocity High's
    // top to Velocity Low's bottom; tops of 196 and 338 with a 24-pixel bottom control give a
    // height of 166.
    velocityBar->setup (high.getX() - 40, high.getY(), 32, bottom.getY() - high.getY() + bottom.getHeight(), 1, false);
    // The bar's top value of 127 matches the highest velocity end.
    velocityBar->maximum = 127;
    addAndMakeVisible (*velocityBar);
    velocityBar->addChangeListener (this);

    applyVelocityModeVisibility();
}

Setp_Zone::~Setp_Zone()
{
    keyStrip->removeChangeListener (this);
    velocityBar->removeChangeListener (this);

    // Controls are removed from the back, and each is unhooked from this page before OwnedArray
    // deletes it.
    for (int i = controls.size(); --i >= 0;)
    {
        controls[i]->removeChangeListener (this);
        controls.remove (i);
    }
}

void Setp_Zone::createZoneControls()
{
    // The name-box image is fetched once and shared by every type 54 control.
    const auto face = getEmbeddedImage ("name_box.png");

    for (int index = 0; index < controlTotal; ++index)
    {
        const auto& controlRow = zoneControls[index];
        // addChildComponent adds each control hidden; the constructor shows them all afterwards.
        auto* control = controls.add (new TesCont (model, model->orbResor));
        addChildComponent (control);
        control->addChangeListener (this);

        // Only Output belongs to the per-zone common group; every other control is addressed in
        // the zone header.
        const bool perZoneCommon = index == Setp_Zone::output;
        control->label = controlRow.label;
        control->fieldCode = (juce::uint8) controlRow.field;
        control->groupCode = (juce::uint16) (perZoneCommon ? perZoneCommonGroup : zoneHeaderGroup);
        control->displayKind = controlRow.displayKind;
        control->setRange (controlRow.minimum, controlRow.maximum);
        control->setValue (controlRow.start);
        control->addressA = (juce::uint8) (perZoneCommon ? perZoneCommonAddress : zoneAddress);
        // addressB starts at 0, and refresh sets it to the zone being shown.
        control->addressB = 0;
        control->addressC = controlRow.third;
        control->addressD = 0;
        control->addressE = controlRow.fifth;
        control->channel = 0;
        control->labelHidden = controlRow.pageLabel; // the page draws these labels itself

        control->setup (controlRow.x, controlRow.y, controlRow.w, controlRow.h, controlRow.type);

        // setup chooses the type's colours, so the box's own look comes after it.
        if (controlRow.type == 54)
        {
            control->setFaceImage (face);
            control->valueColour = juce::Colour (0xffffffff);
            control->valueFontStyle = juce::Font::bold;
            control->valueJustification = juce::Justification::centred;
        }

        // Only the key and velocity ends get a custom drag step.
        if (const auto step = dragStepOf (index); step > 0.0f)
            control->setDragStep (step);
    }

    controlCount = controls.size();
}

void Setp_Zone::loadControls (std::initializer_list<int> indices)
{
    // Each listed control loads from the member zone, in the order given.
    for (const auto index : indices)
        controls[index]->loadValueFromModel (zone);
}

void Setp_Zone::refresh (int z)
{
    // When a setup is present its zones are indexed before any control loads.
    if (auto* setup = model->store.multi)
        setup->indexZones();

    // zone is set before loading because loadControls reads the member rather than the argument.
    zone = z;
    for (auto* control : controls)
        control->addressB = (juce::uint8) z;

    // Status is loaded and applied first: applyStatus sets zoneActive, which the velocity-mode
    // step later depends on.
    loadControls ({status});
    applyStatus();
    loadControls ({13, 1, 2, 3, 4, 5, 6, keyZoneLow, keyZoneHigh});
    // The key strip is redrawn only after both key ends have loaded.
    showKeyRange();
    loadControls ({9, 10, 11, 12, velocityLow, velocityHigh});
    // The velocity bar follows both velocity ends, loaded just before it.
    showVelocityRange();
    loadControls ({23, 14, 15, 26, 25, 27, 28, velocityMode});
    // Velocity Mode is loaded before its visibility is applied, so the right set of velocity
    // controls shows.
    applyVelocityModeVisibility();
    loadControls ({velocityValue, velocityScale, velocityOffset, velocityCurve});
    repaint();
}

void Setp_Zone::showKeyRange()
{
    keyStrip->setKeyRange (controls[keyZoneLow]->getValue(), controls[keyZoneHigh]->getValue());
    keyStrip->repaint();
}

void Setp_Zone::showVelocityRange()
{
    // When the bar's mode is 2, its low and high are left unchanged.
    if (velocityBar->mode == 2)
        return;

    velocityBar->low = controls[velocityLow]->getValue();
    velocityBar->high = controls[velocityHigh]->getValue();
    velocityBar->repaint();
}

void Setp_Zone::applyStatus()
{
    // Only status value 2 counts as active; status 1 hides every control except Status at index 0,
    // which the loop skips.
    zoneActive = controls[status]->getValue() == 2;

    for (int index = 1; index < controls.size(); ++index)
        controls[index]->setVisible (zoneActive);

    keyStrip->setVisible (zoneActive);
    velocityBar->setVisible (zoneActive);

    // While the zone is inactive the loop has already hidden the velocity controls, so mode
    // visibility is rerun only for an active zone.
    if (zoneActive)
        applyVelocityModeVisibility();

    repaint();
}

void Setp_Zone::applyVelocityModeVisibility()
{
    // A non-zero mode shows the single value control, mode 0 shows scale, offset and curve, and an
    // inactive zone hides both sets.
    const bool byValue = zoneActive && controls[velocityMode]->getValue() != 0;
    const bool byCurve = zoneActive && controls[velocityMode]->getValue() == 0;
    controls[velocityValue]->setVisible (byValue);

    for (const auto index : {velocityScale, velocityOffset, velocityCurve})
        controls[index]->setVisible (byCurve);
}

void Setp_Zone::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == keyStrip.get())
    {
        // Both ends go to the instrument: the strip moved the whole range.
        controls[keyZoneLow]->setValueAndNotify (keyStrip->getKeyLow(), true, true);
        controls[keyZoneHigh]->setValueAndNotify (keyStrip->getKeyHigh(), true, true);
        return;
    }

    if (source == velocityBar.get())
    {
        // A bar drag, like a strip drag, sends both velocity ends with notification.
        controls[velocityLow]->setValueAndNotify (velocityBar->low, true, true);
        controls[velocityHigh]->setValueAndNotify (velocityBar->high, true, true);
        return;
    }

    for (int index = 0; index < controls.size(); ++index)
    {
        if (source == controls[index])
        {
            handleControlEvents (index);
            return;
        }
    }
}

void Setp_Zone::handleControlEvents (int index)
{
    auto& control = *controls[index];
    // The events are copied before the loop, and the control's own list is cleared after it.
    const auto taken = control.events;

    for (const auto event : taken)
    {
        const auto type = eventType (event);

        // A value change is handled here, and the loop goes on to the control's later events.
        if (type == TesCont::valueChangedEvent)
        {
            applyValueChange (index);
            continue;
        }

        // Type 0x12 or a list request is passed up: the first such event is forwarded, the
        // control's queue cleared and a change message sent, and any events after it are not
        // looked at.
        if (type == 0x12 || type == TesCont::listRequestEvent)
        {
            events.add (event);
            // Only a list request records which control asked for value entry.
            if (type == TesCont::listRequestEvent)
                valueEntryControl = index;
            control.events.clearQuick();
            sendChangeMessage();
            return;
        }
    }

    control.events.clearQuick();
    // Velocity Mode reshapes its controls once all its events are handled.
    if (index == velocityMode)
        applyVelocityModeVisibility();
}

// A partner end is only shown: the instrument receives the end the user moved.
void Setp_Zone::applyValueChange (int index)
{
    auto& low = *controls[keyZoneLow];
    auto& high = *controls[keyZoneHigh];
    auto& velocityBottom = *controls[velocityLow];
    auto& velocityTop = *controls[velocityHigh];

    switch (index)
    {
        case keyZoneLow:
            // Moving the low key to or above the high key pulls high up to match: low 80 over high
            // 70 gives 80 to 80.
            if (high.getValue() <= low.getValue())
                high.setValue (low.getValue());
            showKeyRange();
            break;
        case keyZoneHigh:
            // Moving the high key to or below the low key pulls low down to match: high 50 under
            // low 60 gives 50 to 50.
            if (high.getValue() <= low.getValue())
                low.setValue (high.getValue());
            showKeyRange();
            break;
        case velocityHigh:
            // Velocity ends stay at least one apart: high moved onto a low of 40 moves low to 39.
            // High's range starts at 1, so low never drops below 0.
            if (velocityTop.getValue() <= velocityBottom.getValue())
                velocityBottom.setValue (velocityTop.getValue() - 1);
            showVelocityRange();
            break;
        case velocityLow:
            // A low moved onto a high of 90 moves high to 91; low's range ends at 126, so high
            // never passes 127.
            if (velocityTop.getValue() <= velocityBottom.getValue())
                velocityTop.setValue (velocityBottom.getValue() + 1);
            showVelocityRange();
            break;
        case status:
            // A status change shows or hides the rest of the page.
            applyStatus();
            break;
        default:
            break;
    }
}

void Setp_Zone::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    // The translucent texture is laid over the solid fill.
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    if (zoneActive)
    {
        // Index 11 is Volume. The box around volume and pan starts 48 pixels left of it and 10
        // above it, so Volume at (78, 112) puts the box at (30, 102).
        const auto& volume = *controls[11];
        g.setColour (juce::Colour (0x33aaaaaa));
        g.drawRoundedRectangle ((float) volume.getX() - 48.0f, (float) volume.getY() - 10.0f, 151.0f, 342.0f, 10.0f,
                                2.0f);
    }

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    // The zone number is shown one-based, so zone 0 reads "Zone 1".
    g.drawText ("Zone " + juce::String (zone + 1), 44, 16, 90, 14, juce::Justification::centredLeft, false);

    g.setColour (controls[status]->labelColour);
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::plain));

    for (auto* control : controls)
    {
        // Labels are drawn only for controls whose labels the page draws itself, and only while
        // those controls are visible.
        if (!control->labelHidden || !control->isVisible())
            continue;

        const auto centreX = (float) control->getX() + (float) control->getWidth() / 2.0f;
        // Each label is centred in a 200-pixel box 16 pixels above its control; a control at x 210
        // and 50 wide is centred at 235, with the box starting at 135.
        g.drawText (control->label, (int) (centreX - 100.0f), control->getY() - 16, 200, 12,
                    juce::Justification::centred, false);
    }
}
