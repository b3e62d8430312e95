#pragma once

#include "library/WorkerGroup.h"

#include <juce_core/juce_core.h>

#include <memory>

// Start-up work that would otherwise wait for the message thread, begun on
// worker threads while that thread opens the display and creates the window:
// the model's banks are read, the pictures that the model and the first screen
// take are decoded into the image cache, and the installed fonts are listed
// (the first text drawn would do it). Nothing here changes what start-up
// builds; the steps that follow only find their input ready.
class StartupPreload
{
public:
    StartupPreload();

    // Waits for the pictures; drops bank texts the model did not take.
    ~StartupPreload();

    // Waits until the pictures are in the image cache and the fonts are
    // listed. Call before anything on the message thread draws text.
    void waitForPicturesAndFonts();

    // The pictures decoded ahead, each a name of the embedded image set.
    static const juce::StringArray& getPictureNames();

private:
    std::unique_ptr<WorkerGroup> picturesAndFonts;

    JUCE_DECLARE_NON_COPYABLE (StartupPreload)
};
