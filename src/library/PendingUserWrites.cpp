/*
 * Keeps a process-wide list of owed writes, one per file, in the order first owed. writeOrOwe and
 * retryAll run writers and update the list: success removes the file, failure keeps or replaces
 * its entry.
 */
#include "library/PendingUserWrites.h"

#include <algorithm>
#include <vector>

namespace
{
    struct OwedWrite
    {
        juce::File file;
        PendingUserWrites::Writer writer;
    };

    std::vector<OwedWrite>& owedWrites()
    {
        // A function-local static, so the list exists from first use onward.
        static std::vector<OwedWrite> writes;
        return writes;
    }

    std::vector<OwedWrite>::iterator find (const juce::File& file)
    {
        auto& writes = owedWrites();
        // Matching is by File equality, which keeps at most one owed write per file.
        return std::find_if (writes.begin(), writes.end(), [&] (const OwedWrite& w) { return w.file == file; });
    }
}

namespace PendingUserWrites
{
    juce::Result writeOrOwe (const juce::File& file, Writer writer)
    {
        const auto result = writer();

        if (result.wasOk())
            forget (file);
        else
            owe (file, std::move (writer));

        return result;
    }

    void owe (const juce::File& file, Writer writer)
    {
        // Replacing in place keeps the file at its original position, so retries still follow the
        // order first owed.
        if (auto found = find (file); found != owedWrites().end())
            found->writer = std::move (writer);
        else
            owedWrites().push_back ({ file, std::move (writer) });
    }

    void forget (const juce::File& file)
    {
        if (auto found = find (file); found != owedWrites().end())
            owedWrites().erase (found);
    }

    bool isOwed (const juce::File& file)
    {
        return find (file) != owedWrites().end();
    }

    juce::Array<FailedWrite> retryAll()
    {
        juce::Array<FailedWrite> failures;
        // A writer may owe again while it runs: work on a copy.
        const auto writes = owedWrites();

        for (const auto& owed : writes)
        {
            const auto result = owed.writer();

            if (result.wasOk())
                forget (owed.file);
            else
                failures.add ({ owed.file, result.getErrorMessage() });
        }

        return failures;
    }

    void clear()
    {
        owedWrites().clear();
    }
}
