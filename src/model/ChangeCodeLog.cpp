/*
 * A bounded change-code log, guarded by one lock, that each reader walks with its own cursor.
 * Cursors are absolute sequence numbers, so trimming the front never moves what a cursor points
 * at.
 */
#include "model/ChangeCodeLog.h"

void ChangeCodeLog::append (juce::uint16 code)
{
    const juce::ScopedLock sl (lock);

    if (codes.size() >= maximumKept)
    {
        // Drop the older half at once so appends stay cheap on average.
        const auto dropped = maximumKept / 2;
        codes.removeRange (0, dropped);
        // For example, with 1024 codes kept, 512 are dropped and firstSequence goes from 0 to 512,
        // so each remaining code keeps its number.
        firstSequence += (Cursor) dropped;
    }

    codes.add (code);
}

ChangeCodeLog::Cursor ChangeCodeLog::makeCursor() const
{
    const juce::ScopedLock sl (lock);
    return firstSequence + (Cursor) codes.size();
}

juce::Array<juce::uint16> ChangeCodeLog::takeSince (Cursor& cursor) const
{
    const juce::ScopedLock sl (lock);
    const auto end = firstSequence + (Cursor) codes.size();
    // A cursor older than the oldest kept code starts at that code, and a cursor past the end gets
    // nothing.
    const auto from = juce::jlimit (firstSequence, end, cursor);
    cursor = end;

    juce::Array<juce::uint16> result;
    result.addArray (codes, (int) (from - firstSequence));
    return result;
}

juce::Array<juce::uint16> ChangeCodeLog::getKept() const
{
    const juce::ScopedLock sl (lock);
    return codes;
}
