/*
 * Finds the library file on disk and writes whole files through a temporary file that then
 * replaces the target.
 */
#include "library/LibraryFileAccess.h"

#include "library/ArrangementLibraryFile.h"

namespace LibraryFileAccess
{
    bool chooseFile (int, int, const juce::String&, juce::File&)
    {
        return false;
    }

    bool writeFile (const juce::File& file, const juce::MemoryBlock& data)
    {
        // createDirectory also succeeds when the folder already exists, so this only fails when
        // the parent cannot be made.
        if (file.isDirectory() || ! file.getParentDirectory().createDirectory())
            return false;

        juce::TemporaryFile temporary (file);

        if (! temporary.getFile().replaceWithData (data.getData(), data.getSize()))
            return false;

        // The target is replaced only after the temporary file holds all the data.
        return temporary.overwriteTargetFileWithTemporary();
    }

    juce::File getLibraryFile()
    {
        return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
            .getSiblingFile ("Zephyn V5310")
            .getChildFile (juce::String (ArrangementLibraryFile::defaultName) + ArrangementLibraryFile::extension);
    }

    juce::MemoryBlock getDefaultLibraryImage()
    {
        return {};
    }
}
