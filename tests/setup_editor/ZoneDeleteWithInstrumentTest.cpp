/*
 * Runs a SetupEdit against a V5310Simulator over fake MIDI ports. Everything the editor sends goes
 * to the simulator, and the simulator's replies come back on the input port from the simulator's
 * own thread. Each test gives both sides the same setup, deletes a zone through the confirmation
 * box callbacks, and pumps the message loop until the reload is over. It then compares the zone
 * counts and zone bytes on both sides.
 */
#include "setup_editor/SetupEdit.h"

#include "fixtures/SetupBuilder.h"
#include "model/MidiCntrState.h"
#include "simulator/V5310Simulator.h"
#include "support/FakeMidiPorts.h"
#include "support/MessageLoop.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/progBarSM.h"

#include <gtest/gtest.h>

// Deleting a zone against a simulated instrument that answers from its own
// thread: the editor mirrors the delete, reads the zones back one reply at a
// time and ends up holding what the instrument holds.
class ZoneDeleteWithInstrumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ports.addOutput ("Instrument Out", "out-1");
        ports.addInput ("Instrument In", "in-1");
        model.midiDevices->updateDeviceList (false);
        model.selectPort (0, 0);
        model.midiDevices->updateDeviceList (true);
        model.selectPort (1, 0);

        // These two hooks close the loop: the observer passes every sent message to
        // instrument.receive, and the instrument's replies are delivered on in-1.
        instrument.toEditor = [this] (const juce::MidiMessage& message) { ports.deliver ("in-1", message); };
        ports.setSendObserver ([this] (const juce::String&, const FakeMidiPortLayer::Bytes& message)
                               { instrument.receive (message); });
    }

    // The editor is destroyed before the instrument's thread stops, and only after both are gone
    // are the hooks cleared.
    void TearDown() override
    {
        editor.reset();
        instrument.stopThread();
        ports.setSendObserver (nullptr);
        instrument.toEditor = nullptr;
    }

    ObjMultiClass& setup() { return *model.store.multi; }

    // The editor and the instrument start from the same setup of `count`
    // zones, each zone's bytes its own.
    void openEditorOnSetupOf (int count)
    {
        fixtures::SetupShape shape;
        shape.zones.assign ((size_t) count, fixtures::ZoneShape());
        for (int zone = 0; zone < count; ++zone)
            shape.zones[(size_t) zone].seed = zone + 1;
        setup().loadSetup (fixtures::buildSetup (shape).bytes);

        instrument.setCurrentSetup (setup().common->data, editorZones (count));
        instrument.startThread();

        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        settle();
    }

    // Copies the data of the first count zones, so count must not exceed the number of zones the
    // setup holds.
    std::vector<juce::MemoryBlock> editorZones (int count)
    {
        std::vector<juce::MemoryBlock> zones;
        for (int zone = 0; zone < count; ++zone)
            zones.push_back (setup().zones[zone]->data);
        return zones;
    }

    // Runs five rounds of waiting for the instrument to go idle and pumping the loop, because a
    // reply handled in one round can trigger a request that is only answered in the next.
    void settle()
    {
        for (int round = 0; round < 5; ++round)
        {
            instrument.waitUntilIdle (2000);
            MessageLoop::pump (20);
        }
    }

    // Clears the instrument's requests after selecting the zone, so zoneRequests sees only what
    // the delete caused. It then stops the box's timer and calls timedOut directly, so the wait
    // ends at once.
    void deleteZone (int zone)
    {
        editor->selectZone (zone);
        settle();
        instrument.clearRequests();

        for (auto* button : editor->actionButtons)
            if (button->getButtonId() == SetupEdit::deleteZoneId)
                editor->buttonClicked (button, SetupEdit::deleteZoneId);

        ASSERT_NE (editor->messageBox, nullptr);
        auto* box = editor->messageBox;
        editor->okClicked (box, box->getContext());
        box->stopTimer();
        editor->timedOut (box, box->getContext());
    }

    // The zone indexes of the zone-data requests the instrument received, in order.
    std::vector<int> zoneRequests() const
    {
        std::vector<int> zones;
        for (const auto& message : instrument.getRequests())
            if (message.size() > 12 && message[0] == 0xf0 && message[5] == 0x0b && message[9] == 0x02 &&
                message[11] == 0x00)
                zones.push_back (message[10]);
        return zones;
    }

    FakeMidiPortLayer ports;
    MidiCntrState model{ports};
    V5310Simulator instrument;
    std::unique_ptr<SetupEdit> editor;
};

// Deleting zone 2 of 8 mirrors the delete at once and reloads five zones, starting at zone 2. If
// the instrument carries out the command, it keeps 7 zones and is asked for zones 2-6. If it
// ignores the command, its header reply raises the count back to 8 and zones 2-7 are read, while
// the strip stays at 7 buttons.
TEST_F (ZoneDeleteWithInstrumentTest, TheReloadReadsTheZonesFromTheDeletedOneOnAndMatchesTheInstrument)
{
    for (const bool ignored : {false, true})
    {
        SCOPED_TRACE (ignored ? "command ignored" : "command carried out");
        // The instrument object lives through both rounds, so its command count carries over, and
        // only the difference counts for this round.
        const int commandsBefore = instrument.getZoneCommandCount();
        instrument.ignoreZoneCommands = ignored;
        openEditorOnSetupOf (8);
        deleteZone (2);

        ASSERT_TRUE (editor->reloadingZones);
        EXPECT_EQ (editor->reloadSegments, 5);
        EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return !editor->reloadingZones; }, 2000));
        settle();

        EXPECT_EQ (instrument.getZoneCommandCount(), commandsBefore + 1);
        const auto expectedCount = ignored ? 8 : 7;
        const auto expectedOrder = ignored ? std::vector<int>{2, 3, 4, 5, 6, 7} : std::vector<int>{2, 3, 4, 5, 6};
        EXPECT_EQ (zoneRequests(), expectedOrder);
        EXPECT_EQ (editor->reloadBar, nullptr);

        EXPECT_EQ (instrument.getCurrentZoneCount(), expectedCount);
        EXPECT_EQ (setup().getCommonZoneCount(), expectedCount);
        EXPECT_EQ (editorZones (expectedCount), instrument.getCurrentZones());

        // The strip follows the mirrored delete; a header that raises the
        // count again leaves it there (only a lower count moves the selection).
        int shown = 0;
        for (auto* button : editor->zoneButtons)
            shown += button->isVisible() ? 1 : 0;
        EXPECT_EQ (shown, 7);

        // Ends the round: the next openEditorOnSetupOf call restarts the thread, and the cleared
        // requests do not leak into the next check.
        editor.reset();
        instrument.stopThread();
        instrument.clearRequests();
    }
}

// No reload starts because no zone follows the deleted one. The header reply moves the selection
// down to zone 4 with its LED lit, and zone 5 is never requested.
TEST_F (ZoneDeleteWithInstrumentTest, DeletingTheLastZoneMovesTheSelectionOnTheHeaderReply)
{
    openEditorOnSetupOf (6);
    deleteZone (5);

    EXPECT_EQ (editor->reloadBar, nullptr);
    EXPECT_FALSE (editor->reloadingZones);
    settle();

    EXPECT_EQ (instrument.getCurrentZoneCount(), 5);
    EXPECT_EQ (setup().getCommonZoneCount(), 5);
    EXPECT_EQ (editor->currentZone, 4);
    EXPECT_TRUE (editor->zoneButtons[4]->ledOn);
    for (const auto zone : zoneRequests())
        EXPECT_NE (zone, 5);
}

// The instrument never answers, but the reload still ends within reloadSilenceMs plus one second.
// The editor keeps its own shifted zones.
TEST_F (ZoneDeleteWithInstrumentTest, ASilentInstrumentLeavesTheMirrorAndTheReloadStillEnds)
{
    instrument.faults.silent = true;
    openEditorOnSetupOf (6);
    const auto before = editorZones (6);
    deleteZone (1);

    ASSERT_TRUE (editor->reloadingZones);
    EXPECT_TRUE (
        MessageLoop::pumpUntil ([this] { return !editor->reloadingZones; }, SetupEdit::reloadSilenceMs + 1000));
    EXPECT_EQ (editor->reloadBar, nullptr);
    EXPECT_EQ (setup().getCommonZoneCount(), 5);
    auto movedDown = before[2];
    // Zone 1 should now hold the old zone 2 bytes, with byte 3 rewritten to its new position, 1.
    movedDown[3] = 1;
    EXPECT_EQ (editorZones (5)[1], movedDown);
}
