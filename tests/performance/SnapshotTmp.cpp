/*
 * Renders the keyboard panel with keys 4 and 6 struck at different heights and the modulation
 * wheel at 90. It then writes the picture as a PNG file, deleting any earlier one first, and
 * checks nothing.
 */
#include "PerformanceTestSupport.h"
#include "performance/KeyBrd.h"
#include "performance/PianoKey.h"
#include "performance/WheelCnt.h"

TEST_F (KeyboardPanelTest, ZzSnapshot)
{
    panel->setSize (1024, 460);
    auto& key = panel->getKey (4);
    key.strike (200);
    panel->getKey (6).strike (100);
    panel->getModWheel().setValue (90);
    auto image = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
    juce::PNGImageFormat png;
    juce::File f ("/tmp/i15-panel.png");
    f.deleteFile();
    juce::FileOutputStream out (f);
    png.writeImageToStream (image, out);
}
