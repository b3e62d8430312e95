#include "library/UserBankWriter.h"

#include "library/AtomicFileWriter.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "model/NV3Class.h"

namespace
{
    bool needsWriting (const ObjBankData& bank, const juce::File& file)
    {
        // A bank still deferred has not changed: it is read only when its file is missing.
        return (bank.changedSinceWritten() || ! file.exists()) && ! bank.getText().isEmpty();
    }

    juce::Result writeBank (ObjBankData& bank, const juce::File& file)
    {
        const auto written = UnreadUserFiles::write (file, bank.getText());

        if (written.wasOk())
            bank.markWritten();

        return written;
    }
}

namespace UserBankWriter
{
    juce::Array<FailedWrite> writeChanged (NV3Class& store)
    {
        juce::Array<FailedWrite> failures;

        for (auto typeCode : writtenTypeCodes)
        {
            auto* holder = store.getBankHolder (typeCode);

            if (holder == nullptr)
                continue;

            const auto file = FileMan::getUserBankFile (typeCode);
            if (! needsWriting (holder->bank, file))
                continue;

            const auto result = writeBank (holder->bank, file);

            if (result.failed())
                failures.add ({ file, result.getErrorMessage() });
        }

        return failures;
    }
}
