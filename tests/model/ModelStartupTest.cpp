// Building the model: members and start-up results, and opening the saved ports.
#include "ModelFixture.h"

TEST_F (ModelTest, StartUpLeavesEveryMemberReady)
{
    const auto& m = *model;

    // The settings list has 87 items, and every item from 55 to the end starts as the text "0".
    ASSERT_EQ (m.settingsItems.size(), 87);
    for (int i = 55; i < 87; ++i)
        EXPECT_EQ (m.settingsItems[i], "0") << i;

    // Items 10 to 18 and item 42 each hold their own default, checked one by one.
    EXPECT_EQ (m.settingsItems[10], "333");
    for (int i = 11; i <= 16; ++i)
        EXPECT_EQ (m.settingsItems[i], "0") << i;
    EXPECT_EQ (m.settingsItems[17], "402");
    EXPECT_EQ (m.settingsItems[18], "0");
    EXPECT_EQ (m.settingsItems[42], "1");
    EXPECT_EQ (m.keyboardChannel, 1);
    EXPECT_EQ (m.keyboardOctave, 3);

    // The table has one number per row. Each of the 16 channels starts on program 1, with value 1
    // in the rows channelParameterRow gives for 11 and 15.
    EXPECT_EQ (m.parameterTable.number.size(), ParameterTable::rowCount);
    EXPECT_EQ (m.controlParameterRows.size(), 27);
    EXPECT_EQ (m.getParameterName (9), "Pan");

    ASSERT_EQ (m.channelPrograms.size(), 16);
    for (int z = 0; z < 16; ++z)
    {
        EXPECT_EQ (m.channelPrograms[z], 1);
        EXPECT_EQ (m.parameterTable.value[ParameterTable::channelParameterRow (z, 11)], 1);
        EXPECT_EQ (m.parameterTable.value[ParameterTable::channelParameterRow (z, 15)], 1);
    }

    // The note table has 128 entries, and none of them holds 1.
    ASSERT_EQ (m.noteTable.size(), 128);
    EXPECT_EQ (m.noteTable.indexOf (1), -1);
    for (const auto* table : { &m.bankSelect, &m.receivedProgram, &m.hostChannelBytes })
        EXPECT_EQ (table->size(), 16);
    EXPECT_EQ (m.programSelection.size(), 16);

    // The four count blocks have size 16 and the four controller lists size 2048, whatever they
    // hold at start.
    for (const auto* counts : { &m.programControllerCounts, &m.insertControllerCounts,
                                &m.aux1ControllerCounts, &m.aux2ControllerCounts })
        EXPECT_EQ (counts->getSize(), 16u);
    for (const auto* lists : { &m.programControllers, &m.insertControllers, &m.aux1Controllers, &m.aux2Controllers })
        EXPECT_EQ (lists->getSize(), 2048u);

    // At start the model is not busy, answered, scanning, routing or timing. No input or output is
    // selected (-1), and every saved port name reads NONE.
    EXPECT_FALSE (m.busy.load());
    EXPECT_FALSE (m.identityAnswered.load());
    EXPECT_FALSE (m.scanOpen.load());
    EXPECT_FALSE (m.transferRouting);
    EXPECT_FALSE (m.isTimerRunning());
    EXPECT_EQ (m.sampleRate, 44100.0);
    EXPECT_NE (m.spoolMem1, nullptr);
    EXPECT_NE (m.spoolMem2, nullptr);
    ASSERT_NE (m.midiDevices, nullptr);
    EXPECT_EQ (m.midiDevices->currentInput, -1);
    EXPECT_EQ (m.midiDevices->currentOutput, -1);
    EXPECT_EQ (m.portNames, juce::StringArray ("NONE", "NONE", "NONE"));
    EXPECT_EQ (m.store.deviceMode, 1);
    EXPECT_EQ (m.store.currentSetup, 1);
    EXPECT_TRUE (m.stateEvents.isEmpty());
    EXPECT_TRUE (m.eventCodes.isEmpty());
    // The image set holds 14 images once the model is built.
    EXPECT_EQ (model->orbResor.getAllImages().size(), 14);
}

// A saved name opens a port only when it has 3 characters or more and a
// device carries exactly that name; the output in use is never closed.
TEST_F (ModelTest, SavedPortsOpenOnlyOnAnExactName)
{
    // A device named exactly "In" exists, so the second case fails on the three-character rule
    // alone and not on a missing device.
    ports.addInput ("In", "in-short");
    ports.addOutput ("Out", "out-short");

    struct Case { const char* input; const char* output; bool inputOpen; bool outputOpen; };
    const Case cases[] {
        { "Instrument In", "Instrument Out", true, true },   // exact
        { "In", "Ou", false, false },                        // under 3 characters ("In" exists)
        { "instrument in", "INSTRUMENT OUT", false, false }, // case differs
        { "Elsewhere", "NONE", false, false },               // not connected
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.input);
        // Each case builds a fresh model. The expected open counts of 1 or 0 rely on the previous
        // model's ports being closed when that model is destroyed.
        model = nullptr;
        model = std::make_unique<MidiCntrState> (ports);
        model->portNames = { c.input, c.output, "NONE" };
        model->openSavedPorts();

        EXPECT_EQ (model->midiDevices->inputEnabled, c.inputOpen);
        EXPECT_EQ (model->midiDevices->currentInput, c.inputOpen ? 0 : -1);
        EXPECT_EQ (ports.inputCounts ("in-1").open, c.inputOpen ? 1 : 0);
        EXPECT_EQ (ports.inputCounts ("in-short").open, 0);
        EXPECT_EQ (model->midiDevices->outputEnabled, c.outputOpen);
        EXPECT_EQ (ports.outputCounts ("out-1").open, c.outputOpen ? 1 : 0);
    }

    // With ports open, names that find nothing close the input but not the output.
    model->portNames = { "Instrument In", "Instrument Out", "NONE" };
    // First both saved names open their ports. Then names that match no device close the input,
    // while the output stays open and enabled.
    model->openSavedPorts();
    model->portNames = { "Elsewhere", "Elsewhere", "NONE" };
    model->openSavedPorts();
    EXPECT_EQ (ports.inputCounts ("in-1").open, 0);
    EXPECT_EQ (ports.outputCounts ("out-1").open, 1);
    EXPECT_TRUE (model->midiDevices->outputEnabled);

    // The model opened the input with itself as the callback: incoming
    // messages reach the inbox.
    model->portNames = { "Instrument In", "NONE", "NONE" };
    // Only the input is reopened this time, and delivering a note-on to it reports one receiver.
    model->openSavedPorts();
    EXPECT_EQ (ports.deliver ("in-1", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)), 1);
}
