/*
 * Exercises Multi_Slider, one row of controls that edits a single controller entry of a setup
 * zone. Each test loads a controller setup through the AssignmentRowTest fixture, writes entry
 * fields into the zone objects with setEntry, builds a row with makeRow and calls refresh for a
 * zone. It then checks the values and visibility of the row's controls and what reached the ports:
 * parameter sequences decoded by sentSequences, or zone requests. Control indices follow
 * Multi_Slider::Control, with the mode control at index 0.
 */
#include "setup_editor/Multi_Slider.h"

#include "AssignmentRowFixture.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    using C = Multi_Slider::Control;
}

class MultiSliderTest : public AssignmentRowTest
{
protected:
    Multi_Slider& makeRow (int entry)
    {
        // Replaces any earlier row; 780 px is the width a row gets on a page with a scroll bar.
        row = std::make_unique<Multi_Slider> (&model, "Slider 1", entry);
        row->setBounds (0, 0, 780, Multi_Slider::rowHeight);
        return *row;
    }

    std::vector<int> values() const
    {
        std::vector<int> shown;
        for (auto* control : row->controls)
            shown.push_back (control->getValue());
        return shown;
    }

    std::unique_ptr<Multi_Slider> row;
};

TEST_F (MultiSliderTest, NewRowShowsOnlyModeAndSendsNothing)
{
    loadControllerSetup();
    ports.clearSent();
    auto& r = makeRow (4);

    EXPECT_EQ (r.getMode(), -1);
    EXPECT_EQ (visibleControls (r), std::vector<int> ({C::modeControl}));
    // Before any refresh only the mode control is visible, and the others hold their starting
    // values.
    EXPECT_EQ (values(), std::vector<int> ({-1, -1, -300, -1, 1, -1, -1}));
    EXPECT_TRUE (ports.sentMessages().empty());
}

TEST_F (MultiSliderTest, RefreshShowsTheEntryOfTheZoneWithoutSending)
{
    struct Case
    {
        const char* what;
        int entry, zone, mode;
        std::vector<int> visible, values;
    };
    const auto all = range (0, 6);
    // Zones 5, 16 and -1 lie outside the four loaded zones, so every field reads 0 except the
    // curve, which reads 1. Entry 14 sits after the short entry 11, which checks that reads step
    // over short entries.
    const Case cases[] = {
        {"entry in use", 4, 1, 0, all, {0, 74, -120, 5, 3, 64, 10}},
        {"entry off keeps its values out of sight", 4, 1, -1, {0}, {-1, 74, -120, 5, 3, 64, 10}},
        {"entry after a short one", 14, 2, 0, all, {0, 74, -120, 5, 3, 64, 10}},
        {"last knob", 27, 3, 0, all, {0, 74, -120, 5, 3, 64, 10}},
        {"zone above the count reads zeros", 4, 5, 0, all, {0, 0, 0, 0, 1, 0, 0}},
        {"zone 16", 4, 16, 0, all, {0, 0, 0, 0, 1, 0, 0}},
        {"zone -1", 4, -1, 0, all, {0, 0, 0, 0, 1, 0, 0}},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup (4);
        for (int zone = 0; zone < 4; ++zone)
        {
            // Pairs of field number and value: mode, destination, scale, add, curve, entry
            // position, exit value, in the order the controls show them.
            const int written[][2] = {{7, c.mode}, {0, 74}, {2, -120}, {3, 5}, {6, 3}, {4, 64}, {5, 10}};
            for (const auto& field : written)
                setEntry (zone, c.entry, field[0], field[1]);
        }
        ports.clearSent();

        auto& r = makeRow (c.entry);
        r.refresh (c.zone);

        EXPECT_EQ (r.getMode(), c.values[0]) << c.what;
        EXPECT_EQ (visibleControls (r), c.visible) << c.what;
        EXPECT_EQ (values(), c.values) << c.what;
        for (auto* control : r.controls)
            EXPECT_EQ (control->addressB, (juce::uint8) c.zone) << c.what;
        EXPECT_TRUE (ports.sentMessages().empty()) << c.what;
    }
}

TEST_F (MultiSliderTest, ValuesBeyondTheRangeAreClamped)
{
    loadControllerSetup();
    // The mode is set to 0 so the entry is in use; the other fields are written beyond their
    // ranges.
    setEntry (0, 19, 7, 0);
    setEntry (0, 19, 2, 400);
    setEntry (0, 19, 6, 12);
    setEntry (0, 19, 0, -5);

    auto& r = makeRow (19);
    r.refresh (0);

    // Scale 400 is clamped to 300, curve 12 to 9, and destination -5 to -1.
    EXPECT_EQ (r.controls[C::scaleControl]->getValue(), 300);
    EXPECT_EQ (r.controls[C::curveControl]->getValue(), 9);
    EXPECT_EQ (r.controls[C::destinationControl]->getValue(), -1);
}

TEST_F (MultiSliderTest, EditsGoToTheZoneShownOrToEveryZone)
{
    struct Case
    {
        const char* what;
        int control, value;
        int fifthPart;
        bool everyZone;
    };
    // Entry position and exit value go to every zone; the other fields go only to the zone shown.
    // The fifth part of the address is chosen by the control, not by the field number setEntry
    // uses.
    const Case cases[] = {
        {"Mode", C::modeControl, -1, 14, false},         {"Destination", C::destinationControl, 74, 0, false},
        {"Scale", C::scaleControl, -200, 1, false},      {"Add", C::addControl, 20, 2, false},
        {"Curve", C::curveControl, 5, 7, false},         {"Entry Position", C::entryPositionControl, 64, 5, true},
        {"Exit Value", C::exitValueControl, 0, 6, true},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup();
        setEntry (2, 8, 7, 0);
        auto& r = makeRow (8);
        r.refresh (2);
        ports.clearSent();

        r.controls[c.control]->changeValueAndSend (c.value);

        std::vector<Sequence> expected;
        // All 16 zones receive the edit even though only four are loaded; each sequence addresses
        // entry 8 with 5 and 2 as its first and third parts.
        for (int zone = 0; zone < 16; ++zone)
            if (c.everyZone || zone == 2)
                expected.push_back ({5, zone, 2, 8, c.fifthPart, c.value});
        EXPECT_EQ (sentSequences(), expected) << c.what;
        EXPECT_TRUE (sentRequests().isEmpty()) << c.what;
    }
}

TEST_F (MultiSliderTest, SetModeAsksForTheZoneOncePerChange)
{
    loadControllerSetup();
    setEntry (3, 4, 7, -1);
    auto& r = makeRow (4);
    r.refresh (3);
    ports.clearSent();

    // Setting the mode the row already has sends nothing.
    r.setMode (-1);
    EXPECT_TRUE (ports.sentMessages().empty()) << "the mode it has";

    r.setMode (0);
    EXPECT_EQ (visibleControls (r), range (0, 6));
    EXPECT_EQ (sentRequests(), juce::StringArray{zoneRequest (3)});

    // Repeating mode 0 adds no request, and going back to -1 adds one, so requests count changes,
    // not calls.
    r.setMode (0);
    r.setMode (-1);
    EXPECT_EQ (visibleControls (r), std::vector<int> ({0}));
    EXPECT_EQ (sentRequests(), (juce::StringArray{zoneRequest (3), zoneRequest (3)}));
    EXPECT_TRUE (sentSequences().empty());
}

TEST_F (MultiSliderTest, LabelsOfTheOtherControlsFollowTheMode)
{
    loadControllerSetup();
    auto& r = makeRow (4);
    const auto& destination = *r.controls[C::destinationControl];
    const auto& mode = *r.controls[C::modeControl];
    // A label is taken to lie 17 px above its control and 12 px tall.
    const juce::Rectangle<int> destinationLabel (destination.getX(), destination.getY() - 17, destination.getWidth(),
                                                 12);
    const juce::Rectangle<int> modeLabel (mode.getX(), mode.getY() - 17, mode.getWidth(), 12);

    const auto off = WidgetTest::paint (r);
    r.setMode (0);
    const auto on = WidgetTest::paint (r);

    EXPECT_FALSE (samePixels (off, on, destinationLabel)) << "the label appears with the control";
    // The destination label appears only with its control, while the mode label looks the same
    // whether the row is off or on.
    EXPECT_TRUE (samePixels (off, on, modeLabel)) << "Mode is labelled in both";
}
