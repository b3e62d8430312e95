/*
 * Swaps HOME for a fresh temporary folder on construction, then restores or unsets it and deletes
 * the folder on destruction.
 */
#include "support/TempHome.h"

#include <cstdlib>

TempHome::TempHome()
{
    if (const char* current = std::getenv ("HOME"))
    {
        hadHome = true;
        previousHome = current;
    }

    // createTempFile only picks an unused name; createDirectory makes it a folder.
    folder = juce::File::createTempFile ("v5310-home");
    folder.createDirectory();
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TempHome::~TempHome()
{
    if (hadHome)
        setenv ("HOME", previousHome.toRawUTF8(), 1);
    else
        unsetenv ("HOME");

    folder.deleteRecursively();
}

juce::File TempHome::getUserFolder() const
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getSiblingFile ("Zephyn V5310");
}
