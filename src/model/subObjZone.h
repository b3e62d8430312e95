#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One zone of the current setup: a copy of the zone's bytes, the positions of
// its sections, and its parameters by group code and number.
class subObjZone : public juce::Component
{
public:
    subObjZone() = default;

    // Replaces the zone's bytes and, for a zone of at least 1000 bytes,
    // locates its sections.
    void loadObject (const juce::MemoryBlock& bytes);

    // Dispatches to the section the group code names; 0 for any other code.
    int getParameter (int groupCode, int n) const;

    int getHeaderParameter (int n) const;
    int getEntryParameter (int n) const;
    int getZoneRecordParameter (int n) const;
    int getSectionAParameter (int n) const; // arpeggiator section
    int getSectionBParameter (int n) const; // riff section

    void setEntryParameter (int n, int value);
    void setZoneRecordParameter (int n, int value);

    bool newFormat = false;
    juce::MemoryBlock data;
    int arpSectionOffset = 0;
    int riffSectionOffset = 0;
    int tailOffset = 0;
    int recordsOffset = 0;
    int entriesBase = 0;
    int entryCount = 0;
    int recordCount = 0;

    static constexpr int minimumIndexedSize = 1000;

    // How one parameter is stored inside its section.
    struct FieldPlace;

private:
    juce::int64 findEntry (int e) const;
    juce::int64 findRecord (int r) const;
    int readField (juce::int64 base, const FieldPlace& field) const;
    void writeField (juce::int64 base, const FieldPlace& field, int value);

    JUCE_DECLARE_NON_COPYABLE (subObjZone)
};
