#include "library/AtomicFileWriter.h"

namespace AtomicFileWriter
{
    bool write (const juce::File& target, const ContentWriter& writeContent)
    {
        if (target.isDirectory() || ! target.getParentDirectory().createDirectory().wasOk())
            return false;

        // The temporary file is deleted by its destructor unless it was moved
        // into place.
        juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

        {
            juce::FileOutputStream stream (temporary.getFile());

            if (! stream.openedOk() || ! writeContent (stream))
                return false;

            stream.flush();

            if (stream.getStatus().failed())
                return false;
        }

        return temporary.getFile().replaceFileIn (target);
    }

    bool write (const juce::File& target, const void* data, size_t size)
    {
        return write (target, [data, size] (juce::OutputStream& stream)
                      {
                          return size == 0 || stream.write (data, size);
                      });
    }

    bool write (const juce::File& target, const juce::MemoryBlock& data)
    {
        return write (target, data.getData(), data.getSize());
    }
}
