#include "library/UnreadUserFiles.h"

#include <mutex>

namespace
{
    struct Registry
    {
        std::mutex mutex;
        juce::Array<juce::File> files;
    };

    Registry& getRegistry()
    {
        static Registry registry;
        return registry;
    }
}

namespace UnreadUserFiles
{
    void note (const juce::File& file, const UserFileRead& read)
    {
        const auto unread = read.outcome == UserFileRead::Outcome::unreadable
                            || (read.outcome == UserFileRead::Outcome::read && read.data.isEmpty());

        if (! unread)
        {
            forget (file);
            return;
        }

        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        registry.files.addIfNotAlreadyThere (file);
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
        return registry.files;
    }

    void clear()
    {
        auto& registry = getRegistry();
        const std::lock_guard<std::mutex> lock (registry.mutex);
        registry.files.clear();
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
}
