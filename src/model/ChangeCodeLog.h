#pragma once

#include <juce_core/juce_core.h>

// The change codes of an edit buffer: writers append a code before the
// buffer's change message, and each listener reads, through its own cursor,
// every code appended since it last looked, whatever other listeners took.
// Only the newest codes are kept, so the log stays bounded; a listener that
// fell further behind gets what is still kept. Writers may run on the MIDI
// input thread while listeners read on the message thread.
class ChangeCodeLog
{
public:
    using Cursor = juce::uint64;

    ChangeCodeLog() = default;

    void append (juce::uint16 code);

    // A cursor that sees only codes appended from now on. A cursor of 0 sees
    // every code still kept.
    Cursor makeCursor() const;

    // The codes appended since cursor, oldest first; moves cursor past them.
    juce::Array<juce::uint16> takeSince (Cursor& cursor) const;

    // Every code still kept, oldest first.
    juce::Array<juce::uint16> getKept() const;

    static constexpr int maximumKept = 1024;

private:
    juce::CriticalSection lock;
    juce::Array<juce::uint16> codes;
    Cursor firstSequence = 0; // sequence number of codes[0]

    JUCE_DECLARE_NON_COPYABLE (ChangeCodeLog)
};
