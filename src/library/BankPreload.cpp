/*
 * Keeps one process-wide preload that reads banks on worker threads. start builds one PendingBank
 * per whole bank and one per wanted record, and gives each entry a WorkerGroup task that runs
 * prepare. take and takeRecord find the first untaken matching entry, wait on the condition
 * variable until it is ready, and move its result out. Every entry shares one mutex. prepare reads
 * outside the lock and publishes under it. The entry vector must stay unchanged while tasks hold
 * references into it, so start and finish stop the readers before the entries change.
 */
#include "library/BankPreload.h"

#include "library/WorkerGroup.h"
#include "model/NV3Class.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    struct PendingBank
    {
        int typeCode = 0;
        int recordId = 0;   // above 0: only this record is kept
        // Set only by prepare, under the mutex.
        bool ready = false;
        // Makes each entry handed out once; a later matching request moves on to the next matching
        // entry, or gets nothing.
        bool taken = false;
        ObjBankData bank;
        BankPreload::RecordRead record;
    };

    struct Preload
    {
        std::mutex mutex;
        std::condition_variable readyChanged;
        // Each task holds a reference to its element, and a resize would move the elements.
        std::vector<PendingBank> banks;   // never resized while the readers run
        std::unique_ptr<WorkerGroup> readers;

        // Exactly what loading does to a holder's bank, on a bank of its own.
        void prepare (PendingBank& pending)
        {
            // Built in locals so the long read runs without holding the mutex.
            ObjBankData bank;
            BankPreload::RecordRead record;
            const bool wholeBank = pending.recordId == 0;

            if (bank.resetForTypeCode (pending.typeCode))
                bank.indexBankText (wholeBank ? NV3Class::readBankText (pending.typeCode)
                                              : NV3Class::readBankTextHead (pending.typeCode, pending.recordId));

            // A record entry keeps only the record's bytes and length; the bank is emptied so the
            // rest is not held.
            if (! wholeBank)
            {
                record.bytes = bank.copyRecord (pending.recordId);
                record.length = bank.getRecordLength (pending.recordId);
                bank = ObjBankData();
            }

            // ready is published together with the moved data under the lock; notify_all wakes
            // every waiter, because several threads may wait on different entries.
            const std::lock_guard<std::mutex> lock (mutex);
            pending.bank = std::move (bank);
            pending.record = std::move (record);
            pending.ready = true;
            readyChanged.notify_all();
        }

        // The first entry not yet taken that matches, waited for until ready.
        PendingBank* waitForEntry (std::unique_lock<std::mutex>& lock, int typeCode, int recordId)
        {
            for (auto& pending : banks)
            {
                if (pending.typeCode != typeCode || pending.recordId != recordId || pending.taken)
                    continue;

                // The wait releases the lock until prepare marks this entry ready.
                readyChanged.wait (lock, [&pending] { return pending.ready; });
                pending.taken = true;
                return &pending;
            }

            // No untaken match: take returns false and the caller reads the bank itself.
            return nullptr;
        }

        void stop()
        {
            // The reader group is destroyed before the entries its tasks refer to are cleared.
            readers.reset();
            banks.clear();
        }
    };

    Preload& getPreload()
    {
        static Preload preload;
        return preload;
    }

    void startEntries (std::vector<PendingBank> entries, int threadCount)
    {
        auto& preload = getPreload();
        // The old tasks refer to the old entries, so they are stopped before the entries are
        // replaced.
        preload.stop();
        preload.banks = std::move (entries);

        std::vector<WorkerGroup::Task> preparations;

        for (auto& pending : preload.banks)
            preparations.push_back ([&preload, &pending] { preload.prepare (pending); });

        preload.readers = std::make_unique<WorkerGroup> (std::move (preparations), threadCount);
    }

    std::vector<PendingBank> bankEntries (const juce::Array<int>& typeCodes)
    {
        // Whole-bank entries keep recordId 0.
        std::vector<PendingBank> entries ((size_t) typeCodes.size());

        for (int i = 0; i < typeCodes.size(); ++i)
            entries[(size_t) i].typeCode = typeCodes[i];

        return entries;
    }
}

namespace BankPreload
{
    void start (const juce::Array<int>& typeCodes, int threadCount)
    {
        startEntries (bankEntries (typeCodes), threadCount);
    }

    void start (const juce::Array<int>& typeCodes, int threadCount, const std::vector<RecordWanted>& records)
    {
        // The whole banks first: a record reads only the first bytes of its bank.
        auto entries = bankEntries (typeCodes);

        for (auto& record : records)
        {
            PendingBank entry;
            entry.typeCode = record.typeCode;
            // An id of 0 or below becomes 1, so a record entry never matches a whole-bank request;
            // takeRecord maps ids the same way, so the two agree.
            entry.recordId = juce::jmax (1, record.id);
            entries.push_back (std::move (entry));
        }

        startEntries (std::move (entries), threadCount);
    }

    bool take (int typeCode, ObjBankData& bank)
    {
        auto& preload = getPreload();
        std::unique_lock<std::mutex> lock (preload.mutex);
        auto* pending = preload.waitForEntry (lock, typeCode, 0);

        if (pending == nullptr)
            return false;

        // A whole-bank entry's record part goes unused.
        bank = std::move (pending->bank);
        return true;
    }

    bool takeRecord (RecordWanted wanted, RecordRead& record)
    {
        auto& preload = getPreload();
        std::unique_lock<std::mutex> lock (preload.mutex);
        auto* pending = preload.waitForEntry (lock, wanted.typeCode, juce::jmax (1, wanted.id));

        if (pending == nullptr)
            return false;

        record = std::move (pending->record);
        return true;
    }

    void waitUntilPrepared()
    {
        auto& preload = getPreload();
        std::unique_lock<std::mutex> lock (preload.mutex);
        // With no entries, all_of is true and this returns at once.
        preload.readyChanged.wait (lock, [&preload]
        {
            return std::all_of (preload.banks.begin(), preload.banks.end(), [] (auto& pending) { return pending.ready; });
        });
    }

    void finish()
    {
        getPreload().stop();
    }
}
