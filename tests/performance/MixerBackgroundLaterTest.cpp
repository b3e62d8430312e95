// A mixer built while start-up leaves its background for later draws it when
// it is first needed, with the skin pictures it is made of, into the same
// pixels as a mixer that drew it at once; meanwhile other pages may load the
// same pictures on the message thread.
#include "performance/ChMixerComp.h"
#include "performance/PerformancePagesSupport.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
            return false;

        const juce::Image::BitmapData rowsA (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData rowsB (b, juce::Image::BitmapData::readOnly);
        const auto rowBytes = (size_t) (rowsA.width * rowsA.pixelStride);

        for (int y = 0; y < rowsA.height; ++y)
            if (std::memcmp (rowsA.getLinePointer (y), rowsB.getLinePointer (y), rowBytes) != 0)
                return false;

        return true;
    }

    std::unique_ptr<ChMixerComp> buildLater (ZephynAudioProcessor& processor)
    {
        ChMixerComp::drawNextBackgroundLater (true);
        auto mixer = std::make_unique<ChMixerComp> (&processor);
        ChMixerComp::drawNextBackgroundLater (false);
        return mixer;
    }
}

TEST_F (PerformancePageTest, ABackgroundLeftForLaterIsDrawnWhenFirstNeededAsItWouldBeAtOnce)
{
    struct Case
    {
        const char* name;
        std::function<void (ChMixerComp&)> firstNeed;
    };

    const Case cases[] = {
        { "started after the first screen", [] (ChMixerComp& page) { page.startDrawingBackground(); } },
        { "shown", [] (ChMixerComp& page) { page.setVisible (true); } },
        { "painted", [] (ChMixerComp& page) { WidgetTest::paint (page); } },
        { "asked for", [] (ChMixerComp&) {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A model of its own, so that the worker is the first to load its pictures.
        auto own = std::make_unique<ZephynAudioProcessor> (ports);
        auto later = buildLater (*own);
        c.firstNeed (*later);

        // Other pages load the same pictures meanwhile.
        own->model.feelAndLook.loadMixerImages();
        EXPECT_TRUE (own->model.orbResor.getKnobLarge().isValid());

        ChMixerComp atOnce (own.get());
        EXPECT_TRUE (samePixels (later->getBackground(), atOnce.getBackground()));
        EXPECT_TRUE (own->model.feelAndLook.areMixerImagesLoaded());
    }
}
