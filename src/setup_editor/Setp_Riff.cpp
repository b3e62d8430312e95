/*
 * Builds and runs the riff page for one zone. A table of 22 entries becomes the controls, and
 * three key strips sit beside the trigger, release and root-note controls. refresh re-points every
 * control at a zone, reloads it, then redraws the strips and sets visibility. Control changes
 * arrive through changeListenerCallback: each control's events drive local follow-ups such as
 * visibility and ordering of low and high ends, while value-entry requests are passed up. A strip
 * drag sets and notifies the matching controls.
 */
#include "setup_editor/Setp_Riff.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    using ControlEntry = SetupPageControls::ControlEntry;

    constexpr int riffGroup = 35, zoneAddress = 5, riffC = 6;

    // The controller sequence carries -8192 to 8191; a wider offset would wrap.
    constexpr int tickOffsetLimit = 8192;

    // In the order of Setp_Riff::Control; positions include the page's origin (30, 10).
    constexpr ControlEntry riffControls[Setp_Riff::controlTotal] = {
        {"Active", 1, 40, 30, 70, 34, riffGroup, 1, zoneAddress, riffC, 0, 0, 0, 1, 0, 778, false},
        {"Song", 54, 230, 20, 180, 38, riffGroup, 4, zoneAddress, riffC, 0, 1, 1, 8191, 1, 2300, false},
        {"Loop", 0, 216, 302, 100, 24, riffGroup, 6, zoneAddress, riffC, 0, 2, 1, 2, 1, 321, true},
        {"Rec Channel", 1, 70, 310, 90, 22, riffGroup, 7, zoneAddress, riffC, 0, 3, 0, 1, 0, 778, false},
        {"Transpose", 1, 70, 280, 90, 22, riffGroup, 8, zoneAddress, riffC, 0, 4, 0, 1, 0, 778, false},
        {"Root Note", 50, 50, 188, 50, 24, riffGroup, 9, zoneAddress, riffC, 0, 5, 0, 127, 0, 777, true},
        {"Trigger Low", 50, 50, 92, 50, 24, riffGroup, 10, zoneAddress, riffC, 0, 6, 0, 127, 0, 777, true},
        {"Trigger High", 50, 626, 92, 50, 24, riffGroup, 11, zoneAddress, riffC, 0, 7, 0, 127, 0, 777, true},
        {"Release Low", 50, 50, 140, 50, 24, riffGroup, 12, zoneAddress, riffC, 0, 8, 0, 127, 0, 777, true},
        {"Release High", 50, 626, 140, 50, 24, riffGroup, 13, zoneAddress, riffC, 0, 9, 0, 127, 0, 777, true},
        {"Cond Rel", 1, 70, 340, 90, 22, riffGroup, 14, zoneAddress, riffC, 0, 10, 0, 1, 0, 778, false},
        {"Local", 1, 70, 370, 90, 22, riffGroup, 15, zoneAddress, riffC, 0, 11, 0, 1, 0, 778, false},
        {"Sync Zone", 0, 702, 76, 100, 40, riffGroup, 16, zoneAddress, riffC, 0, 12, 0, 35, 0, 355, false},
        {"Sync Type", 0, 700, 124, 100, 40, riffGroup, 17, zoneAddress, riffC, 0, 13, 0, 10, 0, 357, false},
        {"Rel Sync Zone", 0, 700, 172, 100, 40, riffGroup, 18, zoneAddress, riffC, 0, 24, 0, 35, 0, 355, false},
        {"Rel Sync Type", 0, 700, 220, 100, 40, riffGroup, 19, zoneAddress, riffC, 0, 25, 0, 10, 0, 357, false},
        {"Tempo Source", 0, 382, 286, 100, 40, riffGroup, 20, zoneAddress, riffC, 0, 14, -2, 1, -2, 380, false},
        {"Src Track", 0, 548, 302, 60, 24, riffGroup, 22, zoneAddress, riffC, 0, 16, -1, 127, -1, 358, true},
        {"Velocity", 0, 674, 286, 80, 40, riffGroup, 32, zoneAddress, riffC, 0, 21, 0, 255, 0, 782, false},
        {"Duration", 0, 674, 340, 80, 40, riffGroup, 34, zoneAddress, riffC, 0, 22, 1, 1000, 1, 782, false},
        {"Tick Offset", 0, 216, 340, 100, 40, riffGroup, 35, zoneAddress, riffC, 0, 23, -tickOffsetLimit,
         tickOffsetLimit - 1, -tickOffsetLimit, 99, false},
        {"Tempo", 3, 397, 340, 70, 80, riffGroup, 36, zoneAddress, riffC, 0, 14, 20, 400, 20, 359, false},
    };

    // Each strip is 505 by 35 and starts 60 pixels right of its control's left edge on the same
    // row; a control at x 50 gets its strip at x 110.
    constexpr int stripWidth = 505, stripHeight = 35, stripGap = 60;
    // A range strip shows a low and a high end; the one-key strip shows a single note and is
    // always given the same value for both ends.
    constexpr int rangeMode = 2, oneKeyMode = 1;
    // Only tempo source value 1 lets the Tempo control show.
    constexpr int tempoFromBpm = 1;
} // namespace

Setp_Riff::Setp_Riff (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);
    // The strips are placed from the controls' positions, so the controls must exist first.
    buildControls();
    buildStrips();
}

Setp_Riff::~Setp_Riff()
{
    // Every listener is removed before the strips and controls are destroyed.
    for (auto* strip : {triggerStrip.get(), releaseStrip.get(), rootStrip.get()})
        strip->removeChangeListener (this);

    for (auto* control : controls)
        control->removeChangeListener (this);
}

void Setp_Riff::buildControls()
{
    // Controls are appended in table order, so each control's index in controls equals its Control
    // value.
    for (const auto& item : riffControls)
        SetupPageControls::addControl (*this, model, controls, item, this);

    SetupPageControls::styleAsNameBox (*controls[song]);
    controls[active]->setVisible (true);
}

std::unique_ptr<ZoneKeyClass> Setp_Riff::makeStrip (int mode, const TesCont& beside)
{
    // addChildComponent leaves the strip hidden until applyVisibility shows it for an active riff.
    auto strip = std::make_unique<ZoneKeyClass> (stripWidth, mode);
    addChildComponent (*strip);
    strip->setScale (scale);
    strip->setBounds (beside.getX() + stripGap, beside.getY(), stripWidth, stripHeight);
    return strip;
}

void Setp_Riff::buildStrips()
{
    releaseStrip = makeStrip (rangeMode, *controls[releaseLow]);
    triggerStrip = makeStrip (rangeMode, *controls[triggerLow]);
    rootStrip = makeStrip (oneKeyMode, *controls[rootNote]);

    for (auto* strip : {rootStrip.get(), triggerStrip.get(), releaseStrip.get()})
        strip->addChangeListener (this);
}

void Setp_Riff::refresh (int zone)
{
    // When a setup is present its zones are indexed before any control loads.
    if (auto* setup = model->store.multi)
        setup->indexZones();

    for (auto* control : controls)
    {
        // Each control is pointed at the zone through addressB before its value loads.
        control->addressB = (juce::uint8) zone;
        control->loadValueFromModel (zone);
    }

    // The strips and visibility depend on the loaded values, so they run after the loop.
    showStrips();
    applyVisibility();
}

void Setp_Riff::showStrips()
{
    triggerStrip->setKeyRange (controls[triggerLow]->getValue(), controls[triggerHigh]->getValue());
    releaseStrip->setKeyRange (controls[releaseLow]->getValue(), controls[releaseHigh]->getValue());
    rootStrip->setKeyRange (controls[rootNote]->getValue(), controls[rootNote]->getValue());

    for (auto* strip : {triggerStrip.get(), releaseStrip.get(), rootStrip.get()})
        strip->repaint();
}

void Setp_Riff::applyVisibility()
{
    const auto on = isActive();

    for (int index = 0; index < controls.size(); ++index)
    {
        // Active and Song always show; Tempo needs an active riff and tempo source 1; every other
        // control follows Active.
        if (index == active || index == song)
            controls[index]->setVisible (true);
        else if (index == tempo)
            controls[index]->setVisible (on && controls[tempoSource]->getValue() == tempoFromBpm);
        else
            controls[index]->setVisible (on);
    }

    for (auto* strip : {triggerStrip.get(), releaseStrip.get(), rootStrip.get()})
        strip->setVisible (on);

    repaint();
}

void Setp_Riff::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The strips are checked first because they are not in controls and would not be found by
    // indexOf.
    if (source == triggerStrip.get())
        return takeStrip (*triggerStrip, triggerLow, triggerHigh);
    if (source == releaseStrip.get())
        return takeStrip (*releaseStrip, releaseLow, releaseHigh);
    if (source == rootStrip.get())
        return takeStrip (*rootStrip, rootNote, rootNote);

    const auto index = controls.indexOf (dynamic_cast<TesCont*> (source));
    if (index < 0)
        return;

    // takeEvents is given applyValueChange for this index as its follow-up; requestControl records
    // the control only when passUp forwarded a request.
    const auto request = SetupPageControls::takeEvents (*controls[index], [this, index] { applyValueChange (index); });
    if (SetupPageControls::passUp (request, events, *this))
        requestControl = index;
}

// A strip drag moved the range: its ends are shown and sent, as the zone
// page's strip does.
void Setp_Riff::takeStrip (ZoneKeyClass& strip, int low, int high)
{
    const auto showAndSend = [] (TesCont& control, int note)
    {
        // An end that already matches the strip is left alone, so it sends nothing.
        if (control.getValue() != note)
            control.setValueAndNotify (note, false, true);
    };

    showAndSend (*controls[low], strip.getKeyLow());
    // The root strip passes the same control as both ends, so only one value is set.
    if (high != low)
        showAndSend (*controls[high], strip.getKeyHigh());
}

void Setp_Riff::applyValueChange (int index)
{
    switch (index)
    {
        case active:
            // Switching Active on or off shows or hides every control except Active and Song, and
            // all the strips.
            applyVisibility();
            break;
        case triggerLow:
        case triggerHigh:
            // Both trigger ends share one follow-up because either end can break the order.
            pullLowToHigh (triggerLow, triggerHigh, *triggerStrip);
            break;
        case releaseLow:
        case releaseHigh:
            pullLowToHigh (releaseLow, releaseHigh, *releaseStrip);
            break;
        case rootNote:
            rootStrip->setKeyRange (controls[rootNote]->getValue(), controls[rootNote]->getValue());
            rootStrip->repaint();
            break;
        case tempoSource:
            // Switching the tempo source shows Tempo only when the value is 1.
            controls[tempo]->setVisible (controls[tempoSource]->getValue() == tempoFromBpm);
            break;
        default:
            break;
    }
}

// The pulled end is only shown: the instrument receives the end the user moved.
void Setp_Riff::pullLowToHigh (int low, int high, ZoneKeyClass& strip)
{
    // Whichever end moved, the low end is clamped down to the high end: high 60 with low 70
    // becomes 60 to 60, so equal ends are allowed.
    if (controls[high]->getValue() <= controls[low]->getValue())
        controls[low]->setValue (controls[high]->getValue());

    strip.setKeyRange (controls[low]->getValue(), controls[high]->getValue());
    strip.repaint();
}

void Setp_Riff::paint (juce::Graphics& g)
{
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));
    SetupPageControls::drawTitle (g, "Riff", {44, 16, 90, 14}, scale);

    // The box around the lower settings is drawn only while the riff is active, when the controls
    // inside it show.
    if (isActive())
    {
        g.setColour (juce::Colour (0x33aaaaaa));
        g.drawRoundedRectangle (50.0f, 276.0f, 750.0f, 150.0f, 10.0f, 2.0f);
    }

    // Every label the page draws uses the Active control's label colour.
    g.setColour (controls[active]->labelColour);
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::plain));
    // Labels of hidden controls would float over an empty page.
    for (auto* control : controls)
        if (control->labelHidden && control->isVisible())
            SetupPageControls::drawLabelAbove (g, *control);
}
