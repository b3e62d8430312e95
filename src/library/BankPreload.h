#pragma once

#include "model/ObjBankData.h"

// Reads and indexes object banks on worker threads ahead of the model's
// start-up. Loading a bank then takes the bank prepared ahead instead of
// reading and indexing the file itself: the same bytes and the same index,
// made while the message thread builds the window. Each bank prepared ahead
// is taken once; a load that finds none reads as usual.
namespace BankPreload
{
    // Starts preparing the bank of each type code in the list (a code listed
    // twice is read twice) on the given number of worker threads. Anything
    // still pending from an earlier start is dropped first.
    void start (const juce::Array<int>& typeCodes, int threadCount);

    // A single record wanted ahead of its bank.
    struct RecordWanted
    {
        int typeCode = 0;
        int id = 0;
    };

    // A record read ahead: its bytes as copyRecord gives them and its length
    // as getRecordLength measures it, once the whole bank is loaded.
    struct RecordRead
    {
        juce::MemoryBlock bytes;
        int length = 0;
    };

    // As start, with single records read ahead as well: of each record's
    // bank only the first bytes that settle the record are read
    // (NV3Class::readBankTextHead) and indexed on a worker, and dropped there.
    void start (const juce::Array<int>& typeCodes, int threadCount, const std::vector<RecordWanted>& records);

    // Moves the next bank prepared for the type code into bank, waiting for
    // it to be ready; false, leaving bank alone, when none is pending.
    bool take (int typeCode, ObjBankData& bank);

    // Moves the record prepared ahead into record, waiting for it; false,
    // leaving record alone, when no such record is pending.
    bool takeRecord (RecordWanted wanted, RecordRead& record);

    // Waits until every bank and record started is prepared, taken or not.
    void waitUntilPrepared();

    // Waits for the workers and drops every bank that was not taken.
    void finish();
}
