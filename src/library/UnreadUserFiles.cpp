/*
 * Keeps one process-wide registry of user files found but not read, behind a single mutex so
 * readers on any thread can note their outcomes. note adds or drops a file; write asks the
 * registry whether to move the old file aside, then drops the file once written. A separate
 * reported list remembers what takeUnreported has handed out, so a file already reported raises no
 * new callback.
 */
#include "library/UnreadUserFiles.h"

#include <mutex>

namespace
{
    struct Registry
    {
        std::mutex mutex;
        juce::Array<juce::File> files;
        juce::Array<juce::File> reported;
        std::function<void()> noted;
    };

    Registry& getRegistry()
    {
        // A function-local static, built on first use by whichever thread gets here first.
        static Registry registry;
        return registry;
    }
}

namespace UnreadUserFiles
{
    void note (const juce::File& file, const UserFileRead& read)
    {
        // A file read as empty counts as unread; one that is missing, or read with data, drops any
        // earlier note.
        const auto unread = read.outcome == UserFileRead::Outcome::unreadable
                            || (read.outcome == UserFileRead::Outcome::read && read.data.isEmpty());

        if (! unread)
        {
            forget (file);
            return;
        }

        // The callback is copied under the lock and run after it is released, so it may call back
        // into this registry without deadlocking on the non-recursive mutex.
        std::function<void()> tell;
        auto& registry = getRegistry();

        {
            const std::lock_guard<std::mutex> lock (registry.mutex);

            // A file noted already gets no second entry and no second callback.
            if (registry.files.contains (file))
                return;

            registry.files.add (file);

            if (! registry.reported.contains (file))
                tell = registry.noted;
        }

        if (tell != nullptr)
            tell();
    }

    UserFileRead read (const juce::File& file, juce::int64 largestSize)
    {
        auto result = readUserFile (file, largestSize);
        note (file, result);
        return result;
    }

    UserFileRead readHead (const juce::File& file, juce::int64 largestSize, const HeadIsEnough& isEnough)
    {
        auto result = readUserFileHead (file, largestSize, isEnough);
        note (file, result);
        return result;
    }

    bool contains (const juce::File& file)
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        return registry.files.contains (file);
    }

    void forget (const juce::File& file)
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        registry.files.removeFirstMatchingValue (file);
    }

    juce::Array<juce::File> list()
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        // Returns a copy, so the caller reads it without holding the lock.
        return registry.files;
    }

    juce::Array<juce::File> takeUnreported (const juce::File& folder)
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        juce::Array<juce::File> unreported;

        // Files outside folder stay unreported until a call with their own folder.
        for (auto& file : registry.files)
            if (file.isAChildOf (folder) && ! registry.reported.contains (file))
                unreported.add (file);

        // Marked reported before returning, so neither a later call nor a new note of the same
        // file reports it again.
        registry.reported.addArray (unreported);
        return unreported;
    }

    void setNotedCallback (std::function<void()> callback)
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        registry.noted = std::move (callback);
    }

    void clear()
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        registry.files.clear();
        registry.reported.clear();
    }

    juce::String describe (const juce::Array<juce::File>& files)
    {
        if (files.isEmpty())
            return {};

        juce::StringArray lines { "These user files could not be read:" };

        for (auto& file : files)
            lines.add (file.getFileName());

        lines.add ("The factory data is used in their place; the files are kept.");
        return lines.joinIntoString ("\n");
    }

    juce::File getSetAsideFile (const juce::File& file, int number)
    {
        // A number of 0 or less also gives the plain suffix: for x.dat, 1 gives x.dat.unreadable
        // and 3 gives x.dat.unreadable-3.
        const auto suffix = number <= 1 ? juce::String (".unreadable") : ".unreadable-" + juce::String (number);
        return file.getSiblingFile (file.getFileName() + suffix);
    }

    juce::Result write (const juce::File& file, const AtomicFileWriter::ContentWriter& writeContent)
    {
        const auto written = contains (file)
                                 ? AtomicFileWriter::writeKeepingOld (file, writeContent, getSetAsideFile)
                                 : AtomicFileWriter::write (file, writeContent);

        // Forgotten only on success, so after a failed write the file stays noted and the next try
        // still moves it aside.
        if (written.wasOk())
            forget (file);

        return written;
    }

    juce::Result write (const juce::File& file, const juce::MemoryBlock& content)
    {
        return write (file, [&content] (juce::OutputStream& stream)
                      {
                          // Empty content writes nothing to the stream and counts as success;
                          // otherwise the stream's write result decides.
                          return content.isEmpty() || stream.write (content.getData(), content.getSize());
                      });
    }
}
