#pragma once

#include <juce_core/juce_core.h>

// One control list of a program or of one of its FX chains: the controls'
// ids, initial values (-1 for none) and names; the first count are valid.
struct ProgramControlList
{
    ProgramControlList();

    juce::Array<int> ids;
    juce::Array<int> values;
    juce::StringArray names;
    int count = 0;
    int header = 0;
};

// The parsed control lists and virtual parameter table of a program edit
// buffer. Every column starts with 39 entries and is never shortened: a
// parse overwrites the first entries and appends where it needs more.
struct ProgramVptData
{
    static constexpr int initialColumnSize = 39;

    ProgramVptData();

    ProgramControlList aux1;
    ProgramControlList aux2;
    ProgramControlList insert;
    ProgramControlList program;

    int entryCount = 0;
    int entryHeader = 0;
    juce::Array<int> entryControlIds;  // entry byte 1
    juce::Array<int> entryControllers; // entry byte 3
    juce::Array<int> entryLocations;   // entry byte 0
    juce::Array<int> entryValues;      // entry byte 2
};
