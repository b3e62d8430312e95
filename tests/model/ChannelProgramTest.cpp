// Giving a channel a program: the edit buffer, the channel's rows, the parsed
// control lists, the controller assignment, and the program record readers.
#include "ModelFixture.h"

#include "model/RecordNames.h"

using fixtures::ControlRecordShape;
using fixtures::FxChainShape;
using fixtures::ProgramShape;
using fixtures::VptEntryShape;

namespace
{
    constexpr int z = 2;  // the channel most tests use

    // Map a channel parameter number or a controller number to its row in the model's parameter
    // table for channel z, so expectations can read values and name keys by row.
    int channelRow (int p)     { return ParameterTable::channelParameterRow (z, p); }
    int controllerRow (int c)  { return ParameterTable::controllerRow (z, c); }

    // Chain ids: insert 2, AUX 1 7, AUX 2 none; mixer bytes chosen for the
    // bit and sign edges.
    juce::MemoryBlock mixerProgram (ProgramShape shape, int insertChain = 2, int aux1Chain = 7, int aux2Chain = 0)
    {
        // Start from a built program record, then overwrite single bytes and 16-bit words at fixed
        // offsets. The three chain ids go to 109, 121 and 133, so a test can point a program at
        // chains 8, 9 or 99 just by passing other arguments.
        auto bytes = fixtures::buildProgram (shape).bytes;
        setByte (bytes, 80, 0xfe);
        setByte (bytes, 83, 0xfe);
        setByte (bytes, 108, 0x03);
        setWord (bytes, 109, insertChain);
        setByte (bytes, 111, 0x95);
        setByte (bytes, 112, 0x80);
        setWord (bytes, 121, aux1Chain);
        setWord (bytes, 133, aux2Chain);
        return bytes;
    }

    // Each table entry reads as location, control id, value and controller, as the expectations
    // below use them: { 2, 5, 20, 11 } gives controller 11 the name of control 5 and the value 20
    // at location 2.
    ProgramShape controlledShape()
    {
        ProgramShape shape;
        shape.layerCount = 2;
        // Control records are id, value and name. The value 0xffff is expected to parse as -1 and
        // 3 to stay 3.
        shape.controls = { { 64, 0xffff, "Sustain" }, { 5, 3, "Brightness" } };
        shape.entries = {
            { 1, 64, 10, 64 },    // program control
            { 4, 64, 99, 64 },    // same controller again: the first wins
            { 2, 5, 20, 11 },     // AUX 1
            { 3, 0x21, 3, 74 },   // AUX 2, named by the AUX 1 chain's list
            { 1, 5, 1, 0 },       // controllers 0 and 32 are never assigned
            { 1, 5, 1, 32 },
            { 1, 5, 1, 0xff },    // a negative controller
            { 0, 5, 1, 12 },      // locations outside 1-4
            { 5, 5, 1, 13 },
            { 4, 0x31, 5, 14 },   // insert
        };
        return shape;
    }

    // Builds an fx chain record with one fixed entry and the given control records. A chain's list
    // supplies names for AUX and insert controls that the program's own list does not name.
    juce::MemoryBlock chainWithControls (const std::vector<ControlRecordShape>& controls)
    {
        FxChainShape shape;
        shape.entries = { { 0x0101, 1 } };
        shape.controls = controls;
        return fixtures::buildFxChain (shape).bytes;
    }

    class ChannelProgramTest : public ModelTest
    {
    protected:
        // Type code 138 loads the program bank and 156 the fx chain bank. Chains always come from
        // the fixture's map, so every test sees chains 2, 7, 8 and 9 and no record at any other
        // id, such as 0 or 99.
        void loadBanks (const std::map<int, juce::MemoryBlock>& programs)
        {
            loadFixtureBank (*model->store.programBank, 138, programs);
            loadFixtureBank (*model->store.fxChainBank, 156, chains);
        }

        // Both accessors dereference without checks, so they rely on the model having created an
        // edit buffer with vptData for channel z.
        ObjProgramEditClass& edit() { return *model->store.programEdits[z]; }
        ProgramVptData& vpt() { return *edit().vptData; }

        // Count arrays hold one byte per channel, and controller lists hold 128 bytes per channel.
        // Entry i of channel z sits at 128 * z + i, so with z = 2 and i = 0 the read is byte 256.
        int count (const juce::MemoryBlock& counts) const { return (juce::uint8) counts[(size_t) z]; }
        int controllerAt (const juce::MemoryBlock& list, int i) const { return (juce::uint8) list[(size_t) (128 * z + i)]; }

        std::map<int, juce::MemoryBlock> chains {
            { 2, chainWithControls ({ { 64, 1, "Insert Sustain" }, { 0x31, 4, "Drive" } }) },
            { 7, chainWithControls ({ { 0x21, 0, "Reverb Time" } }) },
            { 8, chainWithControls ({ { 0x40, 0, "" } }) },           // a 12-byte list
            { 9, chainWithControls ({}) },                            // a 4-byte list
        };
    };
}

TEST_F (ChannelProgramTest, AssignsBufferRowsListsAndControllers)
{
    const auto program = mixerProgram (controlledShape());
    // Programs 1 and 300 load identical bytes, so only the program number tells them apart.
    loadBanks ({ { 1, program }, { 300, program } });

    // Rows 2, 12 and 13 are set beforehand and are expected to keep 77, so the assignment must not
    // write those parameters.
    for (int p : { 2, 12, 13 })
        model->parameterTable.setValue (channelRow (p), 77);

    model->setChannelProgram (300, z);

    EXPECT_EQ (model->channelPrograms[z], 300);
    EXPECT_EQ (edit().data, program);

    // Rows 0 and 3 follow the insert and AUX 1 chain ids 2 and 7, and row 11 holds the program
    // number. Rows 9 and 10 expect 254 and -2, the unsigned and signed readings of a 0xfe byte.
    const std::pair<int, int> rows[] {
        { 0, 2 }, { 1, 1 }, { 3, 7 }, { 4, 21 }, { 5, 1 }, { 6, 0 }, { 7, 0 }, { 8, 1 },
        { 9, 254 }, { 10, -2 }, { 11, 300 }, { 14, 2 }, { 15, 44 }, { 2, 77 }, { 12, 77 }, { 13, 77 },
    };
    for (auto [p, expected] : rows)
        EXPECT_EQ (value (channelRow (p)), expected) << "parameter " << p;

    // The program list parses both controls, with 0xffff reading -1. The insert list takes its two
    // names from chain 2. Entry 6, whose controller byte is 0xff, reads as controller -1.
    EXPECT_EQ (vpt().program.count, 2);
    EXPECT_EQ (vpt().program.values[0], -1);
    EXPECT_EQ (vpt().program.values[1], 3);
    EXPECT_EQ (vpt().insert.count, 2) << vpt().insert.names.joinIntoString ("|");
    EXPECT_EQ (vpt().insert.names[1], "Drive");
    EXPECT_EQ (vpt().aux1.ids[0], 0x21);
    EXPECT_EQ (vpt().entryCount, 10);
    EXPECT_EQ (vpt().entryControllers[6], -1);

    // Each location's list keeps one controller: the repeated 64, controllers 0 and 32, the
    // negative one, and locations 0 and 5 are all dropped before they are counted.
    EXPECT_EQ (count (model->programControllerCounts), 1);
    EXPECT_EQ (controllerAt (model->programControllers, 0), 64);
    EXPECT_EQ (count (model->aux1ControllerCounts), 1);
    EXPECT_EQ (controllerAt (model->aux1Controllers, 0), 11);
    EXPECT_EQ (count (model->aux2ControllerCounts), 1);
    EXPECT_EQ (controllerAt (model->aux2Controllers, 0), 74);
    EXPECT_EQ (count (model->insertControllerCounts), 1);
    EXPECT_EQ (controllerAt (model->insertControllers, 0), 14);

    // The program's own list names a control before the chains do.
    const std::tuple<int, const char*, int> controllers[] {
        { 64, "Sustain", 10 }, { 11, "Brightness", 20 }, { 74, "Reverb Time", 3 }, { 14, "Drive", 5 },
    };
    // Controller 64 shows the program's Sustain rather than chain 2's Insert Sustain, and every
    // value comes from the entry's value field.
    for (auto [c, name, expected] : controllers)
    {
        EXPECT_EQ (model->parameterTable.nameKey[controllerRow (c)], juce::String (name)) << c;
        EXPECT_EQ (value (controllerRow (c)), expected) << c;
    }

    // Dropped controllers keep an empty name key, so a row only gets a name when an entry is
    // assigned to it.
    for (int skipped : { 0, 32, 12, 13 })
        EXPECT_EQ (model->parameterTable.nameKey[controllerRow (skipped)], juce::String()) << skipped;

    // Other channels are untouched, and the assignment itself sends and posts nothing.
    EXPECT_EQ (value (ParameterTable::channelParameterRow (3, 9)), value (ParameterTable::channelParameterRow (4, 9)));
    EXPECT_TRUE (model->eventCodes.isEmpty());
}

TEST_F (ChannelProgramTest, SameProgramAgainChangesNothingUntilAnotherCameBetween)
{
    loadBanks ({ { 1, mixerProgram (ProgramShape()) }, { 300, mixerProgram (controlledShape()) } });

    // Assigning the program the channel already holds must not rewrite the rows, so the hand-set 5
    // in row 9 survives.
    model->setChannelProgram (300, z);
    model->parameterTable.setValue (channelRow (9), 5);
    model->setChannelProgram (300, z);
    EXPECT_EQ (value (channelRow (9)), 5);

    // Program numbers of 0 and below are refused, and channelPrograms keeps 300.
    model->setChannelProgram (0, z);
    model->setChannelProgram (-4, z);
    EXPECT_EQ (model->channelPrograms[z], 300);

    // Passing through program 1 makes 300 a change again, so row 9 is read from the record once
    // more and returns to 254.
    model->setChannelProgram (1, z);
    model->setChannelProgram (300, z);
    EXPECT_EQ (value (channelRow (9)), 254);
}

TEST_F (ChannelProgramTest, MissingPiecesKeepWhatTheChannelHad)
{
    ProgramShape noList;                 // no control records, two table entries
    noList.entries = { { 1, 1, 1, 20 }, { 1, 1, 1, 21 } };
    ProgramShape shortTable = controlledShape();
    shortTable.entries.resize (3);       // under 4 entries

    // Program 301 names chains 2, 7 and 0, and program 302 names 8, 9 and 99. Chains 0 and 99 have
    // no record in the chain bank.
    loadBanks ({ { 1, mixerProgram (ProgramShape()) },
                 { 300, mixerProgram (controlledShape()) },
                 { 301, mixerProgram (noList, 2, 7, 0) },
                 { 302, mixerProgram (shortTable, 8, 9, 99) } });

    model->setChannelProgram (300, z);
    // A copy of the names parsed from 300, compared after loading 301 to show that a program with
    // no control records leaves the earlier list in place.
    const auto programList = vpt().program.names;

    // No control list: program list and entries stay; AUX 2 id 0 keeps its list.
    model->setChannelProgram (301, z);
    EXPECT_EQ (vpt().program.names, programList);
    EXPECT_EQ (vpt().entryCount, 10);
    EXPECT_EQ (count (model->programControllerCounts), 1);

    // Under 4 entries the entries stay; a 12-byte chain list sets only the
    // count; a 4-byte list and a chain without record leave theirs alone.
    model->setChannelProgram (302, z);
    EXPECT_EQ (vpt().program.count, 2);
    EXPECT_EQ (vpt().entryCount, 10);
    // Chain 8 brings the insert count to 0, yet names[1] still holds chain 2's Drive because that
    // slot is not written.
    EXPECT_EQ (vpt().insert.count, 0);
    EXPECT_EQ (vpt().insert.names[1], "Drive");
    EXPECT_EQ (vpt().aux1.count, 1);
    EXPECT_EQ (vpt().aux1.names[0], "Reverb Time");

    // A program without record leaves the buffer; the rows still follow it.
    const auto held = edit().data;
    model->setChannelProgram (555, z);
    EXPECT_EQ (edit().data, held);
    // Row 11 still takes the new number. Row 9 keeps 302's 254 because no record bytes were read.
    EXPECT_EQ (value (channelRow (11)), 555);
    EXPECT_EQ (value (channelRow (14)), 4);
    EXPECT_EQ (value (channelRow (9)), 254);
}

TEST_F (ChannelProgramTest, ShortRecordEmptiesTheBufferAndOutsideChannelsChangeNothing)
{
    // Record 40 is 22 zero bytes. The assertion only requires the stored length to fall between 21
    // and 23; with 22 stored, 22 - 21 = 1 lies within 0 to 2.
    loadBanks ({ { 2, mixerProgram (ProgramShape()) }, { 40, juce::MemoryBlock (22, true) } });
    ASSERT_TRUE (juce::isPositiveAndNotGreaterThan (model->store.programBank->bank.getRecordLength (40) - 21, 2));

    model->setChannelProgram (2, z);  // start-up gave every channel program 1
    ASSERT_FALSE (edit().data.isEmpty());
    // A record this short empties the edit buffer and sets rows 9 and 10 to 0 instead of keeping
    // what program 2 gave.
    model->setChannelProgram (40, z);
    EXPECT_TRUE (edit().data.isEmpty());
    EXPECT_EQ (value (channelRow (9)), 0);
    EXPECT_EQ (value (channelRow (10)), 0);

    // Channel 16's rows would be channel 0's controllers.
    const auto before = model->parameterTable.value.getAll();
    model->setChannelProgram (1, 16);
    model->setChannelProgram (1, -1);
    model->applyChannelProgramValues (16, 2, 7, 0);
    EXPECT_EQ (model->parameterTable.value.getAll(), before);
    // No out-of-range call grows channelPrograms past its 16 entries.
    EXPECT_EQ (model->channelPrograms.size(), 16);
}

TEST_F (ChannelProgramTest, ControlListParseRules)
{
    // A value of 128 or more reads -1; names past the count are cleared; ids
    // past the count stay; a count larger than the block reads only inside it.
    ProgramShape shape;
    // The literal is split so that the hex escape takes only 05 and not the following C. The
    // parsed name is expected to be Ccc.
    shape.controls = { { 1, 127, "A" }, { 2, 128, "Bb" }, { 3, 0xffff, "\x05" "Ccc" } };
    // Control id 9 appears in no list, so controller 73 is left without a name.
    shape.entries = { { 1, 1, 0, 70 }, { 1, 2, 0, 71 }, { 1, 3, 0, 72 }, { 1, 9, 0, 73 } };
    loadBanks ({ { 2, mixerProgram (shape) } });

    auto& list = vpt().program;
    // Slots 0 to 38 are filled with marker ids 500 + k and the name old. After parsing, names past
    // the count are cleared up to slot 38, but ids are kept: ids[3] still reads 503.
    for (int k = 0; k < 39; ++k)
    {
        list.ids.set (k, 500 + k);
        list.names.set (k, "old");
    }

    model->setChannelProgram (2, z);
    EXPECT_EQ (list.count, 3);
    EXPECT_EQ (list.values[0], 127);
    EXPECT_EQ (list.values[1], -1);
    EXPECT_EQ (list.names[2], "Ccc");
    EXPECT_EQ (list.names[3], "");
    EXPECT_EQ (list.names[38], "");
    EXPECT_EQ (list.ids[3], 503);
    EXPECT_EQ (model->parameterTable.nameKey[controllerRow (71)], "Bb");
    EXPECT_EQ (model->parameterTable.nameKey[controllerRow (73)], "");  // no list has id 9
}

TEST (ProgramRecordReaders, PostLayerOffsetAndInformationText)
{
    // A bare program bank, with no model, so the record readers are tested on their own.
    ObjProgramBankClass bank;

    ProgramShape fourLayers;
    fourLayers.layerCount = 4;
    // Names of 7 and 9 characters give records of different lengths inside the four-layer program
    // whose post-layer offset is checked below.
    fourLayers.controls = { { 1, 0, "Seven77" }, { 2, 0, "Nine99999" } };
    fourLayers.entries = { { 1, 1, 0, 70 } };

    ProgramShape withInfo;
    for (int i = 0; i < 19; ++i)
        withInfo.controls.push_back ({ i + 1, 0, "Ctl" + juce::String (i) });
    // An information record with id 0x0180 is inserted at position 7. Its 0x0d byte and its @ are
    // both expected to come out as spaces in the text.
    withInfo.controls.insert (withInfo.controls.begin() + 7, { 0x0180, 0, "\x0dHello@World" });
    withInfo.controls.push_back ({ 0x0080, 0, "Later" });  // only the first information record counts

    ProgramShape manyRecords = withInfo;
    auto many = fixtures::buildProgram (manyRecords);
    // Setting byte 3 of the information section to 101 makes the reader return *** instead of the
    // text.
    setByte (many.bytes, many.infoSectionStart + 3, 101);

    ProgramShape none;
    auto highBytes = fixtures::buildProgram (withInfo);
    // Byte 8 of the information record is changed to 0xc3, and case 5 still expects the same text
    // as case 2.
    setByte (highBytes.bytes, highBytes.recordStarts[7] + 8, 0xc3);

    loadFixtureBank (bank, 138, { { 1, fixtures::buildProgram (fourLayers).bytes },
                                  { 2, fixtures::buildProgram (withInfo).bytes },
                                  { 3, many.bytes },
                                  { 4, fixtures::buildProgram (none).bytes },
                                  { 5, highBytes.bytes },
                                  { 6, juce::MemoryBlock (40, true) } });

    EXPECT_EQ (bank.getPostLayerSectionOffset (1), 1522 + 4 + 15 + 17);

    struct Case { int id; const char* text; };
    // A dash is returned for a program with no information record, for a 40-byte zero record, for
    // ids 7 and 9000 that have no record, and for -1.
    for (auto c : { Case { 2, " Hello World" }, Case { 3, "***" }, Case { 4, "-" }, Case { 5, " Hello World" },
                    Case { 6, "-" }, Case { 7, "-" }, Case { 9000, "-" }, Case { -1, "-" } })
        EXPECT_EQ (bank.bank.getProgramInfoText (c.id), juce::String (c.text)) << c.id;
}
