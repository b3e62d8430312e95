/*
 * Collects received records for one bank and hands them over in a single applyRecordEdits call,
 * then forgets them.
 */
#include "link/ReceivedRecords.h"

ReceivedRecords::~ReceivedRecords()
{
    putIntoBank();
}

void ReceivedRecords::replace (ObjBankData& bank, int id, juce::MemoryBlock record)
{
    // A repeated id flushes first, so the later record lands after the earlier one.
    if (&bank != pendingBank || keptIds.count (id) > 0)
        putIntoBank();

    pendingBank = &bank;
    keptIds.insert (id);
    edits.push_back ({ id, std::move (record) });
}

void ReceivedRecords::putIntoBank()
{
    if (pendingBank != nullptr && ! edits.empty())
        pendingBank->applyRecordEdits (edits);

    pendingBank = nullptr;
    edits.clear();
    keptIds.clear();
}
