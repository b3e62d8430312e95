#pragma once

#include "library/WorkerGroup.h"

#include <juce_core/juce_core.h>

#include <memory>

class ChMixerComp;
class MidiCntrState;

// Start-up work that would otherwise wait for the message thread, begun on
// worker threads: from the start, the banks the first screen needs are read
// and indexed (of two only a record each) and then the first screen's
// pictures are decoded into the image cache; once the window exists, the
// installed fonts are listed (the first text drawn would do it). The model's
// other banks and pictures are read and decoded, and the mixer's background
// is drawn, after the first screen. Nothing here changes what start-up
// builds; the steps that follow only find their input ready.
class StartupPreload
{
public:
    // Starts reading the banks, and decoding the screen's pictures once they are read.
    StartupPreload();

    // Waits for the workers; drops banks the model did not take, and a mixer
    // built after it draws its background at once again.
    ~StartupPreload();

    // Starts listing the fonts. Call once the window exists: the framework
    // creates it the sooner for the fewer workers beside it. The wait below
    // starts it if this was not called.
    void startListingFonts();

    // Waits for the font list and the pictures of the main component, its
    // panels and the About panel. Call before the main component is built
    // and before anything on the message thread draws text.
    void waitForFontsAndScreenPictures();

    // Starts what start-up left until the first screen is on the display, a
    // moment later, from the message loop: drawing the mixer's background,
    // reading the banks the model deferred and decoding its pictures. Call
    // after the first screen is drawn; readers that need them sooner make
    // them then.
    static void startAfterFirstScreen (MidiCntrState& model, ChMixerComp* mixer);

    // Waits for the model's pictures begun by startAfterFirstScreen. Call
    // before the model goes.
    static void finishDeferredWork();

    // The pictures decoded ahead, each a name of the embedded image set (the
    // About picture is carried at the size its panel draws it).
    static const juce::StringArray& getScreenPictureNames();

private:
    std::unique_ptr<WorkerGroup> screenPictures, fonts;

    JUCE_DECLARE_NON_COPYABLE (StartupPreload)
};
