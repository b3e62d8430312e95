#pragma once

#include "library/AtomicFileWriter.h"

class NV3Class;

// The writer at quit: each bank that needs it goes back to its user file in
// the user folder, in a fixed order. A bank is written when its file does
// not exist yet or when it changed since it was loaded or last written; a
// run that changes nothing writes nothing. A file that could not be read at
// start-up is left as it is while its bank is unchanged; once the bank has
// changed, the file is first moved aside as "<name>.unreadable" (replacing
// an older one), so that no other bytes ever take its place unseen. A
// holder without data (a kind never loaded) leaves its file as it was, and
// the arpeggiator bank is only ever read, never written.
namespace UserBankWriter
{
    // The kinds written, in order.
    constexpr int writtenTypeCodes[] { 138, 155, 156, 160, 133, 103, 163, 164, 112, 149 };

    // Writes what needs writing; returns each file that could not be
    // written or moved aside, with the reason.
    juce::Array<FailedWrite> writeChanged (NV3Class& store);
}
