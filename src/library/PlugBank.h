#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ParameterTable;

// The arrangement bank: 64 arrangement records of 300 bytes back to back, as
// start-up loads them, and the record last built or applied. A record holds a
// 24-character name, the program of each of the 16 MIDI channels, the
// current setup, the playing mode and the two AUX FX-chain overrides; bytes
// 67-299 are carried along unread.
class PlugBank : public juce::Component
{
public:
    static constexpr int recordSize = 300;
    static constexpr int slotCount = 64;
    static constexpr int nameLength = 24;
    static constexpr int fieldsEnd = 67; // the bytes from here on are carried along

    PlugBank();
    ~PlugBank() override;

    // The 24 name characters of a slot, trailing spaces kept.
    juce::String getRecordName (int slot) const;

    // Builds a record from the live values into currentRecord and copies it
    // to out: bytes 67-299 from the record last built or applied, else from
    // the slot's own record. The bank itself does not change.
    void storeRecord (juce::MemoryBlock& out, const juce::Array<int>& parameterValues,
                      const juce::String& name, int slot);

    // Keeps a copy of record as currentRecord and writes its fields into the
    // values: each set in place, or appended where the row lies past the end.
    // Records shorter than the fields are ignored.
    void applyRecord (const juce::MemoryBlock& record, juce::Array<int>& parameterValues);

    // The same into the parameter table's value column.
    void applyRecord (const juce::MemoryBlock& record, ParameterTable& table);

    // A slot's 300 bytes; a slot that the block does not hold whole (or a
    // negative one) reads as the empty record.
    juce::MemoryBlock getSlotRecord (int slot) const;

    // The record of a slot that holds no arrangement: 24 dashes, program 1 on
    // every channel and the instrument's initial values.
    static juce::MemoryBlock makeEmptyRecord();

    juce::MemoryBlock records;
    juce::MemoryBlock currentRecord;

private:
    bool takeRecord (const juce::MemoryBlock& record);

    JUCE_DECLARE_NON_COPYABLE (PlugBank)
};

// The byte a one-character text is stored as in a record name: its code when
// that lies in 20-159, else a space.
int getCharacterCode (const juce::String& oneCharacter);
