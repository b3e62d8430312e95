#pragma once

#include <juce_core/juce_core.h>

// How the arrangement library reaches the disk: the file dialog for library
// files and the writer of whole files.
namespace LibraryFileAccess
{
    // The file dialog (mode 98 open, 99 save; kind 9 or 109): true with the
    // chosen file, false when cancelled.
    bool chooseFile (int mode, int fileKind, const juce::String& defaultName, juce::File& chosen);

    // Replaces the file's contents with the data in one step; a failed write
    // keeps the old file and a folder is never touched.
    bool writeFile (const juce::File& file, const juce::MemoryBlock& data);

    // "Library.v53xx_arrlib" in the user folder.
    juce::File getLibraryFile();

    // The library image the application carries, used while the user has no
    // library file.
    juce::MemoryBlock getDefaultLibraryImage();
}
