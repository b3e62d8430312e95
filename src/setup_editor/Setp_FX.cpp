/*
 * Builds the MULTI FX page as one flat array in the order the Control enum indexes it: sixteen
 * allocation controls, sixteen AUX 1 sends, four AUX 1 section controls, sixteen AUX 2 sends and
 * four AUX 2 section controls. Channel controls show only for channels the setup has, and this is
 * judged once when the page opens. The half selector moves channel controls into eight columns or
 * parks them. refresh loads the AUX sections with argument 0 and each existing channel with its
 * own index. Any control change is passed up as a value-entry request.
 */
#include "setup_editor/Setp_FX.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    constexpr int multiFxAddress = 6;
    constexpr int channelRowC = 1;
    // The allocation row starts 4 pixels further right than the two send rows; columnXOfRow picks
    // between them.
    constexpr int allocationX = 50, sendX = 46;
    constexpr int aux1Y = 108, aux2Y = 278;

    using ControlEntry = SetupPageControls::ControlEntry;

    // Channel 1 of each row; channel c lies 98 c further right, binds field c
    // and sends with d = c.
    constexpr ControlEntry allocationSpec{"", 0, allocationX, 50, 50, 40, 13, 0, multiFxAddress, channelRowC, 0, 0, 0, 2, 0,
                                  315, false};
    constexpr ControlEntry aux1SendSpec{"", 3, sendX, 164, 59, 80, 17, 0, multiFxAddress, channelRowC, 0, 2, -1, 100, -1, 364,
                                false};
    constexpr ControlEntry aux2SendSpec{"", 3, sendX, 334, 59, 80, 23, 0, multiFxAddress, channelRowC, 0, 3, -1, 100, -1, 364,
                                false};

    // The first index in controls of each per-channel row.
    constexpr int rowStarts[] = {Setp_FX::allocationRow, Setp_FX::aux1SendRow, Setp_FX::aux2SendRow};

    int columnXOfRow (int rowStart)
    {
        return rowStart == Setp_FX::allocationRow ? allocationX : sendX;
    }
} // namespace

Setp_FX::Setp_FX (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    // The order of these calls fixes the indices 0-15, 16-31, 32-35, 36-51 and 52-55, which the
    // Control enum relies on.
    addChannelRow (allocationSpec);
    addChannelRow (aux1SendSpec);
    addAuxSection (aux1Y, false);
    addChannelRow (aux2SendSpec);
    addAuxSection (aux2Y, true);

    // addControl was given no listener, so the page listens to every control here and stops
    // listening in the destructor.
    for (auto* control : controls)
        control->addChangeListener (this);

    halfSelector = std::make_unique<LscrollClass>();
    addChildComponent (*halfSelector);
    halfSelector->setup (60, 448, 700, 30, 2, true);
    halfSelector->segmented = LscrollClass::segmentedStrip;
    // A maximum of 1 gives two positions, one for each half of the channels.
    halfSelector->maximum = 1;
    halfSelector->addChangeListener (this);
    halfSelector->setVisible (true);

    // Columns are placed first, then visibility is set from the setup.
    showChannelHalf (0);
    showChannelsOfSetup();
}

Setp_FX::~Setp_FX()
{
    halfSelector->removeChangeListener (this);

    for (auto* control : controls)
        control->removeChangeListener (this);
}

// The channel's number is its label.
void Setp_FX::addChannelRow (const SetupPageControls::ControlEntry& firstChannel)
{
    for (int channel = 0; channel < channelTotal; ++channel)
    {
        auto item = firstChannel;
        // Channel c sits 98 × c further right: channel index 3 (label 4) of the allocation row
        // starts at 50 + 294 = 344 until showChannelHalf moves it.
        item.x += columnSpacing * channel;
        item.field = channel;
        item.d = channel;
        SetupPageControls::addControl (*this, model, controls, item, nullptr).label = juce::String (channel + 1);
    }
}

void Setp_FX::addAuxSection (int y, bool second)
{
    const auto pick = [second] (int first, int other) { return second ? other : first; };

    const ControlEntry section[] = {
        {"Override", 0, 130, y, 50, 40, pick (27, 31), 0, multiFxAddress, 0, 0, pick (2, 3), 0, 1, 0, 318, false},
        {"Chain", 54, 216, y, 170, 40, pick (272, 312), 0, multiFxAddress, 0, 0, pick (0, 1), 0, 8192, 0, 2200, false},
        {"Modulation", 0, 410, y, 170, 40, pick (271, 311), 0, multiFxAddress, 0, 0, pick (6, 7), 0, 255, 0, 381,
         false},
        {"Output", 0, 610, y, 70, 40, pick (29, 33), 0, multiFxAddress, 0, 0, pick (4, 5), 0, 2, 0, 317, false},
    };

    for (const auto& item : section)
    {
        auto& control = SetupPageControls::addControl (*this, model, controls, item, nullptr);
        // Chain is the only section entry with type 54, so it alone is styled as a name box.
        if (item.type == 54)
            SetupPageControls::styleAsNameBox (control);
        control.setVisible (true);
    }
}

int Setp_FX::zoneCountOfSetup() const
{
    const auto* setup = model->store.multi;
    // With no setup loaded the count is 0, so no channel shows.
    return setup != nullptr ? setup->getCommonZoneCount() : 0;
}

// Which channels show is decided once, from the setup as the page opens.
void Setp_FX::showChannelsOfSetup()
{
    const auto count = zoneCountOfSetup();

    for (int channel = 0; channel < channelTotal; ++channel)
        for (const auto rowStart : rowStarts)
            channelControl (rowStart, channel).setVisible (channel < count);

    // A setup with 5 zones shows channels 1-5 in each row and hides the selector; a setup with 8
    // or more zones shows the selector.
    halfSelector->setVisible (count >= channelsPerHalf);
    repaint();
}

void Setp_FX::showChannelHalf (int half)
{
    channelHalf = half;
    const auto firstShown = half * channelsPerHalf;

    for (int channel = 0; channel < channelTotal; ++channel)
    {
        // Column is the channel's place in the current half. Half 1 puts channel index 9 in column
        // 1, at 46 + 98 = 144 in the send rows and 148 in the allocation row, and parks index 3.
        const auto column = channel - firstShown;
        const auto shown = column >= 0 && column < channelsPerHalf;

        for (const auto rowStart : rowStarts)
            SetupPageControls::moveToX (channelControl (rowStart, channel),
                                        shown ? columnXOfRow (rowStart) + columnSpacing * column
                                              : SetupPageControls::parkedX);
    }
}

void Setp_FX::refresh()
{
    auto* setup = model->store.multi;
    if (setup == nullptr)
        return;

    // Zones are indexed before any control reads from the setup.
    setup->indexZones();

    for (const auto index : {aux1Override, aux1Modulation, aux1Chain, aux2Override, aux2Modulation, aux2Chain,
                             aux1Output, aux2Output})
        controls[index]->loadValueFromModel (0);

    // Channels beyond the setup's zone count, or beyond 16, are not loaded and keep their earlier
    // values.
    const auto count = juce::jmin ((int) channelTotal, zoneCountOfSetup());
    for (int channel = 0; channel < count; ++channel)
        for (const auto rowStart : rowStarts)
            channelControl (rowStart, channel).loadValueFromModel (channel);
}

void Setp_FX::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == halfSelector.get())
    {
        // The half follows the selector: two presses in one message still agree.
        showChannelHalf (juce::jlimit (0, 1, halfSelector->value));
        return;
    }

    const auto index = controls.indexOf (dynamic_cast<TesCont*> (source));
    // Sources that are neither the selector nor one of the controls are ignored.
    if (index < 0)
        return;

    // clickedIndex changes only when passUp reports that a request went up.
    if (SetupPageControls::passUp (SetupPageControls::takeEvents (*controls[index]), events, *this))
        clickedIndex = index;
}

void Setp_FX::paint (juce::Graphics& g)
{
    SetupPageControls::paintGround (g, *model, getWidth(), getHeight());

    SetupPageControls::useLabelFont (g, 12.0f * fontScale);
    g.drawText ("Allocate FX per Channel:", layoutOriginX + 20, layoutOriginY + 6, 300, 12,
                juce::Justification::centredLeft, false);

    const auto& override1 = *controls[aux1Override];
    const auto& override2 = *controls[aux2Override];
    SetupPageControls::drawTitle (g, "Multi FX", {44, 16, 90, 14}, fontScale);
    SetupPageControls::drawTitle (g, "AUX 1", {override1.getX() - 86, override1.getY(), 90, 14}, fontScale);
    // Both AUX titles use AUX 1 Override's x, 86 pixels to its left, and each sits at its own
    // Override's height.
    SetupPageControls::drawTitle (g, "AUX 2", {override1.getX() - 86, override2.getY(), 90, 14}, fontScale);

    // Bands whose ends lie outside the page: a line above and below each section.
    const auto bandWidth = getWidth() - 2 * (controls[allocationRow]->getX() - 20) + 100;
    g.setColour (juce::Colour (0x33aaaaaa));
    for (const auto* section : {&override1, &override2})
        g.drawRect (-10, section->getY() - 10, bandWidth, 170, 2);
}
