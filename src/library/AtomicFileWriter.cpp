#include "library/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>

namespace
{
    juce::Result failure (const juce::String& what)
    {
        return juce::Result::fail (what);
    }

    juce::Result systemFailure (const juce::String& what, int error)
    {
        return failure (what + " (" + juce::String (std::strerror (error)) + ")");
    }

    juce::Result writeTemporary (const juce::File& file, const AtomicFileWriter::ContentWriter& writeContent)
    {
        juce::FileOutputStream stream (file);

        if (! stream.openedOk())
            return failure ("cannot create a file in the folder: " + stream.getStatus().getErrorMessage());

        // The stream keeps the system's reason (a full disk, a quota) when a write fails.
        if (! writeContent (stream))
            return failure ("the content could not be written"
                            + (stream.getStatus().failed() ? ": " + stream.getStatus().getErrorMessage() : juce::String()));

        stream.flush();

        if (stream.getStatus().failed())
            return failure ("the content could not be written: " + stream.getStatus().getErrorMessage());

        return juce::Result::ok();
    }
}

namespace AtomicFileWriter
{
    juce::Result write (const juce::File& target, const ContentWriter& writeContent)
    {
        if (target.isDirectory())
            return failure ("a folder is in the way");

        const auto folder = target.getParentDirectory().createDirectory();

        if (folder.failed())
            return failure ("the folder cannot be made: " + folder.getErrorMessage());

        // The temporary file is deleted by its destructor unless it was moved
        // into place.
        juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);
        const auto written = writeTemporary (temporary.getFile(), writeContent);

        if (written.failed())
            return written;

        errno = 0;

        if (! temporary.getFile().replaceFileIn (target))
            return systemFailure ("the file could not be replaced", errno);

        return juce::Result::ok();
    }

    juce::Result write (const juce::File& target, const void* data, size_t size)
    {
        return write (target, [data, size] (juce::OutputStream& stream)
                      {
                          return size == 0 || stream.write (data, size);
                      });
    }

    juce::Result write (const juce::File& target, const juce::MemoryBlock& data)
    {
        return write (target, data.getData(), data.getSize());
    }

    // The temporary is "." + the target's name without its extension +
    // "_temp" + up to eight hex digits, perhaps a number that made it unique
    // (after an '_' when the hex ends in a digit), then the target's
    // extension.
    bool isLeftoverOf (const juce::File& candidate, const juce::File& target)
    {
        if (candidate.getParentDirectory() != target.getParentDirectory())
            return false;

        const auto name = candidate.getFileName();
        const auto prefix = "." + target.getFileNameWithoutExtension() + "_temp";
        const auto extension = target.getFileExtension();

        if (! name.startsWith (prefix) || ! name.endsWith (extension)
            || name.length() <= prefix.length() + extension.length())
            return false;

        const auto tail = name.substring (prefix.length(), name.length() - extension.length());
        const auto hexLength = juce::jmin (8, tail.initialSectionContainingOnly ("0123456789abcdef").length());
        const auto rest = tail.substring (hexLength);
        const auto number = rest.startsWithChar ('_') ? rest.substring (1) : rest;

        return hexLength > 0 && number.containsOnly ("0123456789") && (rest.isEmpty() || number.isNotEmpty());
    }

    void removeLeftovers (const juce::Array<juce::File>& targets)
    {
        for (auto& target : targets)
        {
            const auto folder = target.getParentDirectory();

            if (! folder.isDirectory())
                continue;

            for (auto& candidate : folder.findChildFiles (juce::File::findFiles, false,
                                                          "." + target.getFileNameWithoutExtension() + "_temp*"))
                if (isLeftoverOf (candidate, target))
                    candidate.deleteFile();
        }
    }

    juce::String describeFailure (const juce::File& target, const juce::Result& result)
    {
        return target.getFullPathName() + ": " + result.getErrorMessage();
    }

    juce::String describeFailedWrites (const juce::Array<FailedWrite>& failures)
    {
        juce::StringArray lines { "These user files could not be saved:" };

        for (auto& failure : failures)
            lines.add (failure.file.getFileName() + ": " + failure.reason);

        lines.add ("TRY AGAIN to write them once more, or QUIT ANYWAY to keep them as they were.");
        return lines.joinIntoString ("\n");
    }

    juce::String describeFailedSave (const juce::File& target, const juce::Result& result)
    {
        return "\"" + target.getFileName() + "\" could not be saved:\n" + result.getErrorMessage();
    }
}
