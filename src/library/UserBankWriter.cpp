#include "library/UserBankWriter.h"

#include "library/AtomicFileWriter.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "model/NV3Class.h"

namespace
{
    bool needsWriting (const ObjBankData& bank, const juce::File& file)
    {
        if (bank.changedSinceWritten())
            return ! bank.getText().isEmpty();

        // A bank still deferred has not changed: it is read only when its file
        // seems missing. A file that could not be read (one in a folder that
        // cannot be entered seems missing too) is kept while its bank is unchanged.
        if (file.exists())
            return false;

        const auto& text = bank.getText();
        return ! UnreadUserFiles::contains (file) && ! text.isEmpty();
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
