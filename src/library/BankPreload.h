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

    // A single record wanted ahead of its bank: the record of the given id
    // that copyRecord gives once the whole bank is loaded.
    struct RecordWanted
    {
        int typeCode = 0;
        int id = 0;
    };

    // As start, with one record read ahead as well, first: its bank is read
    // and indexed on a worker and dropped there, keeping only the record.
    void start (const juce::Array<int>& typeCodes, int threadCount, RecordWanted record);

    // Moves the next bank prepared for the type code into bank, waiting for
    // it to be ready; false, leaving bank alone, when none is pending.
    bool take (int typeCode, ObjBankData& bank);

    // Moves the record prepared ahead into record, waiting for it; false,
    // leaving record alone, when no such record is pending.
    bool takeRecord (RecordWanted wanted, juce::MemoryBlock& record);

    // Waits for the workers and drops every bank that was not taken.
    void finish();
}
