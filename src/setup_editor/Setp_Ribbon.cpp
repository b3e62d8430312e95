/*
 * Builds the ribbon page around a free-standing sections control and three sector rows, and
 * listens to all of their controls. A change of sections is stored into the first zone, after
 * which refresh reloads every control and shows or hides sectors 2 and 3. Row edits are not stored
 * here; a row control's value-entry request is passed up, and the page records which row and
 * control made it.
 */
#include "setup_editor/Setp_Ribbon.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    constexpr int firstZone = 0;
} // namespace

Setp_Ribbon::Setp_Ribbon (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // paint fills the whole area with a solid colour, so the page can be marked opaque.
    setOpaque (true);

    // Common byte 38; the page writes the label above it.
    const SetupPageControls::ControlEntry sectionsSpec{"Number of Sections", 0, originX - 20, originY + 20, 110, 40, 3, 15, 4,
                                               0, 0, 2, 0, 1, 0, 340, true};
    juce::OwnedArray<TesCont> single; // addControl appends to an array; the page keeps the one control apart
    SetupPageControls::addControl (*this, model, single, sectionsSpec, this);
    // removeAndReturn hands the control to sections without deleting it, leaving single empty when
    // it goes out of scope.
    sections.reset (single.removeAndReturn (0));
    sections->setVisible (true);

    // Sector rows stack 130 pixels apart from y 100, so sector 3 starts at y 360.
    for (int sector = 0; sector < sectorTotal; ++sector)
    {
        auto* row = rows.add (new Multi_Ribbon (model, "Sector " + juce::String (sector + 1), sector));
        addAndMakeVisible (row);
        row->setBounds (0, 100 + 130 * sector, 780, 130);
    }

    for (auto* row : rows)
        for (auto* control : row->controls)
            control->addChangeListener (this);
}

Setp_Ribbon::~Setp_Ribbon()
{
    sections->removeChangeListener (this);

    for (auto* row : rows)
        for (auto* control : row->controls)
            control->removeChangeListener (this);
}

void Setp_Ribbon::refresh()
{
    sections->loadValueFromModel (firstZone);

    // Any non-zero sections value counts as three sections; zero hides the rows for sectors 2 and
    // 3.
    const auto threeSections = sections->getValue() != 0;
    rows[1]->setVisible (threeSections);
    rows[2]->setVisible (threeSections);

    for (auto* row : rows)
        for (auto* control : row->controls)
            control->loadValueFromModel (firstZone);
}

void Setp_Ribbon::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == sections.get())
    {
        // The sections control's queued events are dropped because its change is handled here and
        // never passed up.
        sections->events.clearQuick();
        sections->storeValueToModel (firstZone);
        // refresh reloads the sections value as well, then reshapes the rows from it.
        refresh();
        return;
    }

    handleRowControl (source);
}

// A row control's edit has gone to the instrument already; only a request
// for the value-entry panel goes up.
void Setp_Ribbon::handleRowControl (juce::ChangeBroadcaster* source)
{
    for (int rowIndex = 0; rowIndex < rows.size(); ++rowIndex)
    {
        auto& controls = rows[rowIndex]->controls;
        // A source that is not a TesCont casts to null and matches no control in the row.
        const auto index = controls.indexOf (dynamic_cast<TesCont*> (source));

        if (index < 0)
            continue;

        // requestRow and requestControl change only when passUp reports a request went up, so they
        // keep the last requester.
        if (SetupPageControls::passUp (SetupPageControls::takeEvents (*controls[index]), events, *this))
        {
            requestRow = rowIndex;
            requestControl = index;
        }
        return;
    }
}

void Setp_Ribbon::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));

    g.setColour (sections->labelColour);
    g.setFont (juce::Font ("Arial", sections->labelFontSize * scale, juce::Font::plain));
    SetupPageControls::drawLabelAbove (g, *sections, 17);
}
