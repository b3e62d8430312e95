// Building the model: members and start-up results, and opening the saved ports.
#include "ModelFixture.h"

TEST_F (ModelTest, StartUpLeavesEveryMemberReady)
{
    const auto& m = *model;

    ASSERT_EQ (m.settingsItems.size(), 87);
    for (int i = 55; i < 87; ++i)
        EXPECT_EQ (m.settingsItems[i], "0") << i;

    EXPECT_EQ (m.settingsItems[10], "333");
    for (int i = 11; i <= 16; ++i)
        EXPECT_EQ (m.settingsItems[i], "0") << i;
    EXPECT_EQ (m.settingsItems[17], "402");
    EXPECT_EQ (m.settingsItems[18], "0");
    EXPECT_EQ (m.settingsItems[42], "1");
    EXPECT_EQ (m.keyboardChannel, 1);
    EXPECT_EQ (m.keyboardOctave, 3);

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

    ASSERT_EQ (m.noteTable.size(), 128);
    EXPECT_EQ (m.noteTable.indexOf (1), -1);
    for (const auto* table : { &m.bankSelect, &m.receivedProgram, &m.hostChannelBytes })
        EXPECT_EQ (table->size(), 16);
    EXPECT_EQ (m.programSelection.size(), 16);

    for (const auto* counts : { &m.programControllerCounts, &m.insertControllerCounts,
                                &m.aux1ControllerCounts, &m.aux2ControllerCounts })
        EXPECT_EQ (counts->getSize(), 16u);
    for (const auto* lists : { &m.programControllers, &m.insertControllers, &m.aux1Controllers, &m.aux2Controllers })
        EXPECT_EQ (lists->getSize(), 2048u);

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
    EXPECT_EQ (model->orbResor.getAllImages().size(), 14);
}

// A saved name opens a port only when it has 3 characters or more and a
// device carries exactly that name; the output in use is never closed.
TEST_F (ModelTest, SavedPortsOpenOnlyOnAnExactName)
{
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
    model->openSavedPorts();
    model->portNames = { "Elsewhere", "Elsewhere", "NONE" };
    model->openSavedPorts();
    EXPECT_EQ (ports.inputCounts ("in-1").open, 0);
    EXPECT_EQ (ports.outputCounts ("out-1").open, 1);
    EXPECT_TRUE (model->midiDevices->outputEnabled);

    // The model opened the input with itself as the callback: incoming
    // messages reach the inbox.
    model->portNames = { "Instrument In", "NONE", "NONE" };
    model->openSavedPorts();
    EXPECT_EQ (ports.deliver ("in-1", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)), 1);
}

//==============================================================================
#include "fixtures/SetupBuilder.h"
#include "library/FileMan.h"
#include "library/SettingsFiles.h"

namespace
{
    // Writes bank texts, settings and ports files into the user folder before
    // building the model again.
    class StartupFilesTest : public ModelTest
    {
    protected:
        void restart()
        {
            model = nullptr;
            model = std::make_unique<MidiCntrState> (ports);
        }

        static void writeBank (int typeCode, const std::map<int, juce::MemoryBlock>& records)
        {
            ObjBankHolder holder;
            loadFixtureBank (holder, typeCode, records);
            const auto file = FileMan::getUserBankFile (typeCode);
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (file.replaceWithData (holder.bank.data.getData(), holder.bank.data.getSize()));
        }

        static juce::StringArray defaultItems()
        {
            juce::StringArray items;
            makeDefaultSettings (items);
            return items;
        }

        static void writeSettings (const juce::StringArray& items)
        {
            const auto file = MidiCntrState::getSettingsFile();
            file.getParentDirectory().createDirectory();
            file.replaceWithText (joinSettingsItems (items));
        }

        static void writePorts (const juce::String& input, const juce::String& output)
        {
            const auto file = MidiCntrState::getPortsFile();
            file.getParentDirectory().createDirectory();
            juce::MemoryOutputStream bytes;
            bytes << input << (char) 0x0f << output << (char) 0x10 << "NONE" << (char) 0x11;
            file.replaceWithData (bytes.getData(), bytes.getDataSize());
        }
    };
}

TEST_F (StartupFilesTest, BanksFillSetupOneAndProgramOneOnEveryChannel)
{
    fixtures::ProgramShape shape;
    shape.name = "Fixture One";
    shape.controls = { { 64, 0xffff, "Sustain" }, { 5, 3, "Brightness" } };
    shape.entries = { { 1, 64, 10, 64 }, { 2, 5, 20, 11 }, { 4, 0x31, 5, 14 }, { 3, 0x21, 3, 74 } };
    auto program = fixtures::buildProgram (shape).bytes;
    setWord (program, 109, 1);   // insert chain 1
    setWord (program, 121, 2);   // AUX 1 chain 2
    setByte (program, 83, 0x40);

    fixtures::FxChainShape chain;
    chain.entries = { { 0x0101, 1 } };
    chain.controls = { { 0x31, 0, "Drive Amount" } };
    const auto insertChain = fixtures::buildFxChain (chain).bytes;
    chain.controls = { { 0x21, 0, "Reverb Time" } };
    const auto auxChain = fixtures::buildFxChain (chain).bytes;

    fixtures::SetupShape setupShape;
    setupShape.name = "Fixture Setup";
    setupShape.zones = { fixtures::ZoneShape(), fixtures::ZoneShape() };
    const auto setup = fixtures::buildSetup (setupShape);

    writeBank (138, { { 1, program } });
    writeBank (156, { { 1, insertChain }, { 2, auxChain } });
    writeBank (155, { { 1, setup.bytes } });
    restart();

    EXPECT_EQ (model->store.multi->data, setup.bytes);
    EXPECT_EQ (model->store.multi->zones[1]->data, setup.zones[1].bytes);

    for (int z = 0; z < 16; ++z)
    {
        SCOPED_TRACE (z);
        const auto& edit = *model->store.programEdits[z];
        EXPECT_EQ (edit.data, program);
        EXPECT_EQ (value (ParameterTable::channelParameterRow (z, 0)), 1);
        EXPECT_EQ (value (ParameterTable::channelParameterRow (z, 3)), 2);
        EXPECT_EQ (value (ParameterTable::channelParameterRow (z, 9)), 0x40);
        EXPECT_EQ (edit.vptData->program.names[1], "Brightness");
        EXPECT_EQ (edit.vptData->insert.names[0], "Drive Amount");
        EXPECT_EQ (edit.vptData->aux1.names[0], "Reverb Time");
        EXPECT_EQ ((int) model->programControllerCounts[z], 1);
        EXPECT_EQ ((int) model->insertControllers[128 * z], 14);
        EXPECT_EQ ((int) model->aux2Controllers[128 * z], 74);
        EXPECT_EQ (model->parameterTable.nameKey[ParameterTable::controllerRow (z, 14)], "Drive Amount");
        EXPECT_EQ (value (ParameterTable::controllerRow (z, 11)), 20);
    }
}

TEST_F (StartupFilesTest, SettingsItemsAfterStartUp)
{
    struct Case
    {
        const char* name;
        std::map<int, juce::String> items;  // over the defaults
        int itemCount;                      // items written to the file
        const char* item42;
        bool panelItemsReset;
    };

    const Case cases[] {
        { "channel 7 kept", { { 42, "7" } }, 55, "7", true },
        { "channel 17", { { 42, "17" } }, 55, "1", true },
        { "negative channel", { { 42, "-3" } }, 55, "1", true },
        { "empty channel", { { 42, "" } }, 55, "1", true },
        { "sign and digits", { { 42, "+12abc" } }, 55, "+12abc", true },
        { "panel items marked", { { 10, "333" }, { 11, "5" }, { 17, "9" }, { 18, "x" } }, 55, "1", false },
        { "marker with tail", { { 10, "333x" }, { 11, "5" } }, 55, "1", false },
        { "negative marker", { { 10, "-333" }, { 11, "5" } }, 55, "1", true },
        { "long file", { { 42, "16" } }, 60, "16", true },
        { "two items", { { 42, "9" } }, 2, "1", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto items = defaultItems();
        for (const auto& [index, text] : c.items)
            items.set (index, text);
        while (items.size() < c.itemCount)
            items.add ("extra");
        items.removeRange (c.itemCount, items.size());

        writeSettings (items);
        restart();

        const auto& read = model->settingsItems;
        ASSERT_EQ (read.size(), 87);
        EXPECT_EQ (read[42], juce::String (c.item42));
        EXPECT_EQ (read[55], "0");
        EXPECT_EQ (model->keyboardChannel, 1);

        if (c.panelItemsReset)
        {
            EXPECT_EQ (read.joinIntoString (",", 10, 9), "333,0,0,0,0,0,0,402,0");
        }
        else
        {
            EXPECT_EQ (read[11], "5");
            EXPECT_EQ (read[10], items[10]);
            EXPECT_EQ (read[17], c.items.count (17) != 0 ? c.items.at (17) : juce::String ("0"));
        }
    }
}

TEST_F (StartupFilesTest, SavedPortsAreOpenedAtStartUp)
{
    ports.addInput ("In", "in-short");

    writePorts ("Instrument In", "Instrument Out");
    restart();
    EXPECT_EQ (ports.inputCounts ("in-1").open, 1);
    EXPECT_EQ (ports.outputCounts ("out-1").open, 1);
    EXPECT_EQ (model->portNames[0], "Instrument In");

    writePorts ("In", "instrument out");
    restart();
    EXPECT_EQ (ports.inputCounts ("in-short").open, 0);
    EXPECT_EQ (ports.inputCounts ("in-1").open, 0);
    EXPECT_EQ (ports.outputCounts ("out-1").open, 0);
    EXPECT_FALSE (model->midiDevices->inputEnabled);
}
