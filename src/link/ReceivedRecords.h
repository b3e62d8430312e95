#pragma once

#include "model/ObjBankData.h"

#include <set>
#include <vector>

// The records a range transfer received, kept for their bank until the
// transfer stops and then put into it at once: a bank of thousands of records
// is rebuilt once instead of moving its rest for every record. The bank ends
// exactly as the records put in one by one, in their order, would leave it.
class ReceivedRecords
{
public:
    ReceivedRecords() = default;

    // Puts in what is kept for the bank.
    ~ReceivedRecords();

    // Keeps a record for the bank. A record for another bank or for an id
    // already kept first puts in what is kept.
    void replace (ObjBankData& bank, int id, juce::MemoryBlock record);

    // Puts every kept record into its bank; nothing is kept afterwards.
    void putIntoBank();

private:
    ObjBankData* pendingBank = nullptr;
    std::vector<RecordEdit> edits;
    std::set<int> keptIds;

    JUCE_DECLARE_NON_COPYABLE (ReceivedRecords)
};
