/*
 * Loads a program onto a MIDI channel and derives what the channel shows from it. A set call
 * claims the channel and copies the program record into the channel's edit buffer when it is long
 * enough. applyChannelProgram then reads fixed bytes of that buffer into the channel's parameter
 * rows and passes the three FX chain ids on to applyChannelProgramValues. That step parses the
 * program's control list, its entry table and each chain's control list into the buffer's vptData.
 * assignChannelControllers turns the entry table into per-location controller lists and controller
 * rows, and later controller edits are written back into the entry table through
 * keepAssigningEntryInStep.
 */
#include "model/MidiCntrState.h"

#include "library/BankPreload.h"

#include "model/RecordNames.h"
#include "model/ProgramEntryTable.h"
#include "model/ProgramLayout.h"
#include "model/RawBytes.h"

namespace
{
    // Program records shorter than this are not copied into an edit buffer, which then keeps what
    // it held.
    constexpr int shortestProgramRecord = 21;
    // Stride of one channel in each controller list block and the size of the taken table; entry
    // controllers are stored as signed bytes, so a non-negative one always fits.
    constexpr int controllersPerChannel = 128;

    // Rows of a channel, counted from 16 z.
    enum ChannelRow
    {
        insertChainRow = 0, insertOutRow = 1, aux1ChainRow = 3, aux1LevelRow = 4, aux1OutRow = 5,
        aux2ChainRow = 6, aux2LevelRow = 7, aux2OutRow = 8, panRow = 9, levelRow = 10,
        programRow = 11, programBankRow = 14, programNumberRow = 15
    };

    // High byte first; each byte outside the data counts as 0.
    int bigEndianWord (const juce::MemoryBlock& data, juce::int64 position)
    {
        // The result lies in 0 to 65535.
        return (RawBytes::u8 (data, position) << 8) | RawBytes::u8 (data, position + 1);
    }

    // Whether entry k names a controller from one of the four locations that
    // give a program its controllers: program, AUX 1, AUX 2 and insert.
    bool assignsAController (const ProgramVptData& vpt, int k)
    {
        const auto location = vpt.entryLocations[k];
        // Entries with a location outside 1 to 4 or a negative controller are skipped by both the
        // assigner and entryAssigningController.
        return vpt.entryControllers[k] >= 0 && location >= 1 && location <= 4;
    }

    // Parses a block that starts with a control list's header word and count
    // into list. Records are read only while they lie inside the block.
    void parseControlList (const juce::MemoryBlock& block, ProgramControlList& list)
    {
        constexpr int recordHeader = 8;
        const auto size = (juce::int64) block.getSize();

        list.header = bigEndianWord (block, 0);
        list.count = bigEndianWord (block, 2);

        // Records start after the 4-byte head, each an 8-byte header (id at +2, value at +4, name
        // length at +6) followed by its name; with name lengths 5 and 3 the records start at 4 and
        // 17, and a third would start at 28.
        juce::int64 q = 4;

        // count is kept as read even when the block ends first; the columns not reached keep
        // earlier ids and values.
        for (int k = 0; k < list.count && q + recordHeader <= size; ++k)
        {
            const auto value = bigEndianWord (block, q + 4);
            const auto nameLength = bigEndianWord (block, q + 6);

            list.ids.set (k, bigEndianWord (block, q + 2));
            // Values of 128 and above are stored as -1.
            list.values.set (k, value < 128 ? value : -1);
            list.names.set (k, recordNameToString (block, (int) (q + recordHeader), nameLength));
            q += recordHeader + nameLength;
        }

        // Names from count up to the column size are cleared, so an earlier program's names do not
        // show.
        for (int k = list.count; k < ProgramVptData::initialColumnSize; ++k)
            list.names.set (k, {});
    }

    // The virtual parameter table at tableStart: kept as it is below 4 entries.
    void parseEntryTable (const juce::MemoryBlock& program, juce::int64 tableStart, ProgramVptData& vpt)
    {
        const auto entryCount = bigEndianWord (program, tableStart + 2);

        // With fewer than 4 entries the vpt entry fields keep what an earlier program left.
        if (entryCount < 4)
            return;

        // Copied zero-filled, so entries past the end of the program read as 0; 6 entries copy 28
        // bytes, a 4-byte head and 4 bytes each.
        const auto table = RawBytes::copyZeroFilled (program, tableStart, 4 * (juce::int64) entryCount + 4);
        vpt.entryHeader = bigEndianWord (table, 0);
        vpt.entryCount = entryCount;

        for (int k = 0; k < entryCount; ++k)
        {
            const auto entry = 4 + 4 * (juce::int64) k;
            vpt.entryLocations.set (k, RawBytes::s8 (table, entry));
            vpt.entryControlIds.set (k, RawBytes::s8 (table, entry + 1));
            vpt.entryValues.set (k, RawBytes::s8 (table, entry + 2));
            vpt.entryControllers.set (k, RawBytes::s8 (table, entry + 3));
        }
    }

    // The control list of FX chain id: kept below 10 bytes, emptied below 20.
    void parseChainControlList (ObjFXChainClass& chains, int chainId, ProgramControlList& list)
    {
        // The chain is scanned first, before its marker, entriesEnd and trailing section size are
        // read.
        chains.scanChainRecord (chainId);

        juce::MemoryBlock block;

        // Without a marker the block stays empty, and the size test below leaves the list as it
        // was.
        if (chains.findRecordMarker (chainId) != -1)
            block = chains.bank.copyRecordRange (chainId, chains.entriesEnd, chains.getTrailingSectionSize (chainId));

        if (block.getSize() < 10)
            return;

        // A block of 10 to 19 bytes empties the list by its count only; ids, values and names
        // stay.
        if (block.getSize() < 20)
            list.count = 0;
        else
            parseControlList (block, list);
    }
}

//==============================================================================
bool MidiCntrState::claimChannelProgram (int program, int channel)
{
    // OwnedArray indexing gives nullptr past its end, so this also rejects a channel with no edit
    // buffer.
    if (program < 1 || store.programEdits[channel] == nullptr)
        return false;

    // Selecting the program a channel already holds does nothing, so the edit buffer and its edits
    // are not reloaded.
    if (juce::isPositiveAndBelow (channel, channelPrograms.size()) && channelPrograms[channel] == program)
        return false;

    channelPrograms.set (channel, program);
    return true;
}

void MidiCntrState::setChannelProgram (int program, int channel)
{
    if (! claimChannelProgram (program, channel))
        return;

    // Without a program bank, or with a short record, the buffer's old contents are applied under
    // the new program number.
    if (store.programBank != nullptr && store.programBank->bank.getRecordLength (program) >= shortestProgramRecord)
        store.programEdits[channel]->setData (store.programBank->bank.copyRecord (program));

    applyChannelProgram (program, channel);
}

void MidiCntrState::setChannelProgramFromRecord (int program, int channel, const BankPreload::RecordRead& record)
{
    if (! claimChannelProgram (program, channel))
        return;

    // The bytes come from the record already read by the preload instead of from the program bank.
    if (record.length >= shortestProgramRecord)
        store.programEdits[channel]->setData (record.bytes);

    applyChannelProgram (program, channel);
}

// The channel's parameter rows, FX-chain lists and controllers from the
// program now in its edit buffer.
void MidiCntrState::applyChannelProgram (int program, int channel)
{
    const auto& data = store.programEdits[channel]->data;
    const auto row = [channel] (int p) { return ParameterTable::channelParameterRow (channel, p); };
    const auto byte = [&data] (int position) { return RawBytes::u8 (data, position); };

    parameterTable.setValue (row (insertChainRow), bigEndianWord (data, 109));
    // Only the low bit of byte 108 sets insert out.
    parameterTable.setValue (row (insertOutRow), byte (108) & 1);
    parameterTable.setValue (row (aux1ChainRow), bigEndianWord (data, 121));
    // The low 7 bits give the AUX level and the top bit its output: a byte of 0x85 gives level 5
    // and out 1.
    parameterTable.setValue (row (aux1LevelRow), byte (111) & 0x7f);
    parameterTable.setValue (row (aux1OutRow), byte (111) >> 7);
    parameterTable.setValue (row (aux2ChainRow), bigEndianWord (data, 133));
    parameterTable.setValue (row (aux2LevelRow), byte (112) & 0x7f);
    parameterTable.setValue (row (aux2OutRow), byte (112) >> 7);
    parameterTable.setValue (row (panRow), byte (83));
    // Level is read as a signed byte, pan as an unsigned one.
    parameterTable.setValue (row (levelRow), RawBytes::s8 (data, 80));
    parameterTable.setValue (row (programRow), program);
    // Program 300 gives bank 2 and number 44.
    parameterTable.setValue (row (programBankRow), program / 128);
    parameterTable.setValue (row (programNumberRow), program % 128);

    // The chain ids are read back from the table, so the chains parsed are whatever setValue kept.
    applyChannelProgramValues (channel,
                               parameterTable.value[row (insertChainRow)],
                               parameterTable.value[row (aux1ChainRow)],
                               parameterTable.value[row (aux2ChainRow)]);
}

void MidiCntrState::applyChannelProgramValues (int channel, int insertChain, int aux1Chain, int aux2Chain)
{
    auto* edit = store.programEdits[channel];

    if (edit == nullptr)
        return;

    const auto& program = edit->data;
    auto& vpt = *edit->vptData;

    const auto infoStart = ProgramLayout::getInfoSectionStart (ProgramLayout::getLayerCount (program));
    const auto walk = ProgramLayout::walkControlRecords (program, infoStart);

    // Without a control list, the program list and the entry fields keep their earlier contents.
    if (walk.listPresent)
    {
        // The program's control list is the bytes from the info section start up to the entry
        // table.
        parseControlList (RawBytes::copyZeroFilled (program, infoStart, walk.tableStart - infoStart), vpt.program);
        parseEntryTable (program, walk.tableStart, vpt);
    }

    // Without an FX chain bank the three chain lists keep their earlier contents.
    if (store.fxChainBank != nullptr)
    {
        parseChainControlList (*store.fxChainBank, insertChain, vpt.insert);
        parseChainControlList (*store.fxChainBank, aux1Chain, vpt.aux1);
        parseChainControlList (*store.fxChainBank, aux2Chain, vpt.aux2);
    }

    assignChannelControllers (channel, vpt);
}

// The channel's controllers by location, from the program's entry table: the
// first entry that names a controller wins; 0 and 32 are never assigned.
void MidiCntrState::assignChannelControllers (int channel, const ProgramVptData& vpt)
{
    juce::MemoryBlock* const counts[] { &programControllerCounts, &aux1ControllerCounts,
                                        &aux2ControllerCounts, &insertControllerCounts };
    juce::MemoryBlock* const lists[] { &programControllers, &aux1Controllers, &aux2Controllers, &insertControllers };

    // Only this channel's counts are reset; list bytes past a count stay from earlier assignments.
    for (auto* block : counts)
        RawBytes::write8 (*block, channel, 0);

    // taken is shared by all four locations, so a controller goes to one location at most: if
    // entry 0 names controller 7 for AUX 1 and entry 2 names 7 for the program, only AUX 1 gets
    // it.
    bool taken[controllersPerChannel] {};
    taken[0] = taken[32] = true;

    for (int k = 0; k < vpt.entryCount; ++k)
    {
        const auto controller = vpt.entryControllers[k];
        const auto location = vpt.entryLocations[k];

        if (! assignsAController (vpt, k) || taken[controller])
            continue;

        // Locations 1-4: program, AUX 1, AUX 2, insert.
        auto& count = *counts[location - 1];
        const auto assigned = RawBytes::u8 (count, channel);
        // Each channel owns 128 slots in each list, so channel 2's third controller at a location
        // goes to byte 258.
        RawBytes::write8 (*lists[location - 1], controllersPerChannel * channel + assigned, controller);
        RawBytes::write8 (count, channel, assigned + 1);

        const auto row = ParameterTable::controllerRow (channel, controller);
        // The controller row takes the entry's name and value.
        parameterTable.setControllerNameKey (row, fxEntryName (vpt, k));
        parameterTable.setValue (row, vpt.entryValues[k]);
        taken[controller] = true;
    }
}

void MidiCntrState::reapplyChannelProgramValues (int channel)
{
    const auto chain = [this, channel] (int p) { return parameterTable.value[ParameterTable::channelParameterRow (channel, p)]; };
    // Reruns the program's values with the chains the table holds now, without reloading the edit
    // buffer.
    applyChannelProgramValues (channel, chain (insertChainRow), chain (aux1ChainRow), chain (aux2ChainRow));
}

int MidiCntrState::entryAssigningController (int channel, int controller) const
{
    if (! juce::isPositiveAndBelow (channel, NV3Class::channelCount) || controller == 0 || controller == 32)
        return -1;

    const auto& vpt = *store.programEdits[channel]->vptData;

    // The first matching entry is the one assignChannelControllers gave the controller to, since
    // there too the first entry naming it wins.
    for (int k = 0; k < vpt.entryCount; ++k)
        if (assignsAController (vpt, k) && vpt.entryControllers[k] == controller)
            return k;

    return -1;
}

void MidiCntrState::keepAssigningEntryInStep (int row, int value)
{
    // Only controller rows with values that fit a signed byte are written back.
    if (! parameterTable.group.contains (row) || parameterTable.group[row] != ParameterTable::controllerGroup
        || value < -128 || value > 127)
        return;

    const auto channel = parameterTable.channel[row];
    // The controller number is the row's distance from the channel's controller 0 row.
    const auto entry = entryAssigningController (channel, row - ParameterTable::controllerRow (channel, 0));

    // Writing the value byte keeps the program's entry table in step with the controller row, so a
    // later reapply gives the same value.
    if (entry >= 0)
        ProgramEntryTable::writeEntryByte (*store.programEdits[channel], entry, ProgramEntryTable::valueByte, value);
}
