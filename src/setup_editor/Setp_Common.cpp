/*
 * Builds the COMMON page's six controls from a table, with the page listening to each one. It
 * reloads them from the current setup on refresh or on any click on the page. A change from a
 * control goes through takeEvents and passUp. When Clock Source changes, Tempo and Fraction show
 * only while its value is 0, and just the area around them is repainted. clickedIndex records
 * which control raised the last request that went up.
 */
#include "setup_editor/Setp_Common.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    using ControlEntry = SetupPageControls::ControlEntry;

    constexpr int commonGroup = 3, tempoGroup = 4;
    constexpr int commonAddress = 4, zoneAddress = 5;

    // In the order of Setp_Common::Control; positions include the page's origin (20, 20).
    constexpr ControlEntry commonControls[Setp_Common::controlTotal] = {
        {"AUX FX Channel", 0, 240, 64, 110, 40, commonGroup, 22, commonAddress, 0, 0, 9, 0, 15, 0, 324, false},
        {"TW7 Channel", 0, 370, 64, 110, 40, commonGroup, 24, commonAddress, 0, 0, 10, 0, 15, 0, 324, false},
        {"Tempo", 3, 70, 114, 60, 80, tempoGroup, 100, zoneAddress, 5, 0, 24, 20, 400, 20, 359, false},
        {"Clock Source", 0, 80, 64, 100, 40, tempoGroup, 101, zoneAddress, 5, 0, 24, 0, 1, 0, 368, false},
        {"Fraction", 0, 150, 131, 40, 40, tempoGroup, 102, zoneAddress, 5, 0, 25, 0, 99, 0, 99, true},
        {"Pads Control", 0, 500, 64, 110, 40, commonGroup, 54, commonAddress, 0, 0, 11, 0, 32, 0, 386, false},
    };

    // Clock Source sends 0 for the external clock and the instrument's own
    // tempo for the internal one.
    constexpr juce::uint8 clockRule = 1;
} // namespace

Setp_Common::Setp_Common (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    for (const auto& item : commonControls)
        SetupPageControls::addControl (*this, model, controls, item, this);

    // Only Clock Source gets a bit-field selector set here; the other controls keep what
    // addControl gave them.
    controls[clockSource]->bitFieldSelector = clockRule;

    for (auto* control : controls)
        control->setVisible (true);
}

Setp_Common::~Setp_Common()
{
    // addControl was given this page as the listener, so each control drops it before the page is
    // destroyed.
    for (auto* control : controls)
        control->removeChangeListener (this);
}

void Setp_Common::refresh()
{
    // Every control loads with 0 as its argument; Clock Source's fresh value then decides whether
    // the tempo controls show.
    for (const auto index : {clockSource, fraction, tempo, auxFxChannel, tw7Channel, padsControl})
        controls[index]->loadValueFromModel (0);

    showTempoControls (controls[clockSource]->getValue() == 0);
}

void Setp_Common::showTempoControls (bool shouldShow)
{
    tempoShown = shouldShow;
    controls[tempo]->setVisible (shouldShow);
    controls[fraction]->setVisible (shouldShow);

    // An empty area, such as before the page has a size, skips the repaint.
    if (const auto area = clockArea(); ! area.isEmpty())
        repaint (area);
}

// Where the tempo controls and the page's label of Fraction lie.
juce::Rectangle<int> Setp_Common::clockArea() const
{
    const auto tempoY = controls[tempo]->getY();
    // Spans from 30 above to 100 below Tempo and from x 50 to at most 210, clamped to the page:
    // Tempo at y 114 gives rows 84 to 214.
    const auto top = juce::jmax (0, tempoY - 30);
    const auto bottom = juce::jmin (getHeight(), tempoY + 100);
    const auto right = juce::jmin (getWidth(), 210);
    return juce::Rectangle<int>::leftTopRightBottom (50, top, right, bottom);
}

void Setp_Common::mouseDown (const juce::MouseEvent&)
{
    refresh();
}

void Setp_Common::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A source that is not one of the page's controls gives -1 and is ignored.
    const auto index = controls.indexOf (dynamic_cast<TesCont*> (source));

    if (index < 0)
        return;

    auto& control = *controls[index];
    const auto request = SetupPageControls::takeEvents (control, [this, index]
    {
        if (index == clockSource)
            showTempoControls (controls[clockSource]->getValue() == 0);
    });

    // clickedIndex changes only when passUp reports that a request went up.
    if (SetupPageControls::passUp (request, events, *this))
        clickedIndex = index;
}

void Setp_Common::paint (juce::Graphics& g)
{
    SetupPageControls::paintGround (g, *model, getWidth(), getHeight());

    const auto& clock = *controls[clockSource];
    g.setColour (juce::Colour (0x33aaaaaa));
    // The frame follows Clock Source: it starts 40 to the left and 30 above it, and is 600 by 206.
    g.drawRoundedRectangle ((float) clock.getX() - 40.0f, (float) clock.getY() - 30.0f, 600.0f, 206.0f, 10.0f, 2.0f);

    SetupPageControls::drawTitle (g, "Common", {44, 16, 90, 14}, fontScale);

    SetupPageControls::useLabelFont (g, 13.0f * fontScale);
    // The page draws labels only for visible controls flagged labelHidden, so hidden tempo
    // controls lose their labels too.
    for (auto* control : controls)
        if (control->isVisible() && control->labelHidden)
            SetupPageControls::drawLabelAbove (g, *control);
}
