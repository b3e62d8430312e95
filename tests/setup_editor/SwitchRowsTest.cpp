/*
 * Tests the switch and key-trigger assignment rows against the controller setup held by the shared
 * fixture. Each test builds a row with makeRow, fills it from a zone's record with loadZone and
 * then checks which controls are visible, what values they hold and which MIDI messages the fake
 * ports recorded. Record fields are written with setRecord before loading. ports.clearSent runs
 * just before the step under test, so only that step's messages are counted. The fixture holds a
 * single row, so each makeRow call replaces the previous one.
 */
#include "setup_editor/Multi_Key.h"
#include "setup_editor/Multi_Switch.h"

#include "AssignmentRowFixture.h"

// The switch rows and the key-trigger rows, side by side: one controller
// record each, controls shown by mode and velocity.
class SwitchRowsTest : public AssignmentRowTest
{
protected:
    // Builds a Multi_Key or Multi_Switch into the fixture's one row and destroys any row built
    // before it, so a reference returned by an earlier call is no longer valid after the next
    // call.
    SwitchAssignmentRow& makeRow (bool keyTrigger, int controllerNumber)
    {
        if (keyTrigger)
            row = std::make_unique<Multi_Key> (&model, "Key 1", controllerNumber);
        else
            row = std::make_unique<Multi_Switch> (&model, "Switch 1", controllerNumber);
        row->setBounds (0, 0, 780, SwitchAssignmentRow::rowHeight);
        return *row;
    }

    // Reads a control of the current row by index, so makeRow must have run first because row
    // starts empty.
    int value (int control) const { return row->controls[control]->getValue(); }

    std::unique_ptr<SwitchAssignmentRow> row;
};

// A new row of either kind that has not been loaded reports mode -1, shows only controls 0 and 1
// with OFF and Momentary, has its class's full control count and sends nothing.
TEST_F (SwitchRowsTest, NewRowsShowModeAndTypeOnly)
{
    loadControllerSetup();
    // Clears what loading the setup sent, so the final check sees only what building the rows
    // sent.
    ports.clearSent();

    for (const bool keyTrigger : {false, true})
    {
        auto& r = makeRow (keyTrigger, keyTrigger ? 18 : 8);
        EXPECT_EQ (r.getMode(), -1);
        EXPECT_EQ (visibleControls (r), std::vector<int> ({0, 1}));
        EXPECT_EQ (r.controls[0]->getValueText(), "OFF");
        EXPECT_EQ (r.controls[1]->getValueText(), "Momentary");
        EXPECT_EQ (r.controls.size(), keyTrigger ? Multi_Key::controlCount : Multi_Switch::controlCount);
    }
    EXPECT_TRUE (ports.sentMessages().empty());
}

// The third argument of setRecord picks the field: 7 is the mode, 18 the velocity, 0 the
// destination and 12 key 3. For example, a switch in notes mode shows 0, 1 and range (7, 15) at
// velocity 64, and range (7, 23) at velocity -1, because per-key velocity adds eight controls. Key
// triggers shift those ranges up by two.
TEST_F (SwitchRowsTest, LoadedModeAndVelocityChooseTheControlsShown)
{
    struct Case
    {
        const char* what;
        bool keyTrigger;
        int controllerNumber, mode, velocity;
        std::vector<int> visible;
    };
    const Case cases[] = {
        {"switch off", false, 8, -1, 64, {0, 1}},
        {"switch MIDI CC", false, 9, 0, 64, range (0, 6)},
        {"switch notes", false, 4, 1, 64, joined ({{0, 1}, range (7, 15)})},
        {"switch notes per key", false, 30, 1, -1, joined ({{0, 1}, range (7, 23)})},
        {"switch MIDI CC with per-key velocity", false, 45, 0, -1, range (0, 6)},
        {"mode byte 2 reads as notes", false, 17, 2, 64, joined ({{0, 1}, range (7, 15)})},
        {"key trigger off", true, 18, -1, -1, {0, 1}},
        {"key trigger MIDI CC", true, 19, 0, 64, range (0, 8)},
        {"key trigger notes", true, 20, 1, 64, joined ({range (0, 3), range (9, 17)})},
        {"key trigger notes per key", true, 29, 1, -1, joined ({range (0, 3), range (9, 25)})},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup();
        setRecord (1, c.controllerNumber, 7, c.mode);
        setRecord (1, c.controllerNumber, 18, c.velocity);
        setRecord (1, c.controllerNumber, 0, 74);
        setRecord (1, c.controllerNumber, 12, 60); // Key 3
        ports.clearSent();

        auto& r = makeRow (c.keyTrigger, c.controllerNumber);
        r.loadZone (1);

        EXPECT_EQ (visibleControls (r), c.visible) << c.what;
        EXPECT_EQ (r.getKeyVelocity(), c.velocity) << c.what;
        const auto destination = c.keyTrigger ? Multi_Key::destinationControl : Multi_Switch::destinationControl;
        const auto key3 = (c.keyTrigger ? Multi_Key::firstKeyControl : Multi_Switch::firstKeyControl) + 2;
        EXPECT_EQ (value (destination), 74) << c.what;
        EXPECT_EQ (value (key3), 60) << c.what;
        // loadZone leaves every per-key velocity control at 0, even when it is shown; only
        // loadKeyVelocities fills them, as the last test checks.
        for (int i = r.getFirstKeyVelocityControl(); i < r.controls.size(); ++i)
            EXPECT_EQ (value (i), 0) << c.what << ": velocities come from the table only";
        // Every control must carry the loaded zone, which is 1 here, as its addressB.
        for (auto* control : r.controls)
            EXPECT_EQ (control->addressB, 1) << c.what;
        EXPECT_TRUE (ports.sentMessages().empty()) << c.what;
    }
}

// Every zone gets mode 1 in record 26. A mode of 1 can therefore only come from a real read of
// that record, and every other case must read -1 or 0.
TEST_F (SwitchRowsTest, ShortRecordsAndMissingZonesReadAsTheyShould)
{
    struct Case
    {
        const char* what;
        bool keyTrigger;
        int controllerNumber, zone, zoneCount;
        int mode;
    };
    const Case cases[] = {
        {"short record reads off", true, 25, 0, 4, -1},
        {"record after a short one", true, 26, 0, 4, 1},
        {"zone above the count", false, 8, 4, 4, 0},
        {"zone 16", false, 8, 16, 16, 0},
        {"zone -1", true, 26, -1, 4, 0},
        {"record the zone lacks", false, 46, 0, 4, 0},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup (c.zoneCount);
        for (int zone = 0; zone < c.zoneCount; ++zone)
            setRecord (zone, 26, 7, 1);

        auto& r = makeRow (c.keyTrigger, c.controllerNumber);
        r.loadZone (c.zone);

        EXPECT_EQ (r.getMode(), c.mode) << c.what;
        // With mode 0, each control from index 2 on must hold 0 clamped into its own range. A
        // control whose minimum is above 0 therefore holds its minimum.
        if (c.mode == 0)
        {
            for (int i = 2; i < r.controls.size(); ++i)
                EXPECT_EQ (value (i), juce::jlimit (r.controls[i]->getMinimum(), r.controls[i]->getMaximum(), 0))
                    << c.what << " control " << i;
        }
    }
}

// After two fixed leading numbers, each expected sequence gives the zone, the controller number,
// the record offset and the value. For example, Vel 8 of switch 45 in zone 2 writes 100 to offset
// 38. Paired switches write the destination to offsets 0 and 1, while switch 9 and pedal 17 write
// offset 0 twice.
TEST_F (SwitchRowsTest, EditsSendTheRecordsAddress)
{
    struct Case
    {
        const char* what;
        bool keyTrigger;
        int controllerNumber, zone, control, value;
        std::vector<Sequence> expected;
    };
    const Case cases[] = {
        {"Destination of a pair sends its partner", false, 3, 0, 2, 20, {{5, 0, 3, 3, 0, 20}, {5, 0, 3, 3, 1, 20}}},
        {"first of the pairs", false, 8, 1, 2, 7, {{5, 1, 3, 8, 0, 7}, {5, 1, 3, 8, 1, 7}}},
        {"Switch 5 pairs", false, 12, 1, 2, 7, {{5, 1, 3, 12, 0, 7}, {5, 1, 3, 12, 1, 7}}},
        {"Switch 9 pairs", false, 16, 1, 2, 7, {{5, 1, 3, 16, 0, 7}, {5, 1, 3, 16, 1, 7}}},
        {"Switch 2 sends twice", false, 9, 0, 2, 11, {{5, 0, 3, 9, 0, 11}, {5, 0, 3, 9, 0, 11}}},
        {"pedal 1b sends twice", false, 17, 0, 2, 11, {{5, 0, 3, 17, 0, 11}, {5, 0, 3, 17, 0, 11}}},
        {"Key 3 of Pad 2", false, 31, 4, 10, 60, {{5, 4, 3, 31, 23, 60}}},
        {"Vel 8", false, 45, 2, 23, 100, {{5, 2, 3, 45, 38, 100}}},
        {"Velocity", false, 1, 0, 7, 0, {{5, 0, 3, 1, 20, 0}}},
        {"Do of the third key trigger", true, 20, 0, 2, 1, {{5, 0, 3, 20, 18, 1}}},
        {"Key of a key trigger", true, 21, 3, 3, 36, {{5, 3, 3, 21, 19, 36}}},
        {"key trigger Destination once", true, 20, 0, 4, 20, {{5, 0, 3, 20, 0, 20}}},
        {"Vel 1 of a key trigger", true, 29, 0, 18, 5, {{5, 0, 3, 29, 31, 5}}},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup (8);
        auto& r = makeRow (c.keyTrigger, c.controllerNumber);
        r.loadZone (c.zone);
        auto& control = *r.controls[c.control];
        control.setValue (c.value == control.getMinimum() ? c.value + 1 : control.getMinimum()); // a real change
        // Drops the message from the preparatory setValue call, so only the edit's messages are
        // compared.
        ports.clearSent();

        control.changeValueAndSend (c.value);

        EXPECT_EQ (sentSequences(), c.expected) << c.what;
    }
}

// setMode (mode, request): request is the second argument, and a zone request goes out only when
// the mode really changes and request is true.
TEST_F (SwitchRowsTest, SetModeAsksForTheZoneOnlyOnAChangeAndWhenTold)
{
    for (const bool keyTrigger : {false, true})
    {
        loadControllerSetup();
        setRecord (2, 20, 7, 0);
        auto& r = makeRow (keyTrigger, 20);
        r.loadZone (2);
        ports.clearSent();

        r.setMode (0, true);
        EXPECT_TRUE (ports.sentMessages().empty()) << "the mode it has";

        r.setMode (1, false);
        EXPECT_TRUE (ports.sentMessages().empty()) << "no request asked for";

        // A real change to -1 with a request hides everything except controls 0 and 1 and asks
        // once for the loaded zone, zone 2.
        r.setMode (-1, true);
        EXPECT_EQ (visibleControls (r), std::vector<int> ({0, 1}));
        EXPECT_EQ (sentRequests(), juce::StringArray{zoneRequest (2)});
    }
}

// The row loads in MIDI CC mode with velocity -1. Switching it to notes shows the notes controls
// 7-15 but not the per-key velocities. Only a reload of a record that holds mode 1 reveals range
// (7, 23).
TEST_F (SwitchRowsTest, PerKeyVelocitiesStayHiddenAfterTurningToNotesUntilTheNextLoad)
{
    loadControllerSetup();
    setRecord (0, 9, 7, 0);
    setRecord (0, 9, 18, -1);
    auto& r = makeRow (false, 9);
    r.loadZone (0);

    r.setMode (1, true);
    EXPECT_EQ (visibleControls (r), joined ({{0, 1}, range (7, 15)}));

    setRecord (0, 9, 7, 1);
    r.loadZone (0);
    EXPECT_EQ (visibleControls (r), joined ({{0, 1}, range (7, 23)}));

    r.setMode (0, true);
    EXPECT_EQ (visibleControls (r), range (0, 6));
}

// Entries 30 and 32 hold 1s and 2s, so reading a neighbouring entry instead of 31 would show up as
// those values.
TEST_F (SwitchRowsTest, KeyVelocitiesComeFromTheTableWhileTheyShow)
{
    struct Case
    {
        const char* what;
        int tableSize; // -1: the full table
        bool perKey;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"full table", -1, true, {100, -1, 0, 127, -128, 5, 6, 7}},
        {"hidden velocities keep their values", -1, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty table", 0, true, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"table ending inside the entry", 31 * 8 + 3, true, {100, -1, 0, 0, 0, 0, 0, 0}},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup();
        setRecord (0, 31, 7, 1);
        setRecord (0, 31, 18, c.perKey ? -1 : 64);
        setKeyVelocities (30, {1, 1, 1, 1, 1, 1, 1, 1});
        setKeyVelocities (31, {100, -1, 0, 127, -128, 5, 6, 7});
        setKeyVelocities (32, {2, 2, 2, 2, 2, 2, 2, 2});
        // Truncates the velocity table. 31 * 8 + 3 ends three bytes into entry 31, so 100, -1 and
        // 0 survive and the rest read 0.
        if (c.tableSize >= 0)
            setup().switchValues.setSize ((size_t) c.tableSize);

        auto& r = makeRow (false, 31);
        r.loadZone (0);
        // Called after loadZone. With velocity 64 the per-key controls are hidden, and they keep
        // their 0s even though the table is full.
        r.loadKeyVelocities();

        std::vector<int> shown;
        for (int n = 0; n < 8; ++n)
            shown.push_back (value (r.getFirstKeyVelocityControl() + n));
        // The controls clamp into 0-127.
        std::vector<int> expected;
        // For example, -1 and -128 show as 0, and 127 stays 127.
        for (auto v : c.expected)
            expected.push_back (juce::jlimit (0, 127, v));
        EXPECT_EQ (shown, expected) << c.what;
    }
}
