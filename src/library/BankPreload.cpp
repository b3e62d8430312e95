#include "library/BankPreload.h"

#include "library/WorkerGroup.h"
#include "model/NV3Class.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    struct PendingBank
    {
        int typeCode = 0;
        bool ready = false;
        bool taken = false;
        ObjBankData bank;
    };

    struct Preload
    {
        std::mutex mutex;
        std::condition_variable readyChanged;
        std::vector<PendingBank> banks;   // never resized while the readers run
        std::unique_ptr<WorkerGroup> readers;

        // Exactly what loading does to a holder's bank, on a bank of its own.
        void prepare (PendingBank& pending)
        {
            ObjBankData bank;

            if (bank.resetForTypeCode (pending.typeCode))
                bank.indexBankText (NV3Class::readBankText (pending.typeCode));

            const std::lock_guard<std::mutex> lock (mutex);
            pending.bank = std::move (bank);
            pending.ready = true;
            readyChanged.notify_all();
        }

        void stop()
        {
            readers.reset();
            banks.clear();
        }
    };

    Preload& getPreload()
    {
        static Preload preload;
        return preload;
    }
}

namespace BankPreload
{
    void start (const juce::Array<int>& typeCodes, int threadCount)
    {
        auto& preload = getPreload();
        preload.stop();

        std::vector<WorkerGroup::Task> preparations;

        for (auto typeCode : typeCodes)
        {
            preload.banks.emplace_back();
            preload.banks.back().typeCode = typeCode;
        }

        for (auto& pending : preload.banks)
            preparations.push_back ([&preload, &pending] { preload.prepare (pending); });

        preload.readers = std::make_unique<WorkerGroup> (std::move (preparations), threadCount);
    }

    bool take (int typeCode, ObjBankData& bank)
    {
        auto& preload = getPreload();
        std::unique_lock<std::mutex> lock (preload.mutex);

        for (auto& pending : preload.banks)
        {
            if (pending.typeCode != typeCode || pending.taken)
                continue;

            preload.readyChanged.wait (lock, [&pending] { return pending.ready; });
            pending.taken = true;
            bank = std::move (pending.bank);
            return true;
        }

        return false;
    }

    void finish()
    {
        getPreload().stop();
    }
}
