#include "library/AtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // As the system does before it gives up on a path.
    constexpr int mostLinksFollowed = 40;

    // A kept file takes the first free name among these many.
    constexpr int mostKeptNames = 1000;

    juce::Result failure (const juce::String& what)
    {
        return juce::Result::fail (what);
    }

    juce::Result systemFailure (const juce::String& what, int error)
    {
        return failure (what + " (" + juce::String (std::strerror (error)) + ")");
    }

    const char* pathOf (const juce::File& file)
    {
        return file.getFullPathName().toRawUTF8();
    }

    // Anything under the name, a dangling link or a FIFO too.
    bool entryExists (const juce::File& file)
    {
        struct stat info {};
        return ::lstat (pathOf (file), &info) == 0;
    }

    bool isLink (const juce::File& file)
    {
        struct stat info {};
        return ::lstat (pathOf (file), &info) == 0 && S_ISLNK (info.st_mode);
    }

    juce::File linkTarget (const juce::File& link)
    {
        char buffer[PATH_MAX];
        const auto length = ::readlink (pathOf (link), buffer, sizeof (buffer));

        // A relative target is relative to the link's folder.
        return length > 0 ? link.getSiblingFile (juce::String::fromUTF8 (buffer, (int) length)) : link;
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

    // The folder a write goes into: made when missing, but only for the
    // file named; the folder a link points into must be there already.
    juce::Result prepareFolder (const juce::File& target, const juce::File& file)
    {
        if (file != target)
            return file.getParentDirectory().isDirectory()
                       ? juce::Result::ok()
                       : failure ("the link points into a folder that does not exist: "
                                  + file.getParentDirectory().getFullPathName());

        const auto folder = target.getParentDirectory().createDirectory();
        return folder.failed() ? failure ("the folder cannot be made: " + folder.getErrorMessage()) : folder;
    }

    // The old file under its kept name until the new one is in place. A
    // file gets a second name (a hard link), so that its own name never goes
    // missing; what cannot be linked (a folder) is renamed, and renamed back
    // should the new file not take its place.
    struct KeptFile
    {
        juce::File file;
        bool renamed = false;

        void undo (const juce::File& original) const
        {
            if (file == juce::File())
                return;

            if (renamed)
                ::rename (pathOf (file), pathOf (original));
            else
                ::unlink (pathOf (file));
        }
    };

    juce::Result keepOld (const juce::File& file, const AtomicFileWriter::KeptName& keptName, KeptFile& kept)
    {
        for (int number = 1; number <= mostKeptNames; ++number)
        {
            const auto candidate = keptName (file, number);

            if (entryExists (candidate))
                continue;

            if (::link (pathOf (file), pathOf (candidate)) == 0)
            {
                kept = { candidate, false };
                return juce::Result::ok();
            }

            if (errno == EEXIST)
                continue;

            if (::rename (pathOf (file), pathOf (candidate)) != 0)
                return systemFailure ("could not be moved aside", errno);

            kept = { candidate, true };
            return juce::Result::ok();
        }

        return failure ("could not be moved aside (every name for it is taken)");
    }

    juce::Result writeFile (const juce::File& target, const AtomicFileWriter::ContentWriter& writeContent,
                            const AtomicFileWriter::KeptName* keptName)
    {
        const auto file = AtomicFileWriter::resolveLinks (target);

        if (isLink (file))
            return failure ("its links lead round in a circle");

        if (keptName == nullptr && file.isDirectory())
            return failure ("a folder is in the way");

        const auto folder = prepareFolder (target, file);

        if (folder.failed())
            return folder;

        // The temporary file is deleted by its destructor unless it was moved
        // into place.
        juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
        const auto written = writeTemporary (temporary.getFile(), writeContent);

        if (written.failed())
            return written;

        KeptFile kept;

        if (keptName != nullptr && entryExists (file))
        {
            const auto keeping = keepOld (file, *keptName, kept);

            if (keeping.failed())
                return keeping;
        }

        if (::rename (pathOf (temporary.getFile()), pathOf (file)) != 0)
        {
            const auto error = errno;
            kept.undo (file);
            return systemFailure ("the file could not be replaced", error);
        }

        return juce::Result::ok();
    }
}

namespace AtomicFileWriter
{
    juce::Result write (const juce::File& target, const ContentWriter& writeContent)
    {
        return writeFile (target, writeContent, nullptr);
    }

    juce::Result writeKeepingOld (const juce::File& target, const ContentWriter& writeContent, const KeptName& keptName)
    {
        return writeFile (target, writeContent, &keptName);
    }

    juce::File resolveLinks (const juce::File& target)
    {
        auto file = target;

        for (int i = 0; i < mostLinksFollowed && isLink (file); ++i)
            file = linkTarget (file);

        return file;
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
        for (auto& named : targets)
        {
            const auto target = resolveLinks (named);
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
