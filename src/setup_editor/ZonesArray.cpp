/*
 * Builds the zone table's sixteen rows of child controls once, fills them from a setup in
 * loadSetup and routes their change messages. Each row has an overlay, four controls and a key
 * strip, held in parallel arrays indexed by row. The table listens to everything except the status
 * control and finds the row by comparing the broadcaster with each array's entry. In edit mode,
 * key edits keep the two key controls and the strip in step; in selection mode, any press only
 * selects the row and broadcasts. Through placeOverlay, the status value decides whether a row is
 * dimmed.
 */
#include "setup_editor/ZonesArray.h"

#include "model/MidiCntrState.h"
#include "model/ObjMultiClass.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/TesCont.h"
#include "widgets/courtain.h"

namespace
{
    // The group code given to every control of the table, alongside the fieldCode from its spec.
    constexpr int zoneHeaderGroup = 43;
    // The overlay, row numbers and highlight sit at rowTop + rowPitch × row, while controls add
    // their own yOffset to rowPitch × row: row 3's program sits at 84 + 9 = 93.
    constexpr int rowPitch = 28;
    constexpr int rowTop = 8;

    // A control of a table in selection mode: the wheel would edit the
    // current setup from a table that only offers zones to choose, so it is
    // swallowed here instead of reaching the control or the table's owner.
    class SelectingControl : public TesCont
    {
    public:
        using TesCont::TesCont;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    };

    // One control's setup: its field code, the value for addressE, its range and display kind,
    // then the bounds and type passed to TesCont::setup.
    struct RowControlSpec
    {
        const char* label;
        int field, fifth, minimum, maximum, displayKind;
        int x, yOffset, w, h, type;
    };

    constexpr RowControlSpec programSpec{"Program Assign", 93, 14, 0, 8191, 2100, 25, 9, 140, 22, 54};
    constexpr RowControlSpec keyLowSpec{"Key Zone Low", 17, 15, 0, 127, 777, 168, 10, 36, 18, 50};
    constexpr RowControlSpec keyHighSpec{"Key Zone High", 18, 16, 0, 127, 777, 552, 10, 36, 18, 50};
    // The status control sits at x −100, outside the table, and setRowShown never shows it. It
    // only holds the value placeOverlay checks, where 2 keeps the row undimmed.
    constexpr RowControlSpec statusSpec{"Status", 2, 0, 1, 2, 327, -100, 9, 80, 18, 0};

} // namespace

ZonesArray::ZonesArray (MidiCntrState* modelToUse, bool isSelectionMode)
    : model (modelToUse)
    , selectionMode (isSelectionMode)
{
    for (int row = 0; row < rowCount; ++row)
        buildRow (row);
}

ZonesArray::~ZonesArray()
{
    // Statuses are left out here because buildRow never subscribes to them.
    for (int row = 0; row < rowCount; ++row)
    {
        overlays[row]->removeChangeListener (this);
        programs[row]->removeChangeListener (this);
        keyLows[row]->removeChangeListener (this);
        keyHighs[row]->removeChangeListener (this);
        keyStrips[row]->removeChangeListener (this);
    }
}

void ZonesArray::buildRow (int row)
{
    const auto makeControl = [this] (juce::OwnedArray<TesCont>& array) -> TesCont&
    {
        // In selection mode the wheel-swallowing subclass is used. Both kinds are added hidden,
        // and only setRowShown makes them visible.
        auto* control =
            selectionMode ? new SelectingControl (model, model->orbResor) : new TesCont (model, model->orbResor);
        addChildComponent (control);
        return *array.add (control);
    };

    // The overlay is added before the controls, so those later siblings paint over it until
    // placeOverlay raises it.
    auto& overlay = *overlays.add (new courtain());
    addChildComponent (overlay);
    auto& keyLow = makeControl (keyLows);
    auto& keyHigh = makeControl (keyHighs);
    auto& program = makeControl (programs);
    auto& status = makeControl (statuses);
    auto& strip = *keyStrips.add (new ZoneKeyClass (341, 2));
    addChildComponent (strip);

    const auto configure = [this, row] (TesCont& control, const RowControlSpec& controlRow)
    {
        control.label = controlRow.label;
        control.fieldCode = (juce::uint8) controlRow.field;
        control.groupCode = zoneHeaderGroup;
        control.displayKind = controlRow.displayKind;
        control.setRange (controlRow.minimum, controlRow.maximum);
        // Controls start at their minimum until loadSetup writes the zone's values.
        control.setValue (controlRow.minimum);
        control.addressA = 5;
        control.addressB = (juce::uint8) row;
        control.addressE = controlRow.fifth;
        control.channel = 0;
        control.clickOnly = selectionMode;
        control.setup (controlRow.x, rowPitch * row + controlRow.yOffset, controlRow.w, controlRow.h, controlRow.type);
    };

    configure (program, programSpec);
    program.setFaceImage (getEmbeddedImage ("name_box.png"));
    program.valueColour = juce::Colour (0xffffffff);
    configure (keyLow, keyLowSpec);
    keyLow.setDragStep (3.0f);
    configure (keyHigh, keyHighSpec);
    keyHigh.setDragStep (3.0f);
    configure (status, statusSpec);

    strip.setSelectOnly (selectionMode);
    // This is the narrow 341-pixel strip, 14 pixels high, which is that strip's painted height at
    // scale 1.
    strip.setBounds (206, rowPitch * row + 11, 341, 14);
    // Parked off the table until placeOverlay finds the row should be dimmed.
    overlay.setBounds (-10, -10, 5, 5);

    overlay.addChangeListener (this);
    program.addChangeListener (this);
    keyLow.addChangeListener (this);
    keyHigh.addChangeListener (this);
    strip.addChangeListener (this);
}

void ZonesArray::setRowShown (int row, bool shown)
{
    programs[row]->setVisible (shown);
    keyLows[row]->setVisible (shown);
    keyHighs[row]->setVisible (shown);
    keyStrips[row]->setVisible (shown);
}

void ZonesArray::showAllRows()
{
    // Each control is hidden and then shown again; the status controls and overlays are left as
    // they are.
    for (int row = 0; row < rowCount; ++row)
        setRowShown (row, false);
    for (int row = 0; row < rowCount; ++row)
        setRowShown (row, true);
    repaint();
}

void ZonesArray::loadSetup (ObjMultiClass& setup)
{
    // indexZones runs before the zone count and zones[row] are read.
    setup.indexZones();
    // Clamped to 0–16, so rows past the setup's zones are hidden and a larger count cannot index
    // past the sixteen rows.
    zoneCount = juce::jlimit (0, rowCount, setup.getCommonZoneCount());

    for (int row = 0; row < rowCount; ++row)
    {
        if (row >= zoneCount)
        {
            setRowShown (row, false);
            continue;
        }

        // Each control reads its own header field of this setup's zone.
        const auto& zone = *setup.zones[row];
        for (auto* control : {statuses[row], programs[row], keyLows[row], keyHighs[row]})
            control->setValue (zone.getHeaderParameter (control->fieldCode));

        // The strip takes its range from the values just written to the key controls, so strip and
        // controls agree.
        keyStrips[row]->setKeyRange (keyLows[row]->getValue(), keyHighs[row]->getValue());
        keyStrips[row]->repaint();
        setRowShown (row, true);
    }

    // Overlays are placed only after every row's status is loaded, since placeOverlay reads the
    // status and the zone count.
    for (int row = 0; row < rowCount; ++row)
        placeOverlay (row);

    repaint();
}

void ZonesArray::placeOverlay (int row)
{
    auto& overlay = *overlays[row];

    // Rows past the zone count are parked too, whatever their status still holds.
    if (row < zoneCount && statuses[row]->getValue() != 2)
    {
        overlay.setBounds (25, rowTop + rowPitch * row, 564, 26);
        overlay.setVisible (true);
        // Clearing the flag first makes setting it a change every time, which brings the overlay
        // to the front again above its siblings.
        overlay.setAlwaysOnTop (false);
        overlay.setAlwaysOnTop (true);
        return;
    }

    // The overlay stays visible but lies outside the table.
    overlay.setBounds (-10, -10, 5, 5);
}

void ZonesArray::selectRow (int row, bool withRepaint)
{
    selectedRow = row;
    // Listeners read the choice from selectedRow; the repaint redraws the highlight that selection
    // mode paints over the children.
    sendChangeMessage();
    if (withRepaint)
        repaint();
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int row = 0; row < rowCount; ++row)
    {
        // The first row whose broadcaster matches handles the message, and the loop ends there.
        const bool lowMoved = source == keyLows[row];
        const bool keyControl = lowMoved || source == keyHighs[row];
        const bool strip = source == keyStrips[row];

        if (keyControl || strip)
        {
            if (selectionMode)
                selectRow (row, true);
            else if (strip)
                keyStripMoved (row);
            else
                keyControlChanged (row, lowMoved);
            return;
        }

        if (source == overlays[row])
        {
            // A press on a dimmed row selects it in either mode, without a repaint.
            selectRow (row, false);
            return;
        }

        // In edit mode the program control needs nothing from the table.
        if (source == programs[row])
        {
            if (selectionMode)
                selectRow (row, true);
            return;
        }
    }
}

// The partner end is only shown: the instrument receives the end the user moved.
void ZonesArray::keyControlChanged (int row, bool lowMoved)
{
    auto& low = *keyLows[row];
    auto& high = *keyHighs[row];
    low.events.clearQuick();
    high.events.clearQuick();

    // When the ends meet or cross, the moved end pushes the other: raising low to 70 while high is
    // 60 sets high to 70.
    if (high.getValue() <= low.getValue())
    {
        if (lowMoved)
            high.setValue (low.getValue());
        else
            low.setValue (high.getValue());
    }

    keyStrips[row]->setKeyRange (low.getValue(), high.getValue());
    keyStrips[row]->repaint();
}

void ZonesArray::keyStripMoved (int row)
{
    // The strip's new range is written back into both key controls with notification.
    keyLows[row]->setValueAndNotify (keyStrips[row]->getKeyLow(), true, true);
    keyHighs[row]->setValueAndNotify (keyStrips[row]->getKeyHigh(), true, true);
}

void ZonesArray::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff161616));
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));

    // Only loaded zones get a number, from "1." up to the zone count, right-aligned in an 18-pixel
    // column.
    for (int row = 0; row < zoneCount; ++row)
        g.drawText (juce::String (row + 1) + ".", 0, rowTop + rowPitch * row, 18, rowPitch,
                    juce::Justification::centredRight, false);
}

void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    // Drawn only in selection mode and over the children, so the row's controls do not cover it.
    if (!selectionMode || !juce::isPositiveAndBelow (selectedRow, rowCount))
        return;

    const juce::Rectangle<int> highlight (-2, rowTop + rowPitch * selectedRow, 600, 24);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (highlight);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (highlight, 1);
}
