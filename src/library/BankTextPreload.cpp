/*
 * Reads bank texts on worker threads into one process-wide table and hands each text out once.
 * start fills the table and gives every entry a read task. Each task reads without the lock and
 * then publishes the text under it, waking any waiter. take blocks until the read it picked has
 * ended. finish, or the next start, drops the workers and the table.
 */
#include "library/BankTextPreload.h"

#include "library/WorkerGroup.h"
#include "model/NV3Class.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    struct PendingText
    {
        int typeCode = 0;
        bool ready = false;
        bool taken = false;
        juce::MemoryBlock text;
    };

    struct Preload
    {
        std::mutex mutex;
        std::condition_variable readyChanged;
        std::vector<PendingText> texts;   // never resized while the readers run
        std::unique_ptr<WorkerGroup> readers;

        void read (PendingText& pending)
        {
            // The file read runs outside the lock so that several readers proceed at once; only
            // the hand-over is locked.
            auto text = NV3Class::readBankText (pending.typeCode);

            const std::lock_guard<std::mutex> lock (mutex);
            pending.text = std::move (text);
            pending.ready = true;
            readyChanged.notify_all();
        }

        void stop()
        {
            // The workers go before the table, because their tasks hold references into texts.
            readers.reset();
            texts.clear();
        }
    };

    Preload& getPreload()
    {
        static Preload preload;
        return preload;
    }
}

namespace BankTextPreload
{
    void start (const juce::Array<int>& typeCodes, int threadCount)
    {
        auto& preload = getPreload();
        preload.stop();

        std::vector<WorkerGroup::Task> reads;

        // Every entry is added before any task is made: a task keeps a reference to its entry,
        // which a later emplace_back could move.
        for (auto typeCode : typeCodes)
        {
            preload.texts.emplace_back();
            preload.texts.back().typeCode = typeCode;
        }

        for (auto& pending : preload.texts)
            reads.push_back ([&preload, &pending] { preload.read (pending); });

        preload.readers = std::make_unique<WorkerGroup> (std::move (reads), threadCount);
    }

    bool take (int typeCode, juce::MemoryBlock& text)
    {
        auto& preload = getPreload();
        std::unique_lock<std::mutex> lock (preload.mutex);

        // Entries are searched in start order. With codes 138, 138 the first take gets the first
        // entry, the second take gets the second, and a third returns false.
        for (auto& pending : preload.texts)
        {
            if (pending.typeCode != typeCode || pending.taken)
                continue;

            // The wait releases the mutex, so the reader can publish into this entry meanwhile.
            preload.readyChanged.wait (lock, [&pending] { return pending.ready; });
            pending.taken = true;
            text = std::move (pending.text);
            return true;
        }

        return false;
    }

    void finish()
    {
        getPreload().stop();
    }
}
