#include "library/UserBankWriter.h"

#include "library/AtomicFileWriter.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "model/NV3Class.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
    bool needsWriting (const ObjBankData& bank, const juce::File& file)
    {
        // A bank still deferred has not changed: it is read only when its file is missing.
        return (bank.changedSinceWritten() || ! file.exists()) && ! bank.getText().isEmpty();
    }

    juce::Result moveAside (const juce::File& file)
    {
        const auto aside = UserBankWriter::getSetAsideFile (file);
        const auto from = file.getFullPathName().toRawUTF8();
        const auto to = aside.getFullPathName().toRawUTF8();

        // A rename replaces an older file in one step; a folder in the way of
        // the bank is only moved where nothing but a file stands.
        if (std::rename (from, to) != 0 && ! (aside.existsAsFile() && aside.deleteFile() && std::rename (from, to) == 0))
            return juce::Result::fail ("could not be moved aside (" + juce::String (std::strerror (errno)) + ")");

        return juce::Result::ok();
    }

    juce::Result writeBank (ObjBankData& bank, const juce::File& file, bool unread)
    {
        if (unread && file.exists())
        {
            const auto moved = moveAside (file);

            if (moved.failed())
                return moved;
        }

        const auto written = AtomicFileWriter::write (file, bank.getText());

        if (written.wasOk())
        {
            bank.markWritten();
            UnreadUserFiles::forget (file);
        }

        return written;
    }
}

namespace UserBankWriter
{
    juce::File getSetAsideFile (const juce::File& userFile)
    {
        return userFile.getSiblingFile (userFile.getFileName() + ".unreadable");
    }

    juce::StringArray writeAll (NV3Class& store)
    {
        juce::StringArray failures;

        for (auto typeCode : writtenTypeCodes)
        {
            auto* holder = store.getBankHolder (typeCode);

            if (holder == nullptr)
                continue;

            const auto file = FileMan::getUserBankFile (typeCode);
            if (! needsWriting (holder->bank, file))
                continue;

            const auto result = writeBank (holder->bank, file, UnreadUserFiles::contains (file));

            if (result.failed())
                failures.add (AtomicFileWriter::describeFailure (file, result));
        }

        return failures;
    }
}
