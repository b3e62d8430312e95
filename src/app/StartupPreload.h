#pragma once

#include "library/WorkerGroup.h"

#include <juce_core/juce_core.h>

#include <memory>

class MidiCntrState;

// Start-up work that would otherwise wait for the message thread, begun on
// worker threads once the window exists, while that thread builds the model
// and the main component: the banks the first screen needs are read and
// indexed (of two only a record each), the pictures that
// the model and the first screen take are decoded into the image cache, and
// the installed fonts are listed (the first text drawn would do it). The
// model's other banks are read after the first screen. Nothing here changes
// what start-up builds; the steps that follow only find their input ready.
class StartupPreload
{
public:
    StartupPreload();

    // Waits for the workers; drops banks the model did not take.
    ~StartupPreload();

    // Waits for the model's pictures and the font list. Call before the model
    // is built and before anything on the message thread draws text.
    void waitForModelPicturesAndFonts();

    // Waits for the pictures of the main component, its panels and the
    // About panel. Call before the main component is built.
    void waitForScreenPictures();

    // Starts reading the banks the model deferred at start-up, a moment
    // later, from the message loop. Call after the first screen is drawn;
    // readers that need a bank sooner read it then.
    static void startReadingDeferredBanks (MidiCntrState& model);

    // The pictures decoded ahead, each a name of the embedded image set (the
    // About picture is carried at the size its panel draws it).
    static const juce::StringArray& getModelPictureNames();
    static const juce::StringArray& getScreenPictureNames();

private:
    std::unique_ptr<WorkerGroup> modelPicturesAndFonts, screenPictures;

    JUCE_DECLARE_NON_COPYABLE (StartupPreload)
};
