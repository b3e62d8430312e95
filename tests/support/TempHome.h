#pragma once

#include <juce_core/juce_core.h>

// Points HOME at a new, empty temporary folder for its lifetime, then puts the
// previous HOME back and deletes the folder.  JUCE reads HOME whenever a
// special location is asked for, so the user folder follows at once.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    juce::File getFolder() const { return folder; }

    // The application's user folder under this HOME ("Zephyn V5310" beside
    // the application-data folder); not created here.
    juce::File getUserFolder() const;

private:
    juce::File folder;
    juce::String previousHome;
    bool hadHome = false;

    JUCE_DECLARE_NON_COPYABLE (TempHome)
};
