#pragma once

// Where the fields sit in an arpeggiator object, counted from its first byte
// (the record's byte 20, after the name): 52 bytes for the classic and off
// forms, 4s + 74 for the step form with s steps.
namespace factorybanks::ArpLayout
{
    constexpr int mode = 41, stepCount = 51, firstNote = 52;
    constexpr int classicSize = 52;
    constexpr int velocityOf (int s, int i)  { return s + 58 + i; }
    constexpr int durationOf (int s, int i)  { return 2 * s + 64 + i; }
    constexpr int beatOf (int s, int i)      { return 3 * s + 74 + i; }
    constexpr int stepFormSize (int s)       { return 4 * s + 74; }
}
