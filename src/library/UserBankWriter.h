#pragma once

class NV3Class;

// The writer at quit: each bank the user may have changed goes back to its
// user file in the user folder, in a fixed order. A holder without data
// (a kind never loaded) leaves its file as it was, and the arpeggiator bank
// is only ever read, never written.
namespace UserBankWriter
{
    // The kinds written, in order.
    constexpr int writtenTypeCodes[] { 138, 155, 156, 160, 133, 103, 163, 164, 112, 149 };

    void writeAll (NV3Class& store);
}
